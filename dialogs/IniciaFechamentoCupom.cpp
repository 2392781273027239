#include "IniciaFechamentoCupom.h"

#include "OneCharText.h"
#include "app/MostraResultado.h"
#include "driver/Ondrixal.h"
#include "gui/DriverText.h"
#include "gui/Events.h"

TInicioFechamentoCupom* InicioFechamentoCupom = nullptr;

TInicioFechamentoCupom::TInicioFechamentoCupom()
{
    setupUi(this);
    OnClick(Button1, this, &TInicioFechamentoCupom::Button1Click);
    OnClick(Button2, this, &TInicioFechamentoCupom::Button2Click);
}

// Closes once the driver has executed the step; a failed step stays open for
// correction.
void TInicioFechamentoCupom::Button1Click(TObject*)
{
    const OneCharText acrescimoDesconto(RadioButton1->Checked(), 'A', 'D');
    const OneCharText tipo(RadioButton3->Checked(), '$', '%');

    const int32_t retorno = Tarvonix_FI_IniciaFechamentoCupom(acrescimoDesconto.Text(), tipo.Text(),
                                                              ToDriverText(Edit1->Text()).constData());

    Resultado->MostraResultado(retorno, "Inicia o Fechamento do Cupom", "", "");
    if (retorno == 1)
        Close();
}

void TInicioFechamentoCupom::Button2Click(TObject*)
{
    Close();
}
