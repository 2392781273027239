#include "ProgramacaoAliquotas.h"

#include "app/MostraResultado.h"
#include "driver/Ondrixal.h"
#include "gui/DriverText.h"
#include "gui/Events.h"

TProgAliquotas* ProgAliquotas = nullptr;

TProgAliquotas::TProgAliquotas()
{
    setupUi(this);
    OnClick(Button1, this, &TProgAliquotas::Button1Click);
    OnClick(Button2, this, &TProgAliquotas::Button2Click);
}

// The rate goes as its four digits without the comma ("1700" for 17,00); the
// kind is 0 for ICMS, 1 for ISS. The dialog stays open for the next rate.
void TProgAliquotas::Button1Click(TObject*)
{
    int32_t tipo = 0;
    if (RadioButton2->Checked())
        tipo = 1;
    const QByteArray aliquota = ToDriverText(MaskEdit1->Text());
    const int32_t retorno = Tarvonix_FI_ProgramaAliquota(aliquota.constData(), tipo);
    Resultado->MostraResultado(retorno, "Programação de Alíquotas", "", "");
}

void TProgAliquotas::Button2Click(TObject*)
{
    Close();
}
