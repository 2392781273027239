#include "AbreComprovanteNaoFiscal.h"

#include "app/MostraResultado.h"
#include "driver/Ondrixal.h"
#include "gui/DriverText.h"
#include "gui/Events.h"

TAbreCompNaoFiscal* AbreCompNaoFiscal = nullptr;

TAbreCompNaoFiscal::TAbreCompNaoFiscal()
{
    setupUi(this);
    OnClick(Button1, this, &TAbreCompNaoFiscal::Button1Click);
    OnClick(Button2, this, &TAbreCompNaoFiscal::Button2Click);
}

// Opens the linked voucher. The driver takes the amount before the coupon
// number, although the form shows the coupon number first. The dialog stays
// open whatever the outcome.
void TAbreCompNaoFiscal::Button1Click(TObject*)
{
    const QByteArray numeroCupom = ToDriverText(Edit2->Text());
    const QByteArray valor = ToDriverText(Edit3->Text());
    const QByteArray formaPagamento = ToDriverText(Edit1->Text());
    const int32_t retorno = Tarvonix_FI_AbreComprovanteNaoFiscalVinculado(formaPagamento.constData(), valor.constData(),
                                                                          numeroCupom.constData());
    Resultado->MostraResultado(retorno, "Abertura do Comprovante não Fiscal Vinculado", "", "");
}

void TAbreCompNaoFiscal::Button2Click(TObject*)
{
    Close();
}
