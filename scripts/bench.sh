#!/usr/bin/env bash
# Builds the benchmarks in build-bench (Release) and runs every one of them;
# arguments go to each benchmark executable (e.g. --benchmark_filter=Item).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_missing_packages
build="$ONDRIXAL_ROOT/build-bench"
cmake -S "$ONDRIXAL_ROOT" -B "$build" -DCMAKE_BUILD_TYPE=Release -DONDRIXAL_BENCHMARKS=ON
cmake --build "$build" -j "$(nproc)"
find "$build/bench" -type f -name '*_bench' -perm -u+x | sort | while read -r bench; do
    echo "== $(basename "$bench")"
    "$bench" "$@"
done
