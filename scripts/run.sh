#!/usr/bin/env bash
# Builds the program and starts it against the emulated printer with the
# user's own settings: $XDG_CONFIG_HOME/ondrixal/Ondrixal.ini
# (~/.config/ondrixal/), made once from the project's Ondrixal.ini when
# missing and never overwritten, so trying a printer condition edits that
# copy and never a file of the repository.
#
#   scripts/run.sh               build, then start the program and, beside it,
#                                the printer's own window (ondrixal-impressora)
#   scripts/run.sh --impressora  only the printer's window
#   scripts/run.sh --programa    only the program
#   scripts/run.sh --ondrixal COMANDO...
#                                the command-line tool, which needs no display
#                                (only its own output on the standard output)
#   scripts/run.sh --print-ini   only make the user's ini when missing and name it
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

user_ini_dir="${XDG_CONFIG_HOME:-$HOME/.config}/ondrixal"
user_ini="$user_ini_dir/Ondrixal.ini"

prepare_user_ini() {
    if [ ! -e "$user_ini" ]; then
        mkdir -p "$user_ini_dir"
        cp "$ONDRIXAL_ROOT/Ondrixal.ini" "$user_ini"
        echo "Criado $user_ini a partir do Ondrixal.ini do projeto (apague-o para voltar ao padrão)."
    fi
    echo "Configurações da impressora emulada: $user_ini"
}

build="$ONDRIXAL_ROOT/build"
build_all() { # cmake --build's options, such as a --target
    install_missing_packages
    cmake -S "$ONDRIXAL_ROOT" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build "$build" -j "${ONDRIXAL_JOBS:-$(nproc)}" "$@"
}

if [ "${1:-}" = "--ondrixal" ]; then
    shift
    prepare_user_ini >&2
    build_all --target ondrixal >&2
    cd "$user_ini_dir"
    exec "$build/cli/ondrixal" "$@"
fi

prepare_user_ini
[ "${1:-}" = "--print-ini" ] && exit 0

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Sem tela: defina DISPLAY (X11) ou WAYLAND_DISPLAY, ou rode sem tela com: xvfb-run scripts/run.sh" >&2
    exit 1
fi

# Beyond the build's: what places the two windows (X11).
ONDRIXAL_PACKAGES+=(x11-utils xdotool wmctrl)
build_all
# Without a session (root, su, xvfb-run) there is no runtime folder, and Qt
# says so on the console before making one: made here as Qt would.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="${TMPDIR:-/tmp}/runtime-$(id -un)"
    mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
fi
# The ini is looked for first in the working directory: started in the user's
# settings folder, the user's ini is the first found, whatever the
# repository or the folder run.sh was called from hold.
cd "$user_ini_dir"
case "${1:-}" in
    --impressora) exec "$build/printer-window/ondrixal-impressora" ;;
    --programa) exec "$build/ondrixal-exemplo" ;;
esac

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
    "$build/printer-window/ondrixal-impressora" &
    printer_window=$!
    "$build/ondrixal-exemplo"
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
"$build/ondrixal-exemplo" -geometry "+$area_x+$area_y" &
program=$!
trap 'kill "$program" $printer_window 2>/dev/null || true' EXIT
placement=()
if window=$(window_of "$program") && [ -n "$window" ]; then
    printer_x=$(right_edge_of "$window")
    outer_width=$((area_x + area_width - printer_x))
    read -r added_width added_height _ < <(decorations_of "$window")
    placement=(-geometry "$((outer_width - added_width))x$((area_height - added_height))+$printer_x+$area_y")
fi
"$build/printer-window/ondrixal-impressora" "${placement[@]}" &
printer_window=$!
if [ "${#placement[@]}" -gt 0 ] && window=$(window_of "$printer_window") && [ -n "$window" ]; then
    read -r added_width added_height _ < <(decorations_of "$window")
    wmctrl -i -r "$window" -e "1,$printer_x,$area_y,$((outer_width - added_width)),$((area_height - added_height))" 2>/dev/null || true
fi
wait "$program"
