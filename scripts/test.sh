#!/usr/bin/env bash
# Sets up and runs every test. Store tests also run on PostgreSQL when
# RH_TEST_PG names a server (see scripts/start-test-postgres.sh).
# Arguments go to ctest (for example -R provision).
#
# A tool a test needs (pdftotext, python3-xlrd, rh-cli…) that is missing
# fails that test with the tool's name; a developer who knowingly lacks one
# runs RH_TEST_ALLOW_SKIP=1 scripts/test.sh to have those tests skipped
# instead. In CI (CI=true, set by .ci/run) nothing is skipped: the opt-out
# is ignored and a missing PostgreSQL server fails too.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
t0=$(date +%s)
scripts/build.sh
t1=$(date +%s)
status=0
(cd build && ctest --output-on-failure -j"$(( $(nproc) * 2 ))" "$@") || status=$?
t2=$(date +%s)
printf 'compilação %d s, testes %d s\n' $((t1 - t0)) $((t2 - t1)) | tee build/durations.txt
exit "$status"
