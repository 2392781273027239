#include "RelatorioGerencial.h"

#include "app/MostraResultado.h"
#include "driver/Ondrixal.h"
#include "gui/DriverText.h"
#include "gui/Events.h"

TRelatorioGerencial1* RelatorioGerencial1 = nullptr;

TRelatorioGerencial1::TRelatorioGerencial1()
{
    setupUi(this);
    OnClick(Button1, this, &TRelatorioGerencial1::Button1Click);
    OnClick(Button2, this, &TRelatorioGerencial1::Button2Click);
}

// Prints the memo's lines, joined by CR LF, in the management report. The
// dialog stays open for the next text.
void TRelatorioGerencial1::Button1Click(TObject*)
{
    const QByteArray texto = ToDriverText(Memo1->Text());
    const int32_t retorno = Tarvonix_FI_RelatorioGerencial(texto.constData());
    Resultado->MostraResultado(retorno, "Relatório Gerencial", "", "");
}

void TRelatorioGerencial1::Button2Click(TObject*)
{
    Close();
}
