#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the benchmarks, the fuzz
# target and the package need, when missing. Sourced by the other scripts here.
set -euo pipefail

ONDRIXAL_PACKAGES=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev qt6-translations-l10n
    dpkg-dev file desktop-file-utils
    libgtest-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-format
    libsqlite3-dev
    jq
    fonts-wine fonts-liberation
    xvfb xauth
    x11-utils xdotool wmctrl
)
# Only for building and checking the Debian package (scripts/package.sh).
ONDRIXAL_PACKAGING_PACKAGES=(lintian)
# scripts/windows.sh's: the mingw-w64 cross compilers of both widths, Wine
# with its 32-bit half (i386 multiarch), zip, and unzip for the zip's test;
# and npm, where the machine has none of its own, for SQLite's amalgamation.
ONDRIXAL_WINDOWS_PACKAGES=(g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix wine wine32:i386 wine64 zip unzip)

missing_packages() {
    local package
    for package in "${ONDRIXAL_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || echo "$package"
    done
}

install_missing_packages() {
    local missing
    missing=$(missing_packages)
    [ -z "$missing" ] && return 0
    echo "Instalando os pacotes do Debian que faltam:" $missing
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "É preciso ser root, ou ter sudo, para instalar:" $missing >&2; exit 1; }
        sudo=sudo
    fi
    # shellcheck disable=SC2086
    $sudo apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}

ONDRIXAL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Configures a test build: configure_test_build DIR ON|OFF, with or without
# AddressSanitizer and UBSan. The sanitizer build is made with clang, which
# brings the fuzz target into it over the same emulator. Debug info as line
# tables only (-g1): what a sanitizer's report or a failure's backtrace
# needs, for a sixth less compile time than full -g.
configure_test_build() {
    local compilers=()
    [ "$2" = ON ] && compilers=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
    cmake -S "$ONDRIXAL_ROOT" -B "$1" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
        -DONDRIXAL_TESTS=ON -DONDRIXAL_SANITIZE="$2" "${compilers[@]}"
}
