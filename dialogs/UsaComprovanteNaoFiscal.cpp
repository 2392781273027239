#include "UsaComprovanteNaoFiscal.h"

#include "app/MostraResultado.h"
#include "driver/Ondrixal.h"
#include "gui/DriverText.h"
#include "gui/Events.h"

TUsaCompNaoFiscal* UsaCompNaoFiscal = nullptr;

TUsaCompNaoFiscal::TUsaCompNaoFiscal()
{
    setupUi(this);
    OnClick(Button1, this, &TUsaCompNaoFiscal::Button1Click);
    OnClick(Button2, this, &TUsaCompNaoFiscal::Button2Click);
}

// Prints the text into the open voucher. It is reported as the printing, not
// under the dialog's caption, and the dialog stays open for the next text.
void TUsaCompNaoFiscal::Button1Click(TObject*)
{
    const QByteArray texto = ToDriverText(Edit1->Text());
    const int32_t retorno = Tarvonix_FI_UsaComprovanteNaoFiscalVinculado(texto.constData());
    Resultado->MostraResultado(retorno, "Impressão do Comprovante não Fiscal Vinculado", "", "");
}

void TUsaCompNaoFiscal::Button2Click(TObject*)
{
    Close();
}
