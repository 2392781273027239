#include "RelatorioMesaAberta.h"

#include "app/MostraResultado.h"
#include "driver/Ondrixal.h"
#include "gui/Events.h"

TRelatorioMesasAbertas* RelatorioMesasAbertas = nullptr;

TRelatorioMesasAbertas::TRelatorioMesasAbertas()
{
    setupUi(this);
    OnClick(Button1, this, &TRelatorioMesasAbertas::Button1Click);
    OnClick(Button2, this, &TRelatorioMesasAbertas::Button2Click);
}

void TRelatorioMesasAbertas::Button1Click(TObject*)
{
    const int16_t tipo = RadioButton1->Checked() ? 0 : 1; // 0 "Parcial", 1 "Completo"
    const int32_t retorno = Tarvonix_FIR_RelatorioMesasAbertas(tipo);
    Resultado->MostraResultado(retorno, "Relatório de Mesas Abertas", "", "");
    if (retorno == 1)
        Close();
}

void TRelatorioMesasAbertas::Button2Click(TObject*)
{
    Close();
}
