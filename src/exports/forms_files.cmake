# The files of src/exports that make its forms (library rh_exports_forms): the
# windows and what only they use. Every other file of the folder is its
# logic (rh_exports_logic: stores, computations, listings, banded reports,
# record layouts), which builds without Qt Widgets. Read by the folder's
# CMakeLists.txt and by the layering check, which lets no logic file
# include one of these.
set(RH_EXPORTS_FORMS_FILES
  peoplenet/fol_people.cpp
  peoplenet/fol_people.h
  peoplenet/fol_people.ui
  selection/export_controls.cpp
  selection/export_controls.h
  spreadsheet/fol_exporta_func.cpp
  spreadsheet/fol_exporta_func.h
  spreadsheet/fol_exporta_func.ui
)
