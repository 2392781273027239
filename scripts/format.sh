#!/usr/bin/env bash
# Formats every C++ source of the project with clang-format (.clang-format).
#
#   scripts/format.sh           rewrites every source in the project's format
#   scripts/format.sh --check   changes nothing; fails naming each source
#                               that differs from the format (the test `format`)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

mapfile -d '' sources < <(find app bench cli dialogs driver emulator gui printer-window tests \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print0 2>/dev/null | sort -z)
if [ "${1:-}" = "--check" ]; then
    exec clang-format --dry-run --Werror "${sources[@]}"
fi
exec clang-format -i "${sources[@]}"
