#!/usr/bin/env bash
# What a call's exit status and words tell: executed (0), refused by the
# printer with its reason (1), failed by the driver (2); and the conditions
# written to the printer's Ondrixal.ini as its window's switches write them.
# shellcheck source=tests/cli/common.sh
source "$(dirname "$0")/common.sh"
new_printer

expect 1 chamar VendeItem 001 Café 01 I 1 2 1,00 '$' 0,00
contains "$out" "Retorno: 1 (recusada pela impressora)" "a refused call"
contains "$out" "Status: 6,0,1: Comando não executado" "a refused call's status"
contains "$out" "Motivo: nenhum cupom fiscal está aberto" "a refused call's reason"

# The driver refuses the argument itself (-2), with its reason.
expect 2 chamar VendeItem 001 Café 01 X 1 2 1,00 '$' 0,00
contains "$out" "Retorno: -2 (falha do driver)" "a failed call"
contains "$out" "Motivo: tipo de quantidade I ou F" "a failed call's reason"

# Each condition's every value chosen directly, then the key in the ini, and
# what estado reads of it.
while read -r name value key written; do
    expect 0 condicao "$name" "$value"
    grep -qx "$key=$written" "$printer/Ondrixal.ini" || fail "condicao $name $value did not write $key=$written"
    expect 0 estado --json
    case $value in sim) read=true ;; não | nao) read=false ;; *) read=$value ;; esac
    [ "$(jq -r --arg name "${name//-/_}" '.condicoes[$name] | tostring' <<<"$out")" = "$read" ] ||
        fail "estado does not read $name as $value: $out"
done <<'TABLE'
papel pouco Paper low
papel sem Paper out
papel normal Paper ok
gaveta fechada Drawer closed
gaveta aberta Drawer open
gaveta auto Drawer auto
ocupada sim Busy yes
ocupada não Busy no
resposta-perdida sim ReplyLost yes
resposta_perdida nao ReplyLost no
linha_ruidosa sim NoisyLine yes
linha_ruidosa não NoisyLine no
erro_mecanismo sim MechanismError yes
erro_mecanismo não MechanismError no
erro_cmos sim CmosError yes
erro_cmos não CmosError no
cabeca térmica PrintHead thermal
cabeca impacto PrintHead impact
dias 2 ClockOffsetDays 2
dias 0 ClockOffsetDays 0
segundos 90 ClockOffsetSeconds 90
segundos 0 ClockOffsetSeconds 0
memoria_fiscal 3 FiscalMemoryCapacity 3
gaveta_segundos 0 DrawerOpenSeconds 0
cheque_segundos 5 ChequeStepSeconds 5
energia desligada Power off
TABLE
grep -q "^; Power=off: every call fails with -6" "$printer/Ondrixal.ini" || fail "condicao lost the ini's comments"

expect 2 chamar LeituraX
contains "$out" "Retorno: -6 (falha do driver)" "a call to a printer switched off"
expect 0 condicao energia ligada
expect 0 chamar LeituraX

expect 3 condicao energia talvez
contains "$err" "energia é ligada | desligada" "an unknown value"
expect 3 condicao dias amanhã
expect 3 condicao memoria_fiscal 0
contains "$err" "memoria_fiscal pede um número inteiro de 1 a 1000000" "a number out of its range"
expect 3 condicao cor azul
contains "$err" "condição desconhecida: cor" "an unknown condition"
grep -qx "Power=on" "$printer/Ondrixal.ini" || fail "a refused condicao changed the ini"
