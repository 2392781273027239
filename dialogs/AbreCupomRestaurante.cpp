#include "AbreCupomRestaurante.h"

#include "app/MostraResultado.h"
#include "driver/Ondrixal.h"
#include "gui/DriverText.h"
#include "gui/Events.h"

TAberturaCupomRestaurante* AberturaCupomRestaurante = nullptr;

TAberturaCupomRestaurante::TAberturaCupomRestaurante()
{
    setupUi(this);
    OnClick(Button1, this, &TAberturaCupomRestaurante::Button1Click);
    OnClick(Button2, this, &TAberturaCupomRestaurante::Button2Click);
}

void TAberturaCupomRestaurante::Button1Click(TObject*)
{
    const int32_t retorno = Tarvonix_FIR_AbreCupomRestaurante(ToDriverText(Edit1->Text()).constData(),
                                                              ToDriverText(Edit2->Text()).constData());
    Resultado->MostraResultado(retorno, "Abertura do Cupom Fiscal", "", "");
    if (retorno == 1)
        Close();
}

void TAberturaCupomRestaurante::Button2Click(TObject*)
{
    Close();
}
