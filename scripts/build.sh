#!/usr/bin/env bash
# Configures and builds RH into build/ (programs in build/bin).
#
#   scripts/build.sh                 the programs and the tests
#   scripts/build.sh rh rh-cli       only the targets named
#
# Build type Quick (-O1, no debug information) unless RH_BUILD_TYPE names
# another; RH_BUILD_DIR names another folder; RH_WERROR=ON (set by .ci/run)
# turns compiler warnings into errors. Benchmarks: scripts/bench.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
# One compiler cache for every checkout of this machine: paths inside the
# checkout are hashed relative to it, so a clean clone in another folder
# reuses what an earlier build compiled.
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
build_dir="${RH_BUILD_DIR:-build}"
# shellcheck disable=SC2086
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="${RH_BUILD_TYPE:-Quick}" \
  -DRH_WERROR="${RH_WERROR:-OFF}" ${RH_CMAKE_ARGS:-} >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$build_dir" "${targets[@]}" -- -j"$(nproc)"
