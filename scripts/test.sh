#!/usr/bin/env bash
# Builds everything with the tests, AddressSanitizer and UBSan, and runs every
# test headless.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_missing_packages
build="$ONDRIXAL_ROOT/build-test"
cmake -S "$ONDRIXAL_ROOT" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DONDRIXAL_TESTS=ON -DONDRIXAL_SANITIZE=ON
cmake --build "$build" -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

# The fuzz target's bounded run (about a minute, fixed seed); see scripts/fuzz.sh.
"$ONDRIXAL_ROOT/scripts/fuzz.sh"
