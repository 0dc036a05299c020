# The files of src/report that make its windows (library rh_report); every
# other file of the folder is the engine (rh_report_engine), which builds
# without Qt Widgets. Read by src/report/CMakeLists.txt and by the layering
# check (cmake/check_layering.cmake), which lets only these use src/ui.
set(RH_REPORT_WIDGET_FILES
  form_output.cpp form_output.h
  page_view.cpp page_view.h
  print_options.cpp print_options.h print_options.ui
  report.h
  report_preview.cpp report_preview.h
  report_windows.cpp report_windows.h
  t_visualizar.cpp t_visualizar.h t_visualizar.ui)
