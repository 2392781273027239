#!/usr/bin/env bash
# scripts/side-by-side.sh on a small and a large screen (virtual X displays
# of those sizes, no window manager): the program at the screen's top left
# in its designed width (its form's ClientWidth), the printer's window beside
# it at its right, both within the screen and neither covering the other, the
# printer's window filling the rest of the screen.
# Usage: side-by-side.sh SOURCE_DIR PROGRAM PRINTER_WINDOW
# (run again by itself under each display with --screen WIDTH HEIGHT first)
set -euo pipefail
if [ "$1" != --screen ]; then
    for size in 1366x768 1920x1080; do
        xvfb-run --auto-servernum --server-args "-screen 0 ${size}x24 -nolisten tcp" \
            "$0" --screen "${size%x*}" "${size#*x}" "$@"
    done
    exit 0
fi
screen_width=$2
screen_height=$3
source_dir=$4
program=$5
printer_window=$6

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
designed_width=$(sed -n 's/.*name="ClientWidth".*<number>\([0-9]*\)<.*/\1/p' "$source_dir/app/Principal.ui")

# A printer of its own, from the shipped settings.
export HOME=$scratch/home XDG_CONFIG_DIRS=$scratch/no-system-settings ASAN_OPTIONS=detect_leaks=0
unset XDG_CONFIG_HOME XDG_DATA_HOME QT_QPA_PLATFORM
mkdir -p "$HOME" "$scratch/printer"
cp "$source_dir/Ondrixal.ini" "$scratch/printer/"
cd "$scratch/printer"

# "x y width height" of the visible window of the class, waited for.
geometry_of() {
    local window
    window=$(timeout 60 xdotool search --sync --onlyvisible --classname "^$1\$" | head -1)
    [ -n "$window" ] || return 1
    xwininfo -id "$window" | awk '/Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
        /^  Width:/ { w = $NF } /^  Height:/ { h = $NF } END { print x, y, w, h }'
}

"$source_dir/scripts/side-by-side.sh" "$program" "$printer_window" 2>"$scratch/placer.err" &
placer=$!
read -r px py pw ph < <(geometry_of ondrixal-exemplo) || { cat "$scratch/placer.err"; fail "no program window"; }
read -r wx wy ww wh < <(geometry_of ondrixal-impressora) || { cat "$scratch/placer.err"; fail "no printer's window"; }
kill "$placer"
wait "$placer" 2>/dev/null || true
at="on ${screen_width}x$screen_height: program ${pw}x$ph+$px+$py, printer's window ${ww}x$wh+$wx+$wy"
[ "$px" -eq 0 ] && [ "$py" -eq 0 ] || fail "the program is not at the screen's top left $at"
[ "$pw" -eq "$designed_width" ] || fail "the program is not $designed_width wide $at"
[ "$wx" -ge $((px + pw)) ] || fail "the windows overlap $at"
[ "$wx" -eq $((px + pw)) ] && [ $((wx + ww)) -eq "$screen_width" ] && [ "$wy" -eq 0 ] && [ "$wh" -eq "$screen_height" ] ||
    fail "the printer's window does not fill the rest of the screen $at"
echo "$at"
