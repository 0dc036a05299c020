# The files of src/changes that make its forms (library rh_changes_forms): the
# windows and what only they use. Every other file of the folder is its
# logic (rh_changes_logic: stores, computations, listings, banded reports,
# record layouts), which builds without Qt Widgets. Read by the folder's
# CMakeLists.txt and by the layering check, which lets no logic file
# include one of these.
set(RH_CHANGES_FORMS_FILES
  change_history_access.cpp
  change_history_access.h
  con_alteracoes.cpp
  con_alteracoes.h
  con_alteracoes.ui
)
