#!/usr/bin/env bash
# Sets up and opens RH on the embedded demo database: installs what is
# missing, builds, creates the demo database and its configuration file
# beside the program when they are missing, and starts rh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
BIN=build/bin
if [ ! -f "$BIN/rh-demo.db" ]; then
  "$BIN/rh-cli" init-demo "$BIN/rh-demo.db"
fi
if [ ! -f "$BIN/rh.ini" ] && [ ! -f "$BIN/rh.INI" ]; then
  cp schema/rh-demo.ini "$BIN/rh.ini"
fi
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "RH precisa de uma sessão gráfica (desktop); para uso em lote, veja: $BIN/rh-cli --help"
  exit 1
fi
exec "$BIN/rh" "$@"
