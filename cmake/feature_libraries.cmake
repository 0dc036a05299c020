# rh_feature_libraries(NAME LOGIC <libraries> FORMS <libraries>)
#
# The two libraries of a feature folder (src/NAME):
#   rh_NAME_logic   stores, computations, listing writers, banded reports,
#                   record layouts: no Qt Widgets (it does not even find
#                   their headers), so the batch side and the logic tests
#                   can use it without a screen;
#   rh_NAME_forms   the windows (the files listed in src/NAME/forms_files.cmake)
#                   on top of it; rh_NAME names it too.
# LOGIC names the other logic libraries the logic uses, FORMS the other
# libraries the forms use.
function(rh_feature_libraries name)
  cmake_parse_arguments(F "" "" "LOGIC;FORMS" ${ARGN})
  string(TOUPPER ${name} upper)
  include(${CMAKE_CURRENT_SOURCE_DIR}/forms_files.cmake)
  set(forms ${RH_${upper}_FORMS_FILES})
  list(TRANSFORM forms PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  file(GLOB_RECURSE logic CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(REMOVE_ITEM logic ${forms})

  add_library(rh_${name}_logic STATIC ${logic})
  target_link_libraries(rh_${name}_logic PUBLIC rh_core rh_report_engine ${F_LOGIC} Qt6::Gui Qt6::Sql)
  rh_precompile(rh_${name}_logic core)

  add_library(rh_${name}_forms STATIC ${forms})
  target_link_libraries(rh_${name}_forms PUBLIC rh_${name}_logic rh_core rh_ui rh_report ${F_FORMS} Qt6::Widgets Qt6::Sql)
  rh_precompile(rh_${name}_forms widgets)
  add_library(rh_${name} ALIAS rh_${name}_forms)
endfunction()
