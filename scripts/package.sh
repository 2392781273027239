#!/usr/bin/env bash
# Builds the Debian package: build-package/ondrixal-exemplo_<version>_<arch>.deb
# and its debug symbols, build-package/ondrixal-exemplo-dbgsym_<version>_<arch>.ddeb;
# installed under /usr (settings in /etc/xdg/ondrixal/), built with Debian's
# own compiler flags (optimised, hardened, with debug symbols to split off),
# its Depends computed by dpkg-shlibdeps. Install it with:
#   sudo apt-get install ./build-package/ondrixal-exemplo_*.deb
# tests/install/lintian.sh builds it and checks it with lintian.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

ONDRIXAL_PACKAGES+=("${ONDRIXAL_PACKAGING_PACKAGES[@]}")
install_missing_packages
build="$ONDRIXAL_ROOT/build-package"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flags() { dpkg-buildflags --get "$1"; }
cmake -S "$ONDRIXAL_ROOT" -B "$build" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_C_FLAGS="$(flags CFLAGS) $(flags CPPFLAGS)" -DCMAKE_CXX_FLAGS="$(flags CXXFLAGS) $(flags CPPFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" -DCMAKE_SHARED_LINKER_FLAGS="$(flags LDFLAGS)"
cmake --build "$build" -j "${ONDRIXAL_JOBS:-$(nproc)}"
rm -f "$build"/*.deb "$build"/*.ddeb
(cd "$build" && cpack -G DEB)

# CPack's debug-symbol package names its files in md5sums by their paths in
# the build, and has no copyright or changelog: made again from its
# contents, its docs a link to the package's, as Debian's own -dbgsym
# packages have them.
ddeb=$(ls "$build"/*-dbgsym_*.ddeb)
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb --raw-extract "$ddeb" "$tree"
find "$tree/usr/lib/debug" -type f -exec chmod 0644 {} +
(cd "$tree" && find usr -type f | sort | xargs md5sum >DEBIAN/md5sums)
mkdir -p "$tree/usr/share/doc"
ln -s ondrixal-exemplo "$tree/usr/share/doc/ondrixal-exemplo-dbgsym"
dpkg-deb --root-owner-group --build "$tree" "$ddeb" >/dev/null

# The Windows driver, delivered as such drivers are (scripts/windows.sh).
"$ONDRIXAL_ROOT/scripts/windows.sh" --zip "$build/Ondrixal-windows.zip"
