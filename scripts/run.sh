#!/usr/bin/env bash
# Builds the program and starts it against the emulated printer, with the
# project's default Ondrixal.ini (found in the working directory).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: set DISPLAY (X11) or WAYLAND_DISPLAY to show the program's window." >&2
    exit 1
fi

install_missing_packages
cmake -S "$ONDRIXAL_ROOT" -B "$ONDRIXAL_ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$ONDRIXAL_ROOT/build" -j "$(nproc)"
cd "$ONDRIXAL_ROOT"
exec "$ONDRIXAL_ROOT/build/ondrixal-exemplo"
