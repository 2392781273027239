#!/usr/bin/env bash
# The installed tool: `cmake --install` into a temporary prefix, then, for a
# user with nothing of their own yet, from a folder with no settings, the
# installed `ondrixal` runs on the installed library (its RUNPATH), prints a
# reading through it, and writes a condition to that user's own Ondrixal.ini,
# made from the installed one, which is left as it was; its manual page is
# installed beside the others.
# shellcheck source=tests/cli/common.sh
source "$(dirname "$0")/common.sh"
build=$4

prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
installed=$prefix/bin/ondrixal
library=$(find "$prefix" -name libOndrixal.so)
[ -x "$installed" ] || fail "not installed: bin/ondrixal"
[ -f "$prefix/share/man/man1/ondrixal.1.gz" ] || fail "not installed: share/man/man1/ondrixal.1.gz"
runpath=$(readelf -d "$installed" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
[ "$runpath" = "\$ORIGIN/../$(dirname "${library#"$prefix"/}")" ] || fail "RUNPATH '$runpath' does not lead to $library"

shared=$prefix/etc/xdg/ondrixal/Ondrixal.ini
before=$(sha256sum <"$shared")
mkdir -p "$scratch/elsewhere"
cd "$scratch/elsewhere"
unset XDG_CONFIG_HOME XDG_DATA_HOME
ondrixal=$installed
expect 0 chamar LeituraX
expect 0 bobina --ultimo
contains "$out" "LEITURA X" "the installed tool's reading"
expect 0 condicao energia desligada
grep -qx "Power=off" "$HOME/.config/ondrixal/Ondrixal.ini" || fail "the condition is not in the user's own Ondrixal.ini"
[ "$(sha256sum <"$shared")" = "$before" ] || fail "the installed Ondrixal.ini was written"
expect 2 chamar LeituraX
contains "$out" "Retorno: -6" "a call after the printer was switched off"
