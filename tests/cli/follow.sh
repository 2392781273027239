#!/usr/bin/env bash
# `--seguir` shows what other processes do as they do it: the call log and
# the paper roll, each first as it is, then a call made after it started.
# shellcheck source=tests/cli/common.sh
source "$(dirname "$0")/common.sh"
new_printer

expect 0 chamar LeituraX
follow "$scratch/calls" chamadas --seguir
follow "$scratch/calls.json" chamadas --seguir --json
follow "$scratch/roll" bobina --seguir --ultimo
wait_for_line "$scratch/calls" "Tarvonix_FI_LeituraX() -> 1"
wait_for_line "$scratch/calls.json" '"funcao":"Tarvonix_FI_LeituraX"'
wait_for_line "$scratch/roll" "LEITURA X"

expect 0 chamar AbreCupom 123.456.789-09
wait_for_line "$scratch/calls" 'Tarvonix_FI_AbreCupom("123.456.789-09") -> 1, status 6,0,0: sem erros (executada)'
wait_for_line "$scratch/calls.json" '"argumentos":["\"123.456.789-09\""]'
wait_for_line "$scratch/roll" "123.456.789-09"

# Every line of the JSON stream is one object of the log.
while read -r line; do
    jq -e '.id > 0 and (.resultado | IN("executada", "recusada", "falha"))' <<<"$line" >/dev/null || fail "not a call: $line"
done <"$scratch/calls.json"

expect 0 chamadas --json
first=$(jq -s '.[0].id' <<<"$out")
expect 0 chamadas --desde "$first"
grep -q "^#$first " <<<"$out" && fail "--desde $first shows call $first: $out"
contains "$out" "Tarvonix_FI_AbreCupom" "chamadas --desde"

# A program's text holds a line break (the coupon open refuses it, and the
# log keeps it): its call is still one line.
run chamar RelatorioGerencial $'Linha um\nLinha dois'
expect 0 chamadas --json
calls=$(jq -s length <<<"$out")
expect 0 chamadas
[ "$(wc -l <<<"$out")" -eq "$calls" ] || fail "not one line for each of the $calls calls: $out"
contains "$out" 'Tarvonix_FI_RelatorioGerencial("Linha um\x0aLinha dois") -> 1' "a line break in an argument"

# A new printer in the same place (its folder deleted, as for a new one):
# the followers go on with its calls, whose ids start again.
rm -rf "$printer/state"
new_printer
expect 0 chamar NumeroSerie
wait_for_line "$scratch/calls" "Tarvonix_FI_NumeroSerie("
wait_for_line "$scratch/calls" "a memória da impressora é outra"
