#!/usr/bin/env bash
# One printer, both systems: Linux programs on libOndrixal.so and Windows
# programs under Wine on Ondrixal.dll sell on one printer at the same time,
# through one Ondrixal.ini (Windows-1252, CRLF), in a folder with accents in
# its name. Every sale answered done is counted once, both libraries read the
# same counters, and a coupon sold by the DLL is at once on the roll and in
# the state that the printer's window shows on Linux.
#
#   tests/windows/both-systems.sh <ondrixal-leitura-linux> <ShopDay.exe>
#
# Wine's prefix is the caller's (WINEPREFIX). Ends with "N passed, N failed".
set -euo pipefail
linux=$1
shopday=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dir="$work/Loja Conceição"
mkdir -p "$dir/estado"
printf '; impressora de dois sistemas\r\n[Paths]\r\nStateDir=estado\r\n[Identity]\r\nSerialNumber=OX0000000000025\r\nOwner=PADARIA S\xc3O JO\xc3O\r\nCNPJ=12.345.678/0001-95\r\nIE=111.222.333.444\r\n[Printer]\r\nLockTimeoutMs=30000\r\n[Setup]\r\nRate1=18,00 ICMS\r\n' >"$dir/Ondrixal.ini"
windows="Z:${dir//\//\\}" # Wine's Z: is the Linux root

passed=0
failed=0
check() { # check <what> <condition...>
    local what=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FALHOU: $what"
    fi
}

# Two programs of each system at once.
for seller in 1 2; do
    "$linux" vende "$dir" 8 "Item Linux" >"$work/linux-$seller" &
    wine "$shopday" vende "$windows" 8 "Item Windows" >"$work/windows-$seller" &
done
wait
items=0
opened=0
for report in "$work"/linux-* "$work"/windows-*; do
    line=$(tr -d '\r' <"$report")
    check "o relatório de $(basename "$report"): $line" grep -Eq '^itens=[0-9]+ abertos=[0-9]+$' <<<"$line"
    sold=$(sed -nE 's/^itens=([0-9]+) abertos=[0-9]+$/\1/p' <<<"$line")
    counted=$(sed -nE 's/^itens=[0-9]+ abertos=([0-9]+)$/\1/p' <<<"$line")
    items=$((items + ${sold:-0}))
    opened=$((opened + ${counted:-0}))
done

linux_reading=$("$linux" leitura "$dir")
windows_reading=$(wine "$shopday" leitura "$windows" | tr -d '\r')
check "as duas bibliotecas leem o mesmo: $linux_reading / $windows_reading" test "$linux_reading" = "$windows_reading"
coupon=$(sed -nE 's/^NumeroCupom=0*([0-9]+)$/\1/p' <<<"$linux_reading")
total=$(sed -nE 's/^GrandeTotal=0*([0-9]+)$/\1/p' <<<"$linux_reading")
check "cada cupom aberto contado uma vez: COO ${coupon:-?} de $opened abertos" test "${coupon:-0}" -eq "$opened"
check "cada item vendido no grande total: ${total:-?} centavos de $items itens" test "${total:-0}" -eq $((100 * items))
check "vendas dos dois sistemas" test "$opened" -gt 0

# A coupon of the DLL, on the Linux window's roll and state at once.
wine "$shopday" vende "$windows" 1 "Cafe do Wine" >/dev/null || true
window=$("$linux" janela "$dir")
after=$("$linux" leitura "$dir" | sed -nE 's/^NumeroCupom=0*([0-9]+)$/\1/p')
check "o COO da janela é o do cupom do Windows" grep -q "^COO=$(printf '%06d' "$after")$" <<<"$window"
check "o cupom do Windows na bobina da janela" grep -q "Cafe do Wine" <<<"$window"
check "o dono do ini em Windows-1252 na bobina" grep -q "PADARIA SÃO JOÃO" <<<"$window"

# A call of one system leaves the other's temporaries alone: a Linux
# program's, whose process Wine cannot see, is not taken for a leftover.
sleep 60 &
writer=$!
planted="$dir/estado/.Retorno.txt.tmp-$writer-1"
printf 'Funcao: ...\n' >"$planted"
wine "$shopday" leitura "$windows" >/dev/null
check "a chamada do Windows deixa a temporária de um programa Linux" test -e "$planted"
kill "$writer"
rm -f "$planted"

# The printer's lock seen from both systems: while a program of one holds
# it, a call of the other waits its LockTimeoutMs and answers -5.
sed -i 's/LockTimeoutMs=30000/LockTimeoutMs=300/' "$dir/Ondrixal.ini"
held() { # held <holder's output>: the holder has the lock
    for _ in $(seq 100); do
        grep -q travado "$1" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}
"$linux" trava "$dir" 2000 >"$work/linux-lock" &
holder=$!
check "um programa Linux tem a trava" held "$work/linux-lock"
check "a chamada do Windows espera a trava do Linux" grep -q "NumeroCupom=(falhou)" <<<"$(wine "$shopday" leitura "$windows")"
wait "$holder"
wine "$shopday" trava "$windows" 2000 >"$work/windows-lock" &
holder=$!
check "um programa Windows tem a trava" held "$work/windows-lock"
check "a chamada do Linux espera a trava do Windows" grep -q "NumeroCupom=(falhou)" <<<"$("$linux" leitura "$dir")"
wait "$holder"
check "livre a trava, a chamada passa" grep -q "NumeroCupom=0" <<<"$("$linux" leitura "$dir")"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
