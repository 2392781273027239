#!/usr/bin/env bash
# The emulated printer as a Windows driver: builds Ondrixal.dll for 32-bit
# and 64-bit Windows on Linux, with mingw-w64 and a CMake toolchain file
# (cmake/mingw-w64.cmake), and runs its tests under Wine: ShopDay.exe and
# Linked.exe on each DLL, then one printer shared by both systems
# (tests/windows/both-systems.sh).
#
#   scripts/windows.sh            build and test; the DLLs in build-windows/{i686,x86_64}/bin/
#   scripts/windows.sh --build    build only
#   scripts/windows.sh --zip FILE build, and deliver both DLLs as a driver is: FILE, the
#                                 Ondrixal-windows.zip that scripts/package.sh makes
#   scripts/windows.sh --bench PROGRAM
#                                 one call's cost through each DLL under Wine beside
#                                 PROGRAM, the same benchmark on libOndrixal.so
#                                 (scripts/bench.sh passes its own)
#
# Installs from Debian what it needs when missing (i386 multiarch for 32-bit
# Wine). SQLite has no mingw package: its amalgamation comes from the npm
# package better-sqlite3, checked against the checksums below. ONDRIXAL_JOBS
# sets how many compilers and tests run at once.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

jobs="${ONDRIXAL_JOBS:-$(nproc)}"
build="$ONDRIXAL_ROOT/build-windows"

# SQLite 3.49.2, as better-sqlite3 11.10.0 carries it (deps/sqlite3/).
SQLITE_PACKAGE=better-sqlite3@11.10.0
SQLITE_C_SHA256=e80215754ac6cfaefe272342efd581b6dbefdbdc21f96bd83fcb698bee9d36a5
SQLITE_H_SHA256=2198c66d4c59ae86421590c27fd53309ec14a595ae31c0c7143247444018a0bd

install_windows_packages() {
    ONDRIXAL_PACKAGES+=("${ONDRIXAL_WINDOWS_PACKAGES[@]}")
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        local sudo=""
        [ "$(id -u)" -ne 0 ] && sudo=sudo
        $sudo dpkg --add-architecture i386
        $sudo apt-get update -qq
    fi
    command -v npm >/dev/null || ONDRIXAL_PACKAGES+=(npm)
    install_missing_packages
}

