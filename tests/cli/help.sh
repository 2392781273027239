#!/usr/bin/env bash
# Every command explains itself, and `chamar --help` names every one of the
# driver's 88 functions with its parameters and its answers' sizes.
# shellcheck source=tests/cli/common.sh
source "$(dirname "$0")/common.sh"

for command in chamar estado bobina chamadas condicao; do
    expect 0 "$command" --help
    contains "$out" "Uso: ondrixal $command" "ondrixal $command --help"
done
expect 0 --help
contains "$out" "Uso: ondrixal COMANDO" "ondrixal --help"

expect 0 chamar --help
[ "$(grep -c '^  Tarvonix_FIR\?_[A-Za-z0-9]*(' <<<"$out")" -eq 88 ] || fail "chamar --help does not list 88 functions: $out"
contains "$out" "  Tarvonix_FI_VerificaFormasPagamento(formas: resposta de 3016 bytes)" "chamar --help"
contains "$out" "  Tarvonix_FI_RetornoImpressora(ack: resposta inteira de 32 bits, st1: resposta inteira de 32 bits, st2: resposta inteira de 32 bits)" "chamar --help"
expect 0 chamar --help RelatorioMesasAbertas
[ "$out" = "Tarvonix_FIR_RelatorioMesasAbertas(tipo: inteiro de 16 bits)" ] || fail "chamar --help RelatorioMesasAbertas: $out"
