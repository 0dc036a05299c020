#!/usr/bin/env bash
# Starts a throwaway PostgreSQL on 127.0.0.1 for the store tests and prints
# the RH_TEST_PG value that reaches it. PostgreSQL refuses to run as root,
# so the server runs as the postgres user with its data under /tmp.
set -euo pipefail
PORT="${RH_PG_PORT:-54329}"
DATA="${RH_PG_DATA:-/tmp/rh-test-pg}"
BIN="$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)"
if ! "$BIN/pg_isready" -q -h 127.0.0.1 -p "$PORT"; then
  rm -rf "$DATA"
  mkdir -p "$DATA"
  chown postgres:postgres "$DATA"
  runuser -u postgres -- "$BIN/initdb" -D "$DATA" -A trust -U postgres -E UTF8 >/dev/null
  runuser -u postgres -- "$BIN/pg_ctl" -D "$DATA" -l "$DATA/server.log" \
    -o "-h 127.0.0.1 -p $PORT -k /tmp -c fsync=off -c max_connections=200" -w start >/dev/null
fi
echo "host=127.0.0.1 port=$PORT dbname=postgres user=postgres"
