#!/usr/bin/env bash
# Builds the fuzz target (clang, libFuzzer, AddressSanitizer and UBSan) in the
# sanitizer build, build-test/, as scripts/test.sh does, and fuzzes the
# emulated printer's 88 driver functions; findings and the long runs' corpus
# go to build-fuzz/.
#
#   scripts/fuzz.sh             the bounded run of the test command: fixed
#                               seed, about a minute (-seed=1 -max_total_time=60)
#   scripts/fuzz.sh 3600        one hour (any number of seconds)
#   ONDRIXAL_FUZZ_SECONDS=600 scripts/fuzz.sh
#   scripts/fuzz.sh -- ARGS...  libFuzzer's own options in place of ours, e.g.
#                               scripts/fuzz.sh -- build-fuzz/findings/crash-...
#                               to replay a kept input (with ONDRIXAL_FUZZ_TRACE=1
#                               every call and its return code are printed)
#
# Exits non-zero on any finding; the input is kept in build-fuzz/findings/.
# The bounded run starts from the repository's corpus (tests/fuzz/corpus/)
# alone, every time, so that it takes about the same time on any tree; a
# longer run also keeps what it learns in build-fuzz/corpus/ for the next
# long run. Nothing is written into tests/fuzz/corpus/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_missing_packages
tests="$ONDRIXAL_ROOT/build-test"
[ -f "$tests/tests/fuzz/Makefile" ] || configure_test_build "$tests" ON >/dev/null
cmake --build "$tests" --target ondrixal_fuzzer -j "${ONDRIXAL_JOBS:-4}" >/dev/null
fuzzer="$tests/tests/fuzz/ondrixal_fuzzer"
build="$ONDRIXAL_ROOT/build-fuzz"
mkdir -p "$build/findings"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
if [ "${1:-}" = "--" ]; then
    shift
    exec "$fuzzer" "$@"
fi
seconds="${1:-${ONDRIXAL_FUZZ_SECONDS:-}}"
if [ -z "$seconds" ]; then
    seconds=60
    corpus="$build/corpus-bounded"
    rm -rf "$corpus"
else
    corpus="$build/corpus"
fi
mkdir -p "$corpus"
exec "$fuzzer" -seed=1 -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$build/findings/" \
    "$corpus" "$ONDRIXAL_ROOT/tests/fuzz/corpus"
