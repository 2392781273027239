#include "Recebimentos.h"

#include "app/MostraResultado.h"
#include "driver/Ondrixal.h"
#include "gui/DriverText.h"
#include "gui/Events.h"

TRecebimentosNaoFiscais* RecebimentosNaoFiscais = nullptr;

TRecebimentosNaoFiscais::TRecebimentosNaoFiscais()
{
    setupUi(this);
    OnClick(Button1, this, &TRecebimentosNaoFiscais::Button1Click);
    OnClick(Button2, this, &TRecebimentosNaoFiscais::Button2Click);
}

// Registers the receipt with the fields as typed; the dialog stays open for
// the next one.
void TRecebimentosNaoFiscais::Button1Click(TObject*)
{
    const QByteArray valor = ToDriverText(Edit3->Text());
    const QByteArray formaPagamento = ToDriverText(Edit2->Text());
    const QByteArray indiceTotalizador = ToDriverText(Edit1->Text());
    const int32_t retorno =
        Tarvonix_FI_RecebimentoNaoFiscal(indiceTotalizador.constData(), formaPagamento.constData(), valor.constData());
    Resultado->MostraResultado(retorno, "Recebimento não Fiscal", "", "");
}

void TRecebimentosNaoFiscais::Button2Click(TObject*)
{
    Close();
}
