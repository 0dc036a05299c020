# Checks, by the headers each file of src/ includes, that the libraries
# depend on each other one way only:
#
#   core  <-  startup                    (start-up, login, schema check)
#   core  <-  report engine, ui          (siblings: neither uses the other)
#   report engine, ui  <-  report windows (preview, viewer, print options)
#   report, ui  <-  changes  <-  feature folders  <-  shell  <-  app
#   startup, schema, report, changes, feature folders  <-  cli
#
# and inside and between the feature folders:
#   - a feature folder reaches another one only through the public headers
#     listed below (its stores and lookups), never its forms;
#   - each feature folder (and changes) is two libraries: its forms (the
#     files its forms_files.cmake lists) and its logic (every other file);
#     the logic includes no form, no src/ui and no report window;
#   - a store (*_store.h/.cpp) includes no form (a header with a .ui file
#     beside it), no widget helper of src/ui and no report window;
#   - rh-cli (src/cli) includes nothing of the desktop: no src/ui, no shell,
#     no form.
#
# Run as a build step:
#   cmake -DRH_SOURCE_DIR=<source> -P check_layering.cmake
# A file that includes a header it may not use fails the build, naming it.

cmake_minimum_required(VERSION 3.21)

set(failures "")

set(features employees recruitment reports exports)

set(allowed_core core)
set(allowed_startup core startup)
set(allowed_ui core ui)
# src/report: the engine uses core only; its windows (the files listed in
# src/report/widget_files.cmake) may use src/ui as well.
set(allowed_report core report)
set(allowed_report_windows core ui report)
# The change history: its reading, rights, viewer and document, shared by
# the feature forms.
set(allowed_changes core ui report changes)
set(allowed_feature core ui report schema changes ${features})
set(allowed_shell core startup ui report schema changes ${features} shell)
set(allowed_app core startup ui report schema changes ${features} shell app)
set(allowed_cli core startup report schema changes ${features} cli)
set(known core startup ui report schema changes ${features} shell app cli)

# What a feature folder offers the others.
set(public_employees
  employees/employee.h
  employees/employee_codes.h
  employees/employee_job_title.h
  employees/employee_range.h
  employees/employee_store.h
  employees/job_title_store.h)
set(public_recruitment "")
set(public_reports "")
set(public_exports "")

# The forms of each feature folder.
set(split ${features} changes)
set(form_files "")
foreach(folder ${split})
  string(TOUPPER ${folder} upper)
  if(NOT EXISTS ${RH_SOURCE_DIR}/src/${folder}/forms_files.cmake)
    list(APPEND failures "src/${folder}/forms_files.cmake is missing: the folder's forms are not told apart from its logic")
    continue()
  endif()
  include(${RH_SOURCE_DIR}/src/${folder}/forms_files.cmake)
  foreach(f ${RH_${upper}_FORMS_FILES})
    list(APPEND form_files ${folder}/${f})
  endforeach()
endforeach()

include(${RH_SOURCE_DIR}/src/report/widget_files.cmake)
set(report_windows "")
foreach(f ${RH_REPORT_WIDGET_FILES})
  list(APPEND report_windows report/${f})
endforeach()

file(GLOB folders LIST_DIRECTORIES true RELATIVE ${RH_SOURCE_DIR}/src ${RH_SOURCE_DIR}/src/*)
foreach(folder ${folders})
  if(NOT IS_DIRECTORY ${RH_SOURCE_DIR}/src/${folder})
    continue()
  endif()
  if(folder IN_LIST features)
    set(allowed ${allowed_feature})
  elseif(DEFINED allowed_${folder})
    set(allowed ${allowed_${folder}})
  else()
    list(APPEND failures "src/${folder}: a folder with no place in the layering (add it to cmake/check_layering.cmake)")
    continue()
  endif()
  file(GLOB_RECURSE files ${RH_SOURCE_DIR}/src/${folder}/*.h ${RH_SOURCE_DIR}/src/${folder}/*.cpp)
  foreach(f ${files})
    file(RELATIVE_PATH rel ${RH_SOURCE_DIR} ${f})
    file(RELATIVE_PATH inSrc ${RH_SOURCE_DIR}/src ${f})
    set(allowedHere ${allowed})
    if(folder STREQUAL "report" AND inSrc IN_LIST report_windows)
      set(allowedHere ${allowed_report_windows})
    endif()
    get_filename_component(name ${f} NAME)
    set(isLogic FALSE)
    if(folder IN_LIST split AND NOT inSrc IN_LIST form_files)
      set(isLogic TRUE)
    endif()
    set(isStore FALSE)
    if(name MATCHES "_store\\.(h|cpp)$")
      set(isStore TRUE)
    endif()
    file(STRINGS ${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[a-z_]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"(([a-z_]+)/[^\"]*)\".*$" "\\1" header "${line}")
      string(REGEX REPLACE "/.*$" "" used "${header}")
      if(NOT used IN_LIST known)
        continue()
      endif()
      string(REPLACE ";" ", " can "${allowedHere}")
      if(NOT used IN_LIST allowedHere)
        list(APPEND failures "${rel} includes \"${header}\" (this file may use only ${can})")
        continue()
      endif()
      # The report engine does not reach up into the report windows.
      if(folder STREQUAL "report" AND NOT inSrc IN_LIST report_windows AND header IN_LIST report_windows)
        list(APPEND failures "${rel} includes \"${header}\" (the report engine uses none of the report windows)")
      endif()
      # Between feature folders: public headers only.
      if(folder IN_LIST features AND used IN_LIST features AND NOT used STREQUAL folder
         AND NOT header IN_LIST public_${used})
        list(APPEND failures "${rel} includes \"${header}\" (src/${used} offers the other features only: ${public_${used}})")
      endif()
      if(isLogic AND (used STREQUAL "ui" OR header IN_LIST report_windows OR header IN_LIST form_files))
        list(APPEND failures "${rel} includes \"${header}\" (the logic of a feature uses no form, src/ui or report window)")
      endif()
      if(folder STREQUAL "cli" AND header IN_LIST form_files)
        list(APPEND failures "${rel} includes \"${header}\" (rh-cli uses no form)")
      endif()
      if(isStore)
        string(REGEX REPLACE "\\.h$" ".ui" form "${RH_SOURCE_DIR}/src/${header}")
        if(used STREQUAL "ui" OR header IN_LIST report_windows OR EXISTS ${form})
          list(APPEND failures "${rel} includes \"${header}\" (a store uses no form, widget helper or report window)")
        endif()
      endif()
    endforeach()
    if(isStore OR isLogic)
      file(STRINGS ${f} generated REGEX "^[ \t]*#[ \t]*include[ \t]+[\"<]ui_[a-z_0-9]+\\.h[\">]")
      if(generated)
        list(APPEND failures "${rel} includes a generated form (a store or logic file uses no form)")
      endif()
    endif()
  endforeach()
endforeach()

if(failures)
  string(REPLACE ";" "\n  " text "${failures}")
  message(FATAL_ERROR "Layering broken:\n  ${text}")
endif()
