# How RH builds fast on a small machine (two cores): a build type for the
# tests, unity builds, precompiled headers, the lld linker and a compiler
# cache.
#
# Build types:
#   Quick           what scripts/build.sh, scripts/test.sh, CI and the demo
#                   build (scripts/run-demo.sh): modest optimisation and no
#                   debug information, which halves the compile time and keeps
#                   the links of the many test programs small
#   Release         the benchmarks (scripts/bench.sh, its own build folder)
#                   and installed programs
#   RelWithDebInfo, Debug   for a developer with a debugger
# (The Quick flags are set before project(), in CMakeLists.txt, so that
# they are not created empty.)

# lld links the seventy test programs in a fraction of ld's time. (mold
# 1.10, Debian 12's, was used before: it places the read-only-after-start
# segment of a program with a one-byte thread-local variable, as the message
# log has, on a page it does not map, and such a program fails to start with
# "cannot apply additional memory protection after relocation".)
option(RH_LLD "Link with lld when it is installed" ON)
if(RH_LLD AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  find_program(RH_LLD_PROGRAM ld.lld)
  if(RH_LLD_PROGRAM)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# Unity builds: the files of a library are compiled eight at a time, each
# group as one file, so the precompiled headers are loaded and the project's
# own headers read once per group instead of once per file (a cold build of
# the libraries takes a fifth of the processor time). Helpers private to a
# file (anonymous namespace) must therefore have names no other file of the
# library uses; a clash is a compile error naming both. RH_UNITY=OFF
# compiles file by file.
option(RH_UNITY "Unity builds" ON)
if(RH_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
endif()

# Precompiled headers: Qt's headers are most of what every file costs to
# compile. Three sets (cmake/pch/): core (no widgets), widgets and test. A set is
# built once, by its owner target, and reused by every other target of its
# kind. GCC only accepts a precompiled header made with the same code model,
# so executables are compiled as position-independent code (-fPIC) like the
# libraries (it links into a position-independent executable all the same).
option(RH_PCH "Precompiled headers" ON)
if(RH_PCH AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set(CMAKE_CXX_COMPILE_OPTIONS_PIE "-fPIC")
endif()

# The sets are made by three small owner targets that link only the Qt
# modules of their kind: GCC refuses a precompiled header when a macro it
# tested (QT_GUI_LIB, say) is defined differently, so an owner must define no
# more than any target that reuses it.
function(rh_add_pch_owner kind)
  add_library(rh_pch_${kind} OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch/owner.cpp)
  target_link_libraries(rh_pch_${kind} PRIVATE ${ARGN})
  if(RH_PCH)
    target_precompile_headers(rh_pch_${kind} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/${kind}.h)
  endif()
endfunction()

# rh_precompile(TARGET KIND): TARGET reuses the precompiled set KIND (core,
# widgets or test).
function(rh_precompile target kind)
  if(RH_PCH)
    target_precompile_headers(${target} REUSE_FROM rh_pch_${kind})
  endif()
endfunction()

# The tests find their files through RH_SOURCE_DIR, never QFINDTESTDATA. The
# folder macros Qt's test library defines (QT_TESTCASE_BUILDDIR and
# _SOURCEDIR, different in every folder) would make the test set unusable
# outside one folder, so they are left out.
if(TARGET Qt6::Test)
  set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
endif()

# A compiler cache shared by every checkout on the machine: a clean clone in
# another folder reuses what an earlier build compiled (scripts/build.sh sets
# the cache's base folder so that paths inside the checkout compare equal).
option(RH_CCACHE "Compile through ccache when it is installed" ON)
if(RH_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(RH_CCACHE_PROGRAM ccache)
  if(RH_CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${RH_CCACHE_PROGRAM})
    if(RH_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      # ccache can only look into a precompiled header included by -include
      # when the compiler is told to keep its name in the preprocessed text.
      add_compile_options(-fpch-preprocess)
    endif()
  endif()
endif()
