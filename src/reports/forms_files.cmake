# The files of src/reports that make its forms (library rh_reports_forms): the
# windows and what only they use. Every other file of the folder is its
# logic (rh_reports_logic: stores, computations, listings, banded reports,
# record layouts), which builds without Qt Widgets. Read by the folder's
# CMakeLists.txt and by the layering check, which lets no logic file
# include one of these.
set(RH_REPORTS_FORMS_FILES
  admdem/fol_adm_dem.cpp
  admdem/fol_adm_dem.h
  admdem/fol_adm_dem.ui
  attendance/con_ocorr.cpp
  attendance/con_ocorr.h
  attendance/con_ocorr.ui
  attendance/fre_freoco.cpp
  attendance/fre_freoco.h
  attendance/fre_freoco.ui
  common/ordem_filtro.cpp
  common/ordem_filtro.h
  common/ordem_filtro.ui
  common/order_filter_group.cpp
  common/order_filter_group.h
  configurable/fol_funcionario.cpp
  configurable/fol_funcionario.h
  configurable/fol_funcionario.ui
  duedates/fol_vencimentos.cpp
  duedates/fol_vencimentos.h
  duedates/fol_vencimentos.ui
  provision/fol_provisao.cpp
  provision/fol_provisao.h
  provision/fol_provisao.ui
)
