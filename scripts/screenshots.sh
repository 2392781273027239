#!/usr/bin/env bash
# The README's pictures, made under a virtual X display: after a sale, the
# program with its "Cupom Fiscal" menu open beside the printer's window, as
# scripts/run.sh starts and places them, and the printer's window alone.
# PNGs in docs/images/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

# Beyond the build's: the window driver and the screen grabber.
ONDRIXAL_PACKAGES+=(xdotool imagemagick)
install_missing_packages
build="$ONDRIXAL_ROOT/build"
cmake -S "$ONDRIXAL_ROOT" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j 4 --target ondrixal-exemplo ondrixal-impressora Ondrixal

# A user of its own, with the settings scripts/run.sh makes from the
# shipped ones, so no tracked file and no printer of the caller's changes.
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
export HOME=$work/home
unset XDG_CONFIG_HOME XDG_DATA_HOME
mkdir "$HOME"
"$ONDRIXAL_ROOT/scripts/run.sh" --print-ini >/dev/null
cd "$HOME/.config/ondrixal"

# A coupon sold and paid with change, through the driver's C functions as
# any program calls them.
python3 - "$build/emulator/libOndrixal.so" <<'PY'
import ctypes, sys
driver = ctypes.CDLL(sys.argv[1])
def call(name, *arguments):
    function = getattr(driver, name)
    function.restype = ctypes.c_int32
    result = function(*arguments)
    if result != 1:
        sys.exit(f"{name} answered {result}")
text = lambda s: s.encode("cp1252")
call("Tarvonix_FI_AbreCupom", text(""))
for code, description, price in [("7891000100103", "Arroz tipo 1", "21,90"), ("12", "Sabão em barra", "3,99")]:
    call("Tarvonix_FI_VendeItem", text(code), text(description), text("FF"), text("I"), text("2"),
         ctypes.c_int16(2), text(price), text("$"), text("0,00"))
call("Tarvonix_FI_IniciaFechamentoCupom", text("D"), text("$"), text("0,00"))
call("Tarvonix_FI_EfetuaFormaPagamento", text("Dinheiro"), text("60,00"))
call("Tarvonix_FI_TerminaFechamentoCupom", text("Obrigado. Volte Sempre."))
call("Tarvonix_FI_RelatorioGerencial", text("Abertura do caixa 1"))
PY

display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1700x790x24 -wr -nolisten tcp &
pids+=($!)
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

"$ONDRIXAL_ROOT/scripts/run.sh" >"$work/run.log" 2>&1 &
pids+=($!)
program=$(timeout 120 xdotool search --sync --onlyvisible --name "^Ondrixal - Exemplo" | head -1)
printer=$(timeout 120 xdotool search --sync --onlyvisible --name "^Impressora fiscal emulada" | head -1)
[ -n "$program" ] && [ -n "$printer" ] || { cat "$work/run.log"; exit 1; }
pids+=("$(xdotool getwindowpid "$program")" "$(xdotool getwindowpid "$printer")")
sleep 2

images="$ONDRIXAL_ROOT/docs/images"
mkdir -p "$images"
import -window "$printer" "$images/impressora.png"
xdotool windowfocus --sync "$program" key alt+f
sleep 1
import -window root "$images/programa-e-impressora.png"
echo "Saved $images/programa-e-impressora.png and $images/impressora.png"
