#!/usr/bin/env bash
# Sets up and opens RH on a demo database: installs what is missing, builds,
# creates the demo database and its configuration file beside the program
# when they are missing, and starts rh.
#
#   scripts/run-demo.sh                  the embedded demo (build/bin/rh-demo.db)
#   scripts/run-demo.sh --config FILE    the database FILE names (a company's own
#                                        PostgreSQL server, say): filled with the
#                                        demo when it holds no RH table yet, and
#                                        FILE becomes build/bin/rh.ini
set -euo pipefail
CONFIG=""
if [ "${1:-}" = "--config" ]; then
  if [ -z "${2:-}" ] || [ ! -f "$2" ]; then
    echo "Uso: $0 [--config ARQUIVO] (arquivo de configuração não encontrado: ${2:-})" >&2
    exit 2
  fi
  CONFIG="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
  shift 2
fi
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh rh rh-cli
BIN=build/bin
if [ -n "$CONFIG" ]; then
  # Status 3: the database already holds the RH tables; it is used as it is.
  status=0
  "$BIN/rh-cli" --config "$CONFIG" init-demo || status=$?
  if [ "$status" -eq 3 ]; then
    echo "Usando os dados que o banco já tem."
  elif [ "$status" -ne 0 ]; then
    exit "$status"
  fi
  # rh reads the configuration file beside the program; a different one
  # there is kept as rh.ini.anterior.
  for old in "$BIN/rh.ini" "$BIN/rh.INI"; do
    if [ -f "$old" ] && ! cmp -s "$old" "$CONFIG"; then
      mv "$old" "$BIN/rh.ini.anterior"
    fi
  done
  cp "$CONFIG" "$BIN/rh.ini"
else
  # init-demo builds the file under a temporary name and renames it when
  # complete: a run stopped half-way leaves no rh-demo.db behind.
  if [ ! -f "$BIN/rh-demo.db" ]; then
    "$BIN/rh-cli" init-demo "$BIN/rh-demo.db"
  fi
  if [ ! -f "$BIN/rh.ini" ] && [ ! -f "$BIN/rh.INI" ]; then
    cp schema/rh-demo.ini "$BIN/rh.ini"
  fi
fi
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "RH precisa de uma sessão gráfica (desktop); para uso em lote, veja: $BIN/rh-cli --help"
  exit 1
fi
exec "$BIN/rh" "$@"
