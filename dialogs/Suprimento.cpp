#include "Suprimento.h"

#include "app/MostraResultado.h"
#include "driver/Ondrixal.h"
#include "gui/DriverText.h"
#include "gui/Events.h"

TSuprimentos* Suprimentos = nullptr;

TSuprimentos::TSuprimentos()
{
    // Creates the widgets, so it has to precede the OnClick calls that use the buttons.
    setupUi(this);
    OnClick(Button1, this, &TSuprimentos::Button1Click);
    OnClick(Button2, this, &TSuprimentos::Button2Click);
}

// Registers the supply, amount first; the dialog stays open whatever the
// outcome.
void TSuprimentos::Button1Click(TObject*)
{
    const QByteArray formaPagamento = ToDriverText(Edit2->Text());
    const QByteArray valor = ToDriverText(Edit1->Text());
    const int32_t retorno = Tarvonix_FI_Suprimento(valor.constData(), formaPagamento.constData());
    Resultado->MostraResultado(retorno, "Suprimento", "", "");
}

void TSuprimentos::Button2Click(TObject*)
{
    Close();
}
