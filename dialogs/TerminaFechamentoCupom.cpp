#include "TerminaFechamentoCupom.h"

#include "app/MostraResultado.h"
#include "driver/Ondrixal.h"
#include "gui/DriverText.h"
#include "gui/Events.h"

TTerminaFechamento* TerminaFechamento = nullptr;

TTerminaFechamento::TTerminaFechamento()
{
    setupUi(this);
    OnClick(Button1, this, &TTerminaFechamento::Button1Click);
    OnClick(Button2, this, &TTerminaFechamento::Button2Click);
}

// The message goes whole, its lines separated by CR LF. The report's title
// differs from the caption in its lower-case "fechamento".
void TTerminaFechamento::Button1Click(TObject*)
{
    const int32_t retorno = Tarvonix_FI_TerminaFechamentoCupom(ToDriverText(Memo1->Text()).constData());
    Resultado->MostraResultado(retorno, "Termina o fechamento do Cupom", "", "");
    if (retorno == 1)
        Close();
}

void TTerminaFechamento::Button2Click(TObject*)
{
    Close();
}
