#include "FechaCupomResumido.h"

#include "app/MostraResultado.h"
#include "driver/Ondrixal.h"
#include "gui/DriverText.h"
#include "gui/Events.h"

TFechaCupomResumido1* FechaCupomResumido1 = nullptr;

TFechaCupomResumido1::TFechaCupomResumido1()
{
    setupUi(this);
    OnClick(Button1, this, &TFechaCupomResumido1::Button1Click);
    OnClick(Button2, this, &TFechaCupomResumido1::Button2Click);
}

// The message goes whole, its lines joined by CR LF as the memo holds them.
void TFechaCupomResumido1::Button1Click(TObject*)
{
    const int32_t retorno = Tarvonix_FI_FechaCupomResumido(ToDriverText(Edit1->Text()).constData(),
                                                           ToDriverText(Memo1->Text()).constData());
    Resultado->MostraResultado(retorno, "Fecha Cupom Resumido", "", "");
    if (retorno == 1)
        Close();
}

void TFechaCupomResumido1::Button2Click(TObject*)
{
    Close();
}
