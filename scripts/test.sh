#!/usr/bin/env bash
# Builds everything with the tests and runs every test headless.
#
#   scripts/test.sh                   with AddressSanitizer and UBSan, as CI runs it (build-test/)
#   scripts/test.sh --plain           without sanitizers: quicker, for local runs (build-plain/)
#   scripts/test.sh [--plain] -R dialogs/Sangria
#                                     only the tests whose names match; any ctest option goes on
#
# ONDRIXAL_JOBS sets how many compilers and tests run at once (default: every core).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

sanitize=ON
build="$ONDRIXAL_ROOT/build-test"
if [ "${1:-}" = "--plain" ]; then
    sanitize=OFF
    build="$ONDRIXAL_ROOT/build-plain"
    shift
fi
jobs="${ONDRIXAL_JOBS:-$(nproc)}"

install_missing_packages
configure_test_build "$build" "$sanitize"
cmake --build "$build" -j "$jobs"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@"

# The fuzz target's bounded run (about a minute, fixed seed; see scripts/fuzz.sh),
# built in the sanitizer build, with the whole suite only.
if [ "$#" -eq 0 ]; then
    "$ONDRIXAL_ROOT/scripts/fuzz.sh"
fi
