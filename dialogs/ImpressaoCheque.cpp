#include "ImpressaoCheque.h"

#include "app/MostraResultado.h"
#include "driver/Ondrixal.h"
#include "gui/DriverText.h"
#include "gui/Events.h"

TImpressaoCheques* ImpressaoCheques = nullptr;

TImpressaoCheques::TImpressaoCheques()
{
    setupUi(this);
    OnClick(Button1, this, &TImpressaoCheques::Button1Click);
    OnClick(Button2, this, &TImpressaoCheques::Button2Click);
}

// Prints the cheque from the fields as typed; the date goes without its
// slashes. The dialog stays open for the next cheque.
void TImpressaoCheques::Button1Click(TObject*)
{
    const QByteArray mensagem = ToDriverText(Edit5->Text());
    const QByteArray data = ToDriverText(MaskEdit1->Text());
    const QByteArray cidade = ToDriverText(Edit4->Text());
    const QByteArray favorecido = ToDriverText(Edit3->Text());
    const QByteArray valor = ToDriverText(Edit2->Text());
    const QByteArray banco = ToDriverText(Edit1->Text());
    const int32_t retorno = Tarvonix_FI_ImprimeCheque(banco.constData(), valor.constData(), favorecido.constData(),
                                                      cidade.constData(), data.constData(), mensagem.constData());
    Resultado->MostraResultado(retorno, "Impressão de Cheques", "", "");
}

void TImpressaoCheques::Button2Click(TObject*)
{
    Close();
}
