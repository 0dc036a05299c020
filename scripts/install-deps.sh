#!/usr/bin/env bash
# Installs the Debian 12 packages RH needs to build, run and test, only when
# some are missing (safe to run again). Needs root (or sudo).
set -euo pipefail
PACKAGES=(
  cmake ninja-build g++ pkg-config ccache lld
  qt6-base-dev libqt6sql6-sqlite libqt6sql6-psql libqt6sql6-odbc libsqlite3-dev
  fonts-liberation2 poppler-utils cups-client cups-daemon cups-filters
  postgresql openssl xvfb xauth imagemagick
  libsane-dev sane-utils
  qt6-translations-l10n python3 python3-xlrd
  dpkg-dev file lintian desktop-file-utils
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
echo "Instalando: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
