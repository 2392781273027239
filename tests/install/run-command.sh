#!/usr/bin/env bash
# The run command's settings: the user's Ondrixal.ini is made from the
# project's once, named, then left as the user changed it; the project's own
# file is never written. Nothing is built or started (--print-ini).
# Usage: run-command.sh SOURCE_DIR
set -euo pipefail
source_dir=$1

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
shipped=$source_dir/Ondrixal.ini
before=$(sha256sum <"$shipped")

check_user_ini() { # the user's ini path; the environment in use
    local user_ini=$1 said
    said=$("$source_dir/scripts/run.sh" --print-ini)
    [ -f "$user_ini" ] || fail "no $user_ini made"
    cmp -s "$user_ini" "$shipped" || fail "$user_ini is not the project's default"
    grep -qF "Configurações da impressora emulada: $user_ini" <<<"$said" || fail "run.sh did not name $user_ini: $said"

    echo "[Conditions]" >>"$user_ini"
    echo "Power=off" >>"$user_ini"
    local changed
    changed=$(sha256sum <"$user_ini")
    said=$("$source_dir/scripts/run.sh" --print-ini)
    [ "$(sha256sum <"$user_ini")" = "$changed" ] || fail "the second run rewrote the user's $user_ini"
    grep -q "Criado" <<<"$said" && fail "the second run says it made $user_ini again: $said"
    grep -qF "$user_ini" <<<"$said" || fail "the second run did not name $user_ini: $said"
}

(
    export HOME=$scratch/home
    unset XDG_CONFIG_HOME
    mkdir -p "$HOME"
    cd "$scratch"
    check_user_ini "$HOME/.config/ondrixal/Ondrixal.ini"
)
(
    export HOME=$scratch/home2 XDG_CONFIG_HOME=$scratch/config
    mkdir -p "$HOME"
    check_user_ini "$scratch/config/ondrixal/Ondrixal.ini"
    [ -e "$HOME/.config" ] && fail "with XDG_CONFIG_HOME set, ~/.config was used"
    true
)
[ "$(sha256sum <"$shipped")" = "$before" ] || fail "the project's $shipped was changed"
echo "run.sh makes the user's ini once and leaves the project's alone"
