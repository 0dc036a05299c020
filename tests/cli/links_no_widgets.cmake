# Fails when one of PROGRAMS ("|"-separated) loads Qt Widgets or Qt's print
# support (which brings Widgets), directly or through another library:
# the batch program and the logic tests link no form.
#   cmake -DPROGRAMS=a|b -P links_no_widgets.cmake

cmake_minimum_required(VERSION 3.21)
string(REPLACE "|" ";" programs "${PROGRAMS}")
set(failures "")
foreach(program ${programs})
  if(NOT EXISTS ${program})
    list(APPEND failures "${program} is not built")
    continue()
  endif()
  # ldd lists every library the loader maps, those of the libraries
  # included, in a fraction of file(GET_RUNTIME_DEPENDENCIES)'s time.
  execute_process(COMMAND ldd ${program} RESULT_VARIABLE r OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT r EQUAL 0)
    list(APPEND failures "ldd ${program} failed: ${err}")
    continue()
  endif()
  string(REGEX MATCHALL "[^ \t\n]+\.so[^ \t\n]*" resolved "${out}")
  set(qt "")
  foreach(lib ${resolved})
    get_filename_component(name ${lib} NAME)
    if(name MATCHES "^libQt6")
      list(APPEND qt ${name})
    endif()
    if(name MATCHES "^libQt6(Widgets|PrintSupport)")
      list(APPEND failures "${program} loads ${name}")
    endif()
  endforeach()
  # The check looks at the right thing: every RH program loads Qt's core.
  if(NOT qt MATCHES "libQt6Core")
    list(APPEND failures "${program}: no Qt library found among its dependencies (${resolved})")
  endif()
endforeach()
list(REMOVE_DUPLICATES failures)
if(failures)
  string(REPLACE ";" "\n  " text "${failures}")
  message(FATAL_ERROR "Linked with widgets:\n  ${text}")
endif()
