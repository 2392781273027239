#include "ContaDividida.h"

#include "app/MostraResultado.h"
#include "driver/Ondrixal.h"
#include "gui/DriverText.h"
#include "gui/Events.h"

TFechamentoContaDividida* FechamentoContaDividida = nullptr;

TFechamentoContaDividida::TFechamentoContaDividida()
{
    // setupUi creates the buttons, so it must run before the handlers are attached to them.
    setupUi(this);
    OnClick(Button1, this, &TFechamentoContaDividida::Button1Click);
    OnClick(Button2, this, &TFechamentoContaDividida::Button2Click);
}

void TFechamentoContaDividida::Button1Click(TObject*)
{
    const int32_t retorno =
        Tarvonix_FIR_ContaDividida(ToDriverText(Edit1->Text()).constData(), ToDriverText(Edit2->Text()).constData(),
                                   ToDriverText(Edit3->Text()).constData());
    Resultado->MostraResultado(retorno, "Conta Dividida", "", "");
    if (retorno == 1)
        Close();
}

void TFechamentoContaDividida::Button2Click(TObject*)
{
    Close();
}
