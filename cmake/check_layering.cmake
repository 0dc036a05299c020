# Checks that the folders of src/ depend on each other one way only:
#   core <- report, ui <- feature folders <- shell <- app, cli
# by the headers each file includes. Run as a build step:
#   cmake -DRH_SOURCE_DIR=<source> -P check_layering.cmake
# A file that includes a header of a folder it may not use fails the build.

cmake_minimum_required(VERSION 3.21)

set(allowed_core core)
# Start-up, login and the schema check: no widgets, shared by the desktop
# and rh-cli.
set(allowed_startup core startup)
set(allowed_ui core ui)
# The report engine keeps its preview beside it and may use the entry
# fields' folder for it.
set(allowed_report core ui report)
# The change history: its reading, rights, viewer and document, shared by
# the feature forms.
set(allowed_changes core ui report changes)
set(features employees recruitment reports exports)
set(allowed_feature core ui report schema changes ${features})
set(allowed_shell core startup ui report schema changes ${features} shell)
set(allowed_app core startup ui report schema changes ${features} shell app)
set(allowed_cli core startup ui report schema changes ${features} shell cli)
set(known core startup ui report schema changes ${features} shell app cli)

set(failures "")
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
    file(STRINGS ${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[a-z_]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([a-z_]+)/.*$" "\\1" used "${line}")
      if(used IN_LIST known AND NOT used IN_LIST allowed)
        file(RELATIVE_PATH rel ${RH_SOURCE_DIR} ${f})
        string(REPLACE ";" ", " can "${allowed}")
        list(APPEND failures "${rel} includes \"${used}/…\" (src/${folder} may use only ${can})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures)
  string(REPLACE ";" "\n  " text "${failures}")
  message(FATAL_ERROR "Layering broken:\n  ${text}")
endif()
