#!/usr/bin/env bash
# `cmake --install` into a temporary prefix, then, from a folder of no
# settings of its own with an empty home: the installed printer's window, run
# by a user to whom the installed settings are read-only, has a condition
# switched at a click written to that user's own Ondrixal.ini, made from the
# installed one, which is left as it was; the installed program starts
# headless from its desktop entry's Exec line on the installed library, and a
# coupon is sold through that library with the installed settings.
# Usage: installed-tree.sh BUILD_DIR INSTALLED_SALE_PROGRAM CLICK_POWER_MODULE
set -euo pipefail
build=$1
sale=$2
click_power=$3

scratch=$(mktemp -d)
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

program=$prefix/bin/ondrixal-exemplo
library=$(find "$prefix" -name libOndrixal.so)
ini=$prefix/etc/xdg/ondrixal/Ondrixal.ini
desktop=$prefix/share/applications/ondrixal-exemplo.desktop
for file in "$program" "$library" "$ini" "$desktop" \
    "$prefix/share/icons/hicolor/scalable/apps/ondrixal-exemplo.svg" \
    "$prefix/share/icons/hicolor/48x48/apps/ondrixal-exemplo.png" \
    "$prefix/share/doc/ondrixal-exemplo/README.md"; do
    [ -f "$file" ] || fail "not installed: ${file#"$prefix"/}"
done
runpath=$(readelf -d "$program" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
libdir=$(dirname "${library#"$prefix"/}")
[ "$runpath" = "\$ORIGIN/../$libdir" ] || fail "RUNPATH '$runpath' does not lead to the installed $libdir"

# A user with nothing yet: no settings of their own, no system-wide ones, so
# the installed default is the only Ondrixal.ini to be found.
mkdir -p "$scratch/home" "$scratch/elsewhere"
cd "$scratch/elsewhere"
export HOME=$scratch/home XDG_CONFIG_DIRS=$scratch/no-system-settings
unset XDG_CONFIG_HOME XDG_DATA_HOME
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0

# The installed settings read-only to the window's user: root writes any
# file, so as root the window runs as nobody.
own_ini=$HOME/.config/ondrixal/Ondrixal.ini
chmod a-w "$ini" "$(dirname "$ini")"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chmod 755 "$scratch"
    chown 65534:65534 "$HOME" "$scratch/elsewhere"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    # Where nobody can read it, whatever folder the build is in.
    cp "$click_power" "$scratch/"
    click_power=$scratch/$(basename "$click_power")
fi
"${as_user[@]}" sh -c ": >>'$ini'" 2>/dev/null && fail "the window's user could write the installed $ini"
installed_settings=$(sha256sum <"$ini")
clicked=$(LD_PRELOAD=$click_power ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0 \
    timeout 60 "${as_user[@]}" "$prefix/bin/ondrixal-impressora" 2>window.err) ||
    { cat window.err; fail "the installed printer's window did not have its power switch clicked"; }
grep -qxF "ini: ~/.config/ondrixal/Ondrixal.ini" <<<"$clicked" || fail "the window does not name the user's own $own_ini: $clicked"
grep -qx "error: " <<<"$clicked" || fail "the window could not write the user's settings: $clicked"
grep -qF "criado $own_ini a partir de $ini" window.err || fail "the window's console does not say where the user's settings are: $(cat window.err)"
sed -n '/^\[Conditions\]/,/^\[/p' "$own_ini" | grep -qx "Power=off" || fail "the click is not in $own_ini"
[ "$(sha256sum <"$ini")" = "$installed_settings" ] || fail "the installed $ini was changed"
rm -rf "$HOME/.config" "$HOME/.local"

# The desktop entry's command, found on the PATH as a desktop would.
command=$(sed -n 's/^Exec=//p' "$desktop")
PATH=$prefix/bin:$PATH $command &
started=$!
sleep 2
kill -0 "$started" 2>/dev/null || fail "'$command' from the desktop entry did not keep running"
loaded=$(grep -o '/[^ ]*libOndrixal\.so' "/proc/$started/maps" | sort -u)
kill "$started"
wait "$started" 2>/dev/null || true
[ "$(realpath "$loaded")" = "$(realpath "$library")" ] || fail "the program loaded '$loaded', not the installed $library"

LD_LIBRARY_PATH=$(dirname "$library") "$sale" > sale.txt || { cat sale.txt; fail "the sale through the installed library failed"; }
bound=$(sed -n 's/^library: //p' sale.txt)
[ "$(realpath "$bound")" = "$(realpath "$library")" ] || fail "the sale used '$bound', not the installed library"
roll=$HOME/.local/share/ondrixal/Bobina.txt
grep -q "Teste" "$roll" || fail "the coupon is not on the paper roll $roll"
echo "installed tree in $prefix: the window's click in the user's own settings, program started, coupon sold with ${ini#"$prefix"/}"
