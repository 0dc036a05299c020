#!/usr/bin/env bash
# Configures and builds RH into build/ (programs in build/bin).
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
# A compiler cache, where installed, makes rebuilds of other checkouts fast.
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# RH_WERROR=ON (set by .ci/run) turns compiler warnings into errors.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${RH_BUILD_TYPE:-RelWithDebInfo}" \
  -DRH_WERROR="${RH_WERROR:-OFF}" "${launcher[@]}" >/dev/null
cmake --build build -- -j"$(nproc)"
