#!/usr/bin/env bash
# Builds the benchmarks in build-bench (Release) and runs every one of them;
# arguments go to each benchmark executable (e.g. --benchmark_filter=Item).
# ONDRIXAL_JOBS sets the build's parallel jobs (default: every processor).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_missing_packages
build="$ONDRIXAL_ROOT/build-bench"
cmake -S "$ONDRIXAL_ROOT" -B "$build" -DCMAKE_BUILD_TYPE=Release -DONDRIXAL_BENCHMARKS=ON
cmake --build "$build" -j "${ONDRIXAL_JOBS:-$(nproc)}"
# The program's benchmarks make windows: headless unless a platform is chosen.
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
find "$build/bench" -type f -perm -u+x -not -path '*/CMakeFiles/*' -not -name ondrixal_call_cost | sort | while read -r bench; do
    echo "== $(basename "$bench")"
    "$bench" "$@"
done
# One call through Ondrixal.dll under Wine beside the same on libOndrixal.so.
echo "== ondrixal_call_cost (Linux e Windows sob o Wine)"
"$ONDRIXAL_ROOT/scripts/windows.sh" --bench "$build/bench/windows/ondrixal_call_cost"
