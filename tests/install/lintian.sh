#!/usr/bin/env bash
# The Debian packages as scripts/package.sh builds them, checked by lintian:
# no error and no warning, but those a package overrides with its reason (a
# comment before each line of its usr/share/lintian/overrides/<package>),
# and no override left that matches nothing.
# A build of its own, so not one of the test command's tests: .ci/run runs it
# after scripts/test.sh.
# Usage: tests/install/lintian.sh
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$root/scripts/package.sh" >"$scratch/package.log" 2>&1 || { cat "$scratch/package.log"; fail "scripts/package.sh"; }
packages=("$root"/build-package/*.deb "$root"/build-package/*.ddeb)

for package in "${packages[@]}"; do
    name=$(dpkg-deb --field "$package" Package)
    dpkg-deb --extract "$package" "$scratch/$name"
    overrides=$scratch/$name/usr/share/lintian/overrides/$name
    [ -f "$overrides" ] || continue
    awk -v file="${overrides#"$scratch/$name"}" '
        /^#/ { reason = 1; next }
        /^[[:space:]]*$/ { reason = 0; next }
        !reason { print file ": an override without its reason before it: " $0; bad = 1 }
        END { exit bad }' "$overrides" || fail "every override needs its reason"
done

lintian --fail-on error,warning --show-overrides --display-level ">=info" "${packages[@]}" >"$scratch/lintian.txt" 2>&1 ||
    { cat "$scratch/lintian.txt"; fail "lintian found errors or warnings"; }
if grep -E "unused-override|mismatched-override" "$scratch/lintian.txt"; then
    fail "an override that matches no tag"
fi
cat "$scratch/lintian.txt"
echo "lintian accepts $(printf '%s ' "${packages[@]##*/}")"
