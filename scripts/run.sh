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

# The two windows side by side; the printer's window closes with the program.
exec "$ONDRIXAL_ROOT/scripts/side-by-side.sh" "$build/ondrixal-exemplo" "$build/printer-window/ondrixal-impressora"
