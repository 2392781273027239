#!/usr/bin/env bash
# The .deb that CPack builds from this build: every installed file in it,
# libOndrixal.so in the package's own folder, a valid desktop entry, and a
# Depends line computed from the binaries (Debian's Qt 6 runtime packages)
# with what the windows need besides: their font and Qt's translations.
# Usage: package.sh BUILD_DIR
set -euo pipefail
build=$1

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log"; fail "cpack"; }
deb=$(ls "$scratch"/*.deb)
prefix=$(sed -n 's/^set(CPACK_PACKAGING_INSTALL_PREFIX "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
files=$(dpkg-deb --contents "$deb" | awk '{print $NF}' | sed 's|^\./|/|')
for expected in "$prefix/bin/ondrixal-exemplo" "/ondrixal-exemplo/libOndrixal.so" "/xdg/ondrixal/Ondrixal.ini" \
    "$prefix/share/applications/ondrixal-exemplo.desktop" \
    "$prefix/share/icons/hicolor/scalable/apps/ondrixal-exemplo.svg" \
    "$prefix/share/icons/hicolor/256x256/apps/ondrixal-exemplo.png" \
    "$prefix/share/doc/ondrixal-exemplo/README.md" "$prefix/share/doc/ondrixal-exemplo/emulator/README.md"; do
    grep -q -- "$expected\$" <<<"$files" || fail "$(basename "$deb") lacks $expected"
done

dpkg-deb --extract "$deb" "$scratch/tree"
desktop-file-validate "$scratch/tree$prefix/share/applications/ondrixal-exemplo.desktop" || fail "the desktop entry is not valid"

depends=$(dpkg-deb --field "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for package in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 fonts-wine qt6-translations-l10n; do
    grep -qxF "$package" <<<"$names" || fail "Depends lacks $package: $depends"
done
echo "$(basename "$deb"): Depends: $depends"
