#!/usr/bin/env bash
# A coupon sold through `ondrixal chamar`, read back through `estado --json`
# (the counters, the totals per rate and the grand total to the cent, the
# open coupon's items) and `bobina`.
# shellcheck source=tests/cli/common.sh
source "$(dirname "$0")/common.sh"
new_printer

expect 0 chamar AbreCupom ""
contains "$out" "Retorno: 1 (executada)" "an executed call"
contains "$out" "Status: 6,0,0: sem erros" "an executed call's status"
expect 0 chamar VendeItem 001 Café 01 I 2 2 10,00 '$' 0,00
expect 0 chamar Tarvonix_FI_VendeItem 002 Pão 02 I 1 2 3,33 '$' 0,00

expect 0 estado --json
state=$out
[ "$(jq -r '.documento.tipo' <<<"$state")" = "Cupom fiscal" ] || fail "no open coupon: $state"
[ "$(jq -c '[.documento.itens[] | [.numero, .descricao, .aliquota, .total]]' <<<"$state")" = '[[1,"Café","01","20.00"],[2,"Pão","02","3.33"]]' ] ||
    fail "the open coupon's items: $state"
[ "$(jq -r '.documento.a_pagar' <<<"$state")" = "23.33" ] || fail "the amount due: $state"

# A discount of 1,00 shared out over the two rates: 0,86 and 0,14.
expect 0 chamar IniciaFechamentoCupom D '$' 1,00
expect 0 chamar EfetuaFormaPagamento Dinheiro 30,00
expect 0 chamar TerminaFechamentoCupom Obrigado

expect 0 estado --json
state=$out
[ "$(jq -r '.documento' <<<"$state")" = "null" ] || fail "the coupon is still open: $state"
[ "$(jq -c '.contadores' <<<"$state")" = '{"coo":1,"crz":0,"cro":1,"ccf":1,"gnf":0}' ] || fail "the counters: $state"
[ "$(jq -c '[.aliquotas[] | [.indice, .percentual, .tipo, .total]]' <<<"$state")" = \
    '[["01","18,00","ICMS","19.14"],["02","12,00","ICMS","3.19"],["03","5,00","ISS","0.00"],["FF",null,"Substituição tributária","0.00"],["II",null,"Isento","0.00"],["NN",null,"Não incidência","0.00"]]' ] ||
    fail "the totals per rate: $state"
[ "$(jq -r '.grande_total' <<<"$state")" = "23.33" ] || fail "the grand total: $state"
[ "$(jq -c '.formas_pagamento' <<<"$state")" = '[{"nome":"Dinheiro","total":"22.33"}]' ] || fail "the payment forms: $state"
[ "$(jq -r '.ultima_chamada.funcao + " " + .ultima_chamada.resultado' <<<"$state")" = "Tarvonix_FI_TerminaFechamentoCupom executada" ] ||
    fail "the last call: $state"

expect 0 estado
contains "$out" "COO: 000001" "estado in words"
contains "$out" "  01 18,00% ICMS: R\$ 19,14" "estado in words"
contains "$out" "Grande total: R\$ 23,33" "estado in words"

expect 0 bobina --ultimo
last=$out
contains "$last" "COO: 000001" "the last document"
contains "$last" "001 001 Café" "the last document"
grep -qE '^TOTAL R\$ +22,33$' <<<"$last" || fail "the last document's total: $last"
grep -qF "ONDRIXAL EMULADO" <<<"$(tail -n 1 <<<"$last")" || fail "the last document ends with its maker's line: $last"
expect 0 bobina --documento 1
[ "$out" = "$last" ] || fail "--documento 1 is not the last document: $out"
expect 0 bobina
[ "$out" = "$(cat "$printer/state/Bobina.txt")" ] || fail "bobina is not the whole roll"
expect 2 bobina --documento 2
contains "$err" "a bobina não tem documento com o COO 2" "a document not on the roll"

# The query's answer, at its place's size.
expect 0 chamar GrandeTotal
contains "$out" "Resposta valor: 000000000000002333" "the grand total's answer"

# Every query, each answer place at the table's size, on this printer: the
# driver writes within each place (a sanitized build fails on a place too
# small for the driver's answer).
expect 0 chamar --help
queries=$(sed -n 's/^  \(Tarvonix_[A-Za-z0-9_]*\)([a-z0-9]*: resposta[^,)]*\(, [a-z0-9]*: resposta[^,)]*\)*)$/\1/p' <<<"$out")
[ "$(wc -l <<<"$queries")" -eq 23 ] || fail "not the 23 functions of answers alone: $queries"
for query in $queries; do
    expect 0 chamar "$query"
    [ -z "$err" ] || fail "chamar $query: $err"
done
