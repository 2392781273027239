#!/usr/bin/env bash
# Ondrixal-windows.zip as a Windows user gets it: both DLLs with their import
# libraries, the header, the ini and LEIAME.txt in Windows-1252 with CRLF; the
# 32-bit DLL exports the 88 functions by their plain names, and a program
# taking the zip's DLL and its ini as they are finds a working printer.
#
#   tests/windows/zip.sh <Ondrixal-windows.zip> <ShopDay.exe>
set -euo pipefail
zip=$1
shopday=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
check() {
    local what=$1
    shift
    if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FALHOU: $what"; fi
}

unzip -q "$zip" -d "$work"
root="$work/Ondrixal-windows"
for file in "32 bits/Ondrixal.dll" "32 bits/Ondrixal.lib" "32 bits/Ondrixal.def" "64 bits/Ondrixal.dll" \
    "64 bits/Ondrixal.lib" "64 bits/Ondrixal.def" Ondrixal.h OndrixalFunctions.h Ondrixal.ini LEIAME.txt; do
    check "$file no pacote" test -s "$root/$file"
done
for text in Ondrixal.ini LEIAME.txt; do
    check "$text com CRLF em toda linha" test "$(grep -c $'\r$' "$root/$text")" -eq "$(wc -l <"$root/$text")"
    check "$text em Windows-1252, não UTF-8" bash -c "! iconv -f UTF-8 -t UTF-8 '$root/$text' >/dev/null 2>&1"
done
exports=$(i686-w64-mingw32-objdump -p "$root/32 bits/Ondrixal.dll" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | grep -c Tarvonix || true)
check "88 funções exportadas: $exports" test "$exports" -eq 88
check "nenhum nome decorado" bash -c "! i686-w64-mingw32-objdump -p '$root/32 bits/Ondrixal.dll' | grep -q 'Tarvonix[A-Za-z_]*@'"

# The zip's DLL beside a program, the zip's ini in its folder, unchanged.
cp "$shopday" "$work/ShopDay.exe"
cp "$root/32 bits/Ondrixal.dll" "$root/Ondrixal.ini" "$work/"
reading=$(cd "$work" && wine ShopDay.exe leitura . | tr -d '\r')
check "o ini do pacote vale: $reading" grep -q "^NumeroCupom=000000$" <<<"$reading"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
