#include "UnidadeMedida.h"

#include "app/MostraResultado.h"
#include "driver/Ondrixal.h"
#include "gui/DriverText.h"
#include "gui/Events.h"

TUtilizacaoUnidadeMedida* UtilizacaoUnidadeMedida = nullptr;

TUtilizacaoUnidadeMedida::TUtilizacaoUnidadeMedida()
{
    setupUi(this);
    OnClick(Button1, this, &TUtilizacaoUnidadeMedida::Button1Click);
    OnClick(Button2, this, &TUtilizacaoUnidadeMedida::Button2Click);
}

void TUtilizacaoUnidadeMedida::Button1Click(TObject*)
{
    const int32_t retorno = Tarvonix_FI_UsaUnidadeMedida(ToDriverText(Edit1->Text()).constData());
    Resultado->MostraResultado(retorno, "Utilização da Unidade de Medida", "", "");
    if (retorno == 1)
        Close();
}

void TUtilizacaoUnidadeMedida::Button2Click(TObject*)
{
    Close();
}
