# The files of src/employees that make its forms (library rh_employees_forms): the
# windows and what only they use. Every other file of the folder is its
# logic (rh_employees_logic: stores, computations, listings, banded reports,
# record layouts), which builds without Qt Widgets. Read by the folder's
# CMakeLists.txt and by the layering check, which lets no logic file
# include one of these.
set(RH_EMPLOYEES_FORMS_FILES
  anamnesis_fields.cpp
  anamnesis_fields.h
  cad_funcionario.cpp
  cad_funcionario.h
  cad_funcionario.ui
  con_funcionarios.cpp
  con_funcionarios.h
  con_funcionarios.ui
  courses/cad_cursos.cpp
  courses/cad_cursos.h
  courses/cad_cursos.ui
  courses/course_combo.cpp
  courses/course_combo.h
  courses/dig_cursos1.cpp
  courses/dig_cursos1.h
  courses/dig_cursos1.ui
  courses/dig_cursos2.cpp
  courses/dig_cursos2.h
  courses/dig_cursos2.ui
  employee_routines.cpp
  employee_routines.h
  employee_search_model.cpp
  employee_search_model.h
  history/con_hist.cpp
  history/con_hist.h
  history/con_hist.ui
  history/rec_historico.cpp
  history/rec_historico.h
  history/rec_historico.ui
  uniforms/fol_medidas.cpp
  uniforms/fol_medidas.h
  uniforms/fol_medidas.ui
)
