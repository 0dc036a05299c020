#!/usr/bin/env bash
# test_package.sh BUILD_DIR SOURCE_DIR: builds the .deb from BUILD_DIR,
# unpacks it (dpkg-deb -x) into a temporary root, checks its files and
# dependencies, runs the unpacked rh-cli (--version, init-demo, check-schema,
# backup) and checks the package with lintian (no errors allowed).
set -euo pipefail
build="$(cd "$1" && pwd)"
src="$(cd "$2" && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FALHOU: $*" >&2; exit 1; }

deb="$("$src/scripts/package.sh" --from-build "$build" --out "$tmp/out" | tail -n1)"
[ -f "$deb" ] || fail "pacote não gerado"
echo "pacote: $(basename "$deb")"

# Dependencies: Debian's Qt 6 libraries and SQL drivers, never a -dev package.
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for d in libqt6core6 libqt6widgets6 libqt6sql6 libqt6sql6-sqlite libqt6sql6-psql; do
  grep -Eq "(^|, )$d( |,|$)" <<<"$depends" || fail "falta a dependência $d"
done
! grep -q -- '-dev' <<<"$depends" || fail "dependência de pacote -dev: $depends"

root="$tmp/root"
dpkg-deb -x "$deb" "$root"
for f in usr/bin/rh usr/bin/rh-cli \
         usr/share/applications/rh.desktop \
         usr/share/icons/hicolor/16x16/apps/rh.png usr/share/icons/hicolor/32x32/apps/rh.png \
         usr/share/icons/hicolor/48x48/apps/rh.png usr/share/icons/hicolor/256x256/apps/rh.png \
         usr/share/man/man1/rh-cli.1.gz usr/share/man/man1/rh.1.gz \
         usr/share/doc/rh/copyright usr/share/doc/rh/changelog.gz; do
  [ -s "$root/$f" ] || fail "falta $f no pacote"
done
[ -x "$root/usr/bin/rh" ] && [ -x "$root/usr/bin/rh-cli" ] || fail "programas sem permissão de execução"
grep -qx 'Name=Recursos Humanos' "$root/usr/share/applications/rh.desktop" || fail "entrada do menu sem o nome"
grep -qx 'Exec=rh' "$root/usr/share/applications/rh.desktop" || fail "entrada do menu sem Exec=rh"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/usr/share/applications/rh.desktop" || fail "entrada do menu inválida"
fi
zcat "$root/usr/share/man/man1/rh-cli.1.gz" | grep -q '^\.TH RH-CLI 1' || fail "página de manual sem cabeçalho"

# The unpacked programs run from the temporary root, with no configuration
# of this machine's user in the way.
export XDG_CONFIG_HOME="$tmp/config"
cli="$root/usr/bin/rh-cli"
out="$("$cli" --version)"
echo "$out"
grep -q '1.09.000' <<<"$out" || fail "--version sem a versão"
grep -q 'nenhum arquivo encontrado' <<<"$out" || fail "--version sem dizer onde procurou"

# The user's configuration file, with the demo database beside it under a
# relative name.
mkdir -p "$XDG_CONFIG_HOME/rh"
printf '[DataBase]\r\nProtocolo=sqlite\r\nBanco_de_Dados=demo.db\r\n' >"$XDG_CONFIG_HOME/rh/rh.ini"
"$cli" init-demo --employees 20 --candidates 10 "$XDG_CONFIG_HOME/rh/demo.db" >/dev/null
out="$("$cli" --version)"
grep -q "$XDG_CONFIG_HOME/rh/rh.ini (do usuário)" <<<"$out" || fail "--version não mostra o arquivo do usuário: $out"
out="$(RH_PASSWORD=ADMIN "$cli" --company 1 --user ADMIN check-schema)"
grep -q 'Fim da Verificação' <<<"$out" || fail "check-schema pela configuração do usuário: $out"

# A configuration named with --config, as an administrator would.
printf '[DataBase]\r\nProtocolo=sqlite\r\nBanco_de_Dados=%s\r\n' "$XDG_CONFIG_HOME/rh/demo.db" >"$tmp/outro.ini"
out="$(RH_PASSWORD=ADMIN "$cli" --config "$tmp/outro.ini" --company 1 --user ADMIN check-schema)"
grep -q 'Fim da Verificação' <<<"$out" || fail "check-schema com --config: $out"
out="$("$cli" --config "$tmp/outro.ini" backup "$tmp/copia.db")"
grep -q 'Verificada: integridade ok' <<<"$out" || fail "backup: $out"

if ! command -v lintian >/dev/null; then
  if [ "${CI:-}" = "true" ]; then
    fail "lintian não está instalado (scripts/install-deps.sh o instala)"
  fi
  echo "lintian não instalado: verificação do pacote pulada"
  exit 77
fi
# Errors fail the test; the warnings that remain are listed.
lintian --fail-on error --tag-display-limit 0 "$deb" | tee "$tmp/lintian.txt" || fail "lintian encontrou erros"
echo "pacote verificado"
