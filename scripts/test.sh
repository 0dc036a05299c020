#!/usr/bin/env bash
# Sets up and runs every test. Store tests also run on PostgreSQL when
# RH_TEST_PG names a server (see scripts/start-test-postgres.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
cd build
ctest --output-on-failure -j"$(nproc)" "$@"
