#!/usr/bin/env bash
# Starts the program and the printer's window side by side within the
# screen's available area, whatever its size, neither covering the other:
# the program at the area's left edge in its designed size, the printer's
# window filling the rest at its right; the printer's window closes with the
# program. On Wayland alone the compositor places them. scripts/run.sh
# starts the build's two this way.
# Usage: scripts/side-by-side.sh PROGRAM PRINTER_WINDOW
set -euo pipefail
program_file=$1
printer_window_file=$2

# The screen's available area, the screen less the desktop's panels, as
# the window manager states it, or the whole screen: "x y width height".
available_area() {
    local area
    area=$(xprop -root -notype _NET_WORKAREA 2>/dev/null | sed -n 's/^_NET_WORKAREA = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\).*/\1 \2 \3 \4/p')
    [ -n "$area" ] || area="0 0 $(xdotool getdisplaygeometry)"
    echo "$area"
}

# What a window manager's frame adds to a window, once it has framed it:
# "width height left-border"; "0 0 0" without a window manager.
decorations_of() {
    local window=$1 extents="" tries
    if xprop -root -notype _NET_SUPPORTED 2>/dev/null | grep -q _NET_FRAME_EXTENTS; then
        for tries in $(seq 20); do
            extents=$(xprop -id "$window" -notype _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^_NET_FRAME_EXTENTS = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)$/\1 \2 \3 \4/p')
            [ -n "$extents" ] && break
            sleep 0.1
        done
    fi
    read -r left right top bottom <<<"${extents:-0 0 0 0}"
    echo "$((left + right)) $((top + bottom)) $left"
}

# A window's outer right edge, its frame included.
right_edge_of() {
    local window=$1 added_width left
    read -r added_width _ left < <(decorations_of "$window")
    xwininfo -id "$window" | awk -v added="$added_width" -v left="$left" '
        /Absolute upper-left X:/ { x = $NF } /^  Width:/ { w = $NF } END { print x - left + w + added }'
}

# The visible window of a process, waited for (nothing after 30 s).
window_of() {
    timeout 30 xdotool search --sync --onlyvisible --pid "$1" 2>/dev/null | head -1
}

# The printer's window closes with the program.
printer_window=
trap 'kill $printer_window 2>/dev/null || true' EXIT
if [ -z "${DISPLAY:-}" ]; then
    # Wayland alone: the compositor places the windows.
    "$printer_window_file" &
    printer_window=$!
    "$program_file"
    exit
fi

# Side by side within the available area: the program at its left edge in
# its designed size, the printer's window filling the rest, at its right.
# X11 windows (through XWayland in a Wayland session), which a program may
# place. Qt puts a window's frame where -geometry says and gives its inside
# the size it says; the printer's window is first sized for a frame like the
# program's, then for its own once it has one.
export QT_QPA_PLATFORM=xcb
read -r area_x area_y area_width area_height < <(available_area)
"$program_file" -geometry "+$area_x+$area_y" &
program=$!
trap 'kill "$program" $printer_window 2>/dev/null || true' EXIT
placement=()
if window=$(window_of "$program") && [ -n "$window" ]; then
    printer_x=$(right_edge_of "$window")
    outer_width=$((area_x + area_width - printer_x))
    read -r added_width added_height _ < <(decorations_of "$window")
    placement=(-geometry "$((outer_width - added_width))x$((area_height - added_height))+$printer_x+$area_y")
fi
"$printer_window_file" "${placement[@]}" &
printer_window=$!
if [ "${#placement[@]}" -gt 0 ] && window=$(window_of "$printer_window") && [ -n "$window" ]; then
    read -r added_width added_height _ < <(decorations_of "$window")
    wmctrl -i -r "$window" -e "1,$printer_x,$area_y,$((outer_width - added_width)),$((area_height - added_height))" 2>/dev/null || true
fi
wait "$program"
