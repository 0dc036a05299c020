#!/usr/bin/env bash
# Builds the Debian 12 package of RH (rh_<versão>_amd64.deb): rh and rh-cli
# in /usr/bin, manual pages, desktop entry and icons, dependencies on
# Debian's Qt 6 and SQL driver packages.
#
#   scripts/package.sh                       Release build in build-package/
#                                            (tests left out), package in dist/
#   scripts/package.sh --from-build DIR      package a tree already built (the
#        [--out DIR]                         targets rh, rh-cli and
#                                            rh_package_files), as the tests do
set -euo pipefail
from=""
out=""
while [ $# -gt 0 ]; do
  case "$1" in
    --from-build) from="${2:?}"; shift 2 ;;
    --out) out="${2:?}"; shift 2 ;;
    *) echo "Uso: $0 [--from-build PASTA] [--out PASTA]" >&2; exit 2 ;;
  esac
done
# Folders given relative to where the script was called from.
[ -z "$from" ] || from="$(cd "$from" && pwd)"
if [ -n "$out" ]; then mkdir -p "$out"; out="$(cd "$out" && pwd)"; fi
cd "$(dirname "$0")/.."
out="${out:-$PWD/dist}"
if [ -z "$from" ]; then
  scripts/install-deps.sh
  RH_BUILD_DIR=build-package RH_BUILD_TYPE=Release \
    RH_CMAKE_ARGS="-DRH_BUILD_TESTS=OFF ${RH_CMAKE_ARGS:-}" \
    scripts/build.sh rh rh-cli rh_package_files
  from="$PWD/build-package"
fi
for f in bin/rh bin/rh-cli icons/hicolor/256x256/apps/rh.png packaging/rh-cli.1.gz CPackConfig.cmake; do
  if [ ! -e "$from/$f" ]; then
    echo "Falta $from/$f: construa antes os alvos rh, rh-cli e rh_package_files." >&2
    exit 1
  fi
done
mkdir -p "$out"
work="$(mktemp -d "$out/.cpack-XXXXXX")"
trap 'rm -rf "$work"' EXIT
(cd "$work" && cpack --config "$from/CPackConfig.cmake" -G DEB -B "$work" >cpack.log 2>&1) || {
  cat "$work/cpack.log" >&2
  exit 1
}
deb="$(find "$work" -maxdepth 1 -name '*.deb' | head -n1)"
[ -n "$deb" ] || { cat "$work/cpack.log" >&2; exit 1; }
mv -f "$deb" "$out/"
echo "$out/$(basename "$deb")"
