#!/usr/bin/env bash
# Builds the benchmarks (and the hand-run form demos) in Release, in a folder
# of their own (build-release/, programs in build-release/bin), apart from the
# Quick build of the tests; then runs one when it is named.
#
#   scripts/bench.sh                                 build them all
#   scripts/bench.sh bench_provision --runs 3 [...]  build and run one
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export RH_BUILD_DIR=build-release RH_BUILD_TYPE=Release
export RH_CMAKE_ARGS="-DRH_BUILD_BENCH=ON ${RH_CMAKE_ARGS:-}"
if [ $# -eq 0 ]; then
  scripts/build.sh benchmarks rh-cli
else
  bench="$1"
  shift
  scripts/build.sh "$bench" rh-cli
  exec "build-release/bin/$bench" "$@"
fi
