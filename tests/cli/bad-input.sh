#!/usr/bin/env bash
# A wrong use of the command line says what is wrong, naming the function's
# parameters, and calls nothing: neither another driver found through
# LD_LIBRARY_PATH nor the emulated printer, whose memory is never made.
# shellcheck source=tests/cli/common.sh
source "$(dirname "$0")/common.sh"
new_printer
calls=$scratch/filling-calls
export ONDRIXAL_FILLING_CALLS=$calls

while IFS='|' read -r expected arguments; do
    eval "set -- $arguments"
    LD_LIBRARY_PATH=$filling_driver expect 3 chamar "$@"
    contains "$err" "$expected" "ondrixal chamar $arguments"
    contains "$err" "nada foi feito" "ondrixal chamar $arguments"
done <<'TABLE'
função desconhecida: Vende|Vende
(seria Tarvonix_FI_VendeItem, Tarvonix_FI_VendeItemDepartamento?)|vendeitem 1 2 3 4 5 6 7 8 9
(seria Tarvonix_FIR_RegistraVenda?)|Tarvonix_FI_RegistraVenda
recebe 9 argumentos, não 2: Tarvonix_FI_VendeItem(codigo: texto, descricao: texto, aliquota: texto, tipoQuantidade: texto, quantidade: texto, casasDecimais: inteiro de 16 bits, valorUnitario: texto, tipoDesconto: texto, desconto: texto)|VendeItem 001 Café
o argumento 6, casasDecimais, pede um inteiro de 16 bits (de -32768 a 32767), não "dois"|VendeItem 001 Café 01 I 1 dois 1,00 $ 0,00
o argumento 6, casasDecimais, pede um inteiro de 16 bits (de -32768 a 32767), não "40000"|VendeItem 001 Café 01 I 1 40000 1,00 $ 0,00
o argumento 1, indice, pede um inteiro de 32 bits (de -2147483648 a 2147483647), não "1,5"|NomeiaDepartamento 1,5 Bebidas
o argumento 2, descricao, tem um caractere que o Windows-1252 não tem: "茶"|VendeItem 001 茶 01 I 1 2 1,00 $ 0,00
recebe 0 argumentos, não 1: Tarvonix_FI_GrandeTotal(valor: resposta de 19 bytes) (as respostas não se digitam)|GrandeTotal 0
falta a FUNCAO|
TABLE
[ -e "$calls" ] && fail "a wrong use called the driver: $(cat "$calls")"

# The emulated printer was not reached either.
for arguments in "VendeItem 001" "Inexistente" "NomeiaDepartamento um Bebidas"; do
    # shellcheck disable=SC2086
    expect 3 chamar $arguments
done
expect 3 estado --xml
expect 3 bobina --documento abc
expect 3 bobina --ultimo --documento 1
expect 3 chamadas --desde
expect 3 nenhum
[ -e "$printer/state/memoria.db" ] && fail "a wrong use made the printer's memory"

# A good call reaches the other driver, and an answer that fills its whole
# place, with no terminator, is shown to its last byte and no further.
LD_LIBRARY_PATH=$filling_driver expect 0 chamar GrandeTotal
contains "$out" "Resposta valor: AAAAAAAAAAAAAAAAAAA" "an answer that fills its place"
grep -qx "Resposta valor: AAAAAAAAAAAAAAAAAAA" <<<"$out" || fail "more than the place of 19 bytes: $out"
LD_LIBRARY_PATH=$filling_driver expect 0 chamar DataHoraImpressora
grep -qx "Resposta data: AAAAAAA" <<<"$out" || fail "the date's place of 7 bytes: $out"
grep -qx "Resposta hora: BBBBBBB" <<<"$out" || fail "the time's place of 7 bytes: $out"
[ "$(cat "$calls")" = "Tarvonix_FI_GrandeTotal
Tarvonix_FI_RetornoImpressora
Tarvonix_FI_DataHoraImpressora
Tarvonix_FI_RetornoImpressora" ] || fail "the other driver's calls: $(cat "$calls")"
