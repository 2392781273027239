#!/usr/bin/env bash
# Builds the Debian package: build-package/ondrixal-exemplo_<version>_<arch>.deb,
# installed under /usr (settings in /etc/xdg/ondrixal/), its Depends computed
# by dpkg-shlibdeps. Install it with: sudo apt-get install ./build-package/ondrixal-exemplo_*.deb
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_missing_packages
build="$ONDRIXAL_ROOT/build-package"
cmake -S "$ONDRIXAL_ROOT" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr
cmake --build "$build" -j "${ONDRIXAL_JOBS:-$(nproc)}"
(cd "$build" && cpack -G DEB)
