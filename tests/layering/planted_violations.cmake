# Copies src/ and the layering check, then plants one wrong include at a
# time: the check must pass on the copy as it is and fail on each plant,
# naming the file. Run by CTest (tests/layering/CMakeLists.txt):
#   cmake -DRH_SOURCE_DIR=<source> -DWORK_DIR=<scratch folder> -P planted_violations.cmake

cmake_minimum_required(VERSION 3.21)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(COPY ${RH_SOURCE_DIR}/src DESTINATION ${WORK_DIR})
set(check ${RH_SOURCE_DIR}/cmake/check_layering.cmake)

function(run_check result output)
  execute_process(COMMAND ${CMAKE_COMMAND} -DRH_SOURCE_DIR=${WORK_DIR} -P ${check}
                  RESULT_VARIABLE r OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${result} ${r} PARENT_SCOPE)
  set(${output} "${out}${err}" PARENT_SCOPE)
endfunction()

run_check(r out)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "The unchanged copy of src/ fails the layering check:\n${out}")
endif()

# Each case: the file that gets the include, and the include.
set(cases
  "core/money.cpp|report/band.h"
  "core/session.h|ui/entry_field.h"
  "startup/startup.cpp|ui/text_edit.h"
  "report/band.cpp|ui/entry_field.h"
  "report/band.cpp|report/report_preview.h"
  "ui/text_edit.cpp|report/band.h"
  "recruitment/candidates/candidate_store.cpp|recruitment/candidates/cad_candidato.h"
  "recruitment/candidates/candidate_store.cpp|ui/grid_setup.h"
  "recruitment/candidates/cad_candidato.cpp|employees/cad_funcionario.h"
  "reports/provision/provision_store.cpp|recruitment/candidates/candidate_store.h"
  "cli/cli_backup.cpp|ui/text_edit.h"
  "cli/cli_backup.cpp|shell/menu_princ.h"
  "employees/employee_store.cpp|shell/startup.h"
  "reports/provision/provision_calc.cpp|reports/provision/fol_provisao.h"
  "reports/provision/provision_calc.cpp|ui/data_edit.h"
  "changes/change_listing.cpp|changes/con_alteracoes.h"
  "exports/workbook/biff8_workbook.cpp|report/report_windows.h"
  "cli/cli_export.cpp|exports/selection/export_controls.h")
# Every plant at once (the check lists every wrong include it finds), each
# then looked for by its file and header in the check's report; the copy is
# put back afterwards. Planting them one at a time ran the check twenty
# times over the whole tree for the same answer.
set(failures "")
set(planted "")
foreach(c ${cases})
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 target)
  if(NOT EXISTS ${WORK_DIR}/src/${target})
    list(APPEND failures "src/${target} is gone: choose another file for this case")
  endif()
endforeach()
# Logic and store files that include a generated form.
set(generated
  "reports/provision/provision_calc.cpp|ui_fol_provisao.h"
  "employees/employee_store.cpp|ui_cad_funcionario.h")
foreach(c ${cases} ${generated})
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 target)
  list(GET parts 1 header)
  set(path ${WORK_DIR}/src/${target})
  if(NOT EXISTS ${path})
    continue()
  endif()
  if(NOT target IN_LIST planted)
    list(APPEND planted ${target})
    get_filename_component(dir ${WORK_DIR}/originals/${target} DIRECTORY)
    file(COPY ${path} DESTINATION ${dir})
  endif()
  file(APPEND ${path} "\n#include \"${header}\"\n")
endforeach()
run_check(r out)
if(r EQUAL 0)
  list(APPEND failures "the tree with every wrong include planted passed the check")
endif()
foreach(c ${cases})
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 target)
  list(GET parts 1 header)
  string(FIND "${out}" "src/${target} includes \"${header}\"" at)
  if(at EQUAL -1)
    list(APPEND failures "src/${target} including \"${header}\" was not refused")
  endif()
endforeach()
foreach(c ${generated})
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 target)
  string(FIND "${out}" "src/${target} includes a generated form" at)
  if(at EQUAL -1)
    list(APPEND failures "src/${target} including a generated form was not refused")
  endif()
endforeach()
foreach(target ${planted})
  get_filename_component(dir ${WORK_DIR}/src/${target} DIRECTORY)
  file(COPY ${WORK_DIR}/originals/${target} DESTINATION ${dir})
endforeach()

# A feature folder whose forms are not told apart.
file(RENAME ${WORK_DIR}/src/exports/forms_files.cmake ${WORK_DIR}/forms_files.cmake)
run_check(r out)
file(RENAME ${WORK_DIR}/forms_files.cmake ${WORK_DIR}/src/exports/forms_files.cmake)
if(r EQUAL 0)
  list(APPEND failures "a feature folder without its list of forms passed the check")
endif()

# A folder the layering does not know.
file(MAKE_DIRECTORY ${WORK_DIR}/src/stray)
file(WRITE ${WORK_DIR}/src/stray/x.cpp "#include \"core/money.h\"\n")
run_check(r out)
if(r EQUAL 0 OR NOT out MATCHES "src/stray")
  list(APPEND failures "a folder with no place in the layering passed the check")
endif()

file(REMOVE_RECURSE ${WORK_DIR})
if(failures)
  string(REPLACE ";" "\n  " text "${failures}")
  message(FATAL_ERROR "The layering check let through:\n  ${text}")
endif()
message(STATUS "The layering check refused every planted include")
