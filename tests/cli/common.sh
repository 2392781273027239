# shellcheck shell=bash
# Sourced by the command line's tests: the tool, a scratch printer of the
# test's own, and the checks they share.
# Arguments of every test: ONDRIXAL SHIPPED_INI FILLING_DRIVER_DIR BUILD_DIR
set -euo pipefail
ondrixal=$1
shipped_ini=$2
# shellcheck disable=SC2034 # for the tests that source this
filling_driver=$3

scratch=$(mktemp -d)
followers=()
cleanup() {
    local pid
    for pid in "${followers[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# No settings of the user's or the machine's: only the printer's own ini.
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data XDG_CONFIG_DIRS=$scratch/none
mkdir -p "$HOME"

# A new printer in $printer: the shipped settings, its memory and roll there.
printer=$scratch/printer
new_printer() {
    mkdir -p "$printer/state"
    sed "s|^StateDir=.*|StateDir=$printer/state|" "$shipped_ini" >"$printer/Ondrixal.ini"
    cd "$printer"
}

# Runs the tool: its output in $out, its errors in $err, its exit status in $status.
run() {
    status=0
    out=$("$ondrixal" "$@" 2>"$scratch/stderr") || status=$?
    err=$(cat "$scratch/stderr")
}

# Runs the tool and fails unless it exits with `expected`.
expect() { # expected, then the tool's arguments
    local expected=$1
    shift
    run "$@"
    [ "$status" -eq "$expected" ] || fail "ondrixal $* exited $status, not $expected: $out $err"
}

contains() { # text, what it must hold, what the check is
    grep -qF -- "$2" <<<"$1" || fail "$3: no \"$2\" in: $1"
}

# Waits for a line holding `text` in `file`, checking often and giving up
# only after a minute, so a slow machine never fails it.
wait_for_line() { # file, text
    local tries
    for ((tries = 0; tries < 600; tries++)); do
        grep -qF -- "$2" "$1" 2>/dev/null && return 0
        sleep 0.1
    done
    fail "no \"$2\" in $1 after a minute: $(cat "$1")"
}

# Starts the tool in the background, its output in `file`; stopped at the end.
follow() { # file, then the tool's arguments
    local file=$1
    shift
    "$ondrixal" "$@" >"$file" 2>&1 &
    followers+=($!)
}
