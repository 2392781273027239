#!/usr/bin/env bash
# The README's pictures, made under a virtual X display: after a sale, the
# program with its "Cupom Fiscal" menu open beside the printer's window, and
# the printer's window alone. PNGs in docs/images/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

# Beyond the build's: the window driver and the screen grabber.
ONDRIXAL_PACKAGES+=(xdotool imagemagick)
install_missing_packages
build="$ONDRIXAL_ROOT/build"
cmake -S "$ONDRIXAL_ROOT" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j 4 --target ondrixal-exemplo ondrixal-impressora Ondrixal

# A printer of its own, from the shipped settings, so no tracked file changes.
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/printer"
sed "s|^StateDir=\$|StateDir=$work/printer|" "$ONDRIXAL_ROOT/Ondrixal.ini" >"$work/Ondrixal.ini"
cd "$work"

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

"$build/ondrixal-exemplo" -geometry 744x420+0+0 &
pids+=($!)
"$build/printer-window/ondrixal-impressora" -geometry 940x780+760+0 &
pids+=($!)
program=$(xdotool search --sync --name "^Ondrixal - Exemplo" | head -1)
printer=$(xdotool search --sync --name "^Impressora fiscal emulada" | head -1)
sleep 2

images="$ONDRIXAL_ROOT/docs/images"
mkdir -p "$images"
import -window "$printer" "$images/impressora.png"
xdotool windowfocus --sync "$program" key alt+f
sleep 1
import -window root "$images/programa-e-impressora.png"
echo "Saved $images/programa-e-impressora.png and $images/impressora.png"