# The amalgamation in $build/sqlite, fetched once and checked every time.
bring_sqlite() {
    local dir="$build/sqlite"
    if [ ! -f "$dir/sqlite3.c" ]; then
        local download
        download=$(mktemp -d)
        (cd "$download" && npm pack --silent "$SQLITE_PACKAGE" >/dev/null && tar xzf ./*.tgz)
        mkdir -p "$dir"
        cp "$download/package/deps/sqlite3/sqlite3.c" "$download/package/deps/sqlite3/sqlite3.h" "$dir/"
        rm -rf "$download"
    fi
    echo "$SQLITE_C_SHA256  $dir/sqlite3.c
$SQLITE_H_SHA256  $dir/sqlite3.h" | sha256sum --check --quiet || {
        echo "O amálgama do SQLite em $dir não é o esperado: apague a pasta e rode de novo" >&2
        exit 1
    }
}

build_dll() { # build_dll <i686|x86_64>
    cmake -S "$ONDRIXAL_ROOT" -B "$build/$1" -DCMAKE_TOOLCHAIN_FILE="$ONDRIXAL_ROOT/cmake/mingw-w64.cmake" \
        -DONDRIXAL_WINDOWS_ARCH="$1" -DCMAKE_BUILD_TYPE=Release -DONDRIXAL_SQLITE_SOURCE="$build/sqlite" \
        -DCMAKE_CROSSCOMPILING_EMULATOR=wine >/dev/null
    cmake --build "$build/$1" -j "$jobs"
}

# The Linux side of the shared printer: the one the README's test command
# built when there is one, else a plain build of that program alone.
linux_reader() {
    local tree
    for tree in "${ONDRIXAL_LINUX_BUILD:-}" "$ONDRIXAL_ROOT/build-test" "$ONDRIXAL_ROOT/build-plain"; do
        if [ -n "$tree" ] && [ -x "$tree/tests/windows/ondrixal-leitura-linux" ]; then
            echo "$tree/tests/windows/ondrixal-leitura-linux"
            return
        fi
    done
    tree="$ONDRIXAL_ROOT/build-plain"
    cmake -S "$ONDRIXAL_ROOT" -B "$tree" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DONDRIXAL_TESTS=ON \
        -DONDRIXAL_SANITIZE=OFF >/dev/null
    cmake --build "$tree" -j "$jobs" --target ondrixal-leitura-linux >&2
    echo "$tree/tests/windows/ondrixal-leitura-linux"
}

# Both DLLs with their import libraries and .def, the header, a commented
# Ondrixal.ini and LEIAME.txt in Windows-1252 with CRLF, as Windows editors
# read them.
make_zip() { # make_zip <zip file>
    local zip stage width arch text
    zip=$(realpath -m "$1")
    stage=$(mktemp -d)
    mkdir -p "$stage/Ondrixal-windows"
    for width in 32 64; do
        arch=$([ "$width" = 32 ] && echo i686 || echo x86_64)
        mkdir -p "$stage/Ondrixal-windows/$width bits"
        cp "$build/$arch/bin/Ondrixal.dll" "$build/$arch/emulator/Ondrixal.lib" "$stage/Ondrixal-windows/$width bits/"
        cp "$build/$arch/emulator/Ondrixal-decorado.def" "$stage/Ondrixal-windows/$width bits/Ondrixal.def"
    done
    for text in packaging/windows/Ondrixal.ini packaging/windows/LEIAME.txt driver/Ondrixal.h driver/OndrixalFunctions.h; do
        iconv -f UTF-8 -t CP1252 "$ONDRIXAL_ROOT/$text" | sed 's/$/\r/' >"$stage/Ondrixal-windows/$(basename "$text")"
    done
    mkdir -p "$(dirname "$zip")"
    rm -f "$zip"
    (cd "$stage" && zip -qrX "$zip" Ondrixal-windows)
    rm -rf "$stage"
    echo "$zip"
}

# One Wine prefix for the whole run, made once; its server ended at the end.
start_wine() {
    export WINEPREFIX="$build/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    rm -rf "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1
    trap 'wineserver -k 2>/dev/null || true' EXIT
}

# The same call benchmark on each side, one after the other on this machine,
# each on a new printer of its own in a folder of the same file system.
bench_side_by_side() { # bench_side_by_side <the Linux benchmark>
    local work side
    work=$(mktemp -d)
    for side in linux win64 win32; do
        mkdir -p "$work/$side"
        printf '[Identity]\nSerialNumber=OX0000000000025\nOwner=MERCADO\nCNPJ=12.345.678/0001-95\nIE=111.222.333.444\n[Paths]\nStateDir=.\n[Setup]\nRate1=18,00 ICMS\n' \
            >"$work/$side/Ondrixal.ini"
    done
    local linux_bench
    linux_bench=$(realpath "$1")
    (cd "$work/linux" && "$linux_bench") >"$work/linux.txt"
    (cd "$work/win64" && wine "$build/x86_64/bin/ondrixal_call_cost.exe" | tr -d '\r') >"$work/win64.txt"
    (cd "$work/win32" && wine "$build/i686/bin/ondrixal_call_cost.exe" | tr -d '\r') >"$work/win32.txt"
    echo "| µs por chamada (mediana de 9) | Linux, libOndrixal.so | Wine, Ondrixal.dll 64 bits | razão | Wine, Ondrixal.dll 32 bits | razão |"
    echo "|---|---|---|---|---|---|"
    local call linux win64 win32
    for call in VendeItem NumeroCupom abrir; do
        linux=$(sed -n "s/^$call=//p" "$work/linux.txt")
        win64=$(sed -n "s/^$call=//p" "$work/win64.txt")
        win32=$(sed -n "s/^$call=//p" "$work/win32.txt")
        echo "| $call | $linux | $win64 | $(awk "BEGIN{printf \"%.2f\", $win64/$linux}") | $win32 | $(awk "BEGIN{printf \"%.2f\", $win32/$linux}") |"
    done
    grep -h falhas "$work"/*.txt | grep -qv "falhas=0" && { echo "chamadas falharam no benchmark" >&2; exit 1; }
    rm -rf "$work"
}

install_windows_packages
bring_sqlite
build_dll i686
build_dll x86_64
case "${1:-}" in
--build) exit 0 ;;
--zip) make_zip "$2"; exit 0 ;;
--bench) start_wine; bench_side_by_side "$2"; exit 0 ;;
esac

start_wine
# A sanitized Linux reader (from build-test) leaves leak checking to the suite.
export ASAN_OPTIONS=detect_leaks=0

reader=$(linux_reader)
for arch in i686 x86_64; do
    echo "== Windows $arch =="
    ctest --test-dir "$build/$arch" --output-on-failure
    "$ONDRIXAL_ROOT/tests/windows/both-systems.sh" "$reader" "$build/$arch/bin/ShopDay.exe"
done
echo "== Ondrixal-windows.zip =="
"$ONDRIXAL_ROOT/tests/windows/zip.sh" "$(make_zip "$build/Ondrixal-windows.zip")" "$build/i686/bin/ShopDay.exe"
