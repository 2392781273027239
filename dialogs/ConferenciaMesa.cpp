#include "ConferenciaMesa.h"

#include "OneCharText.h"
#include "app/MostraResultado.h"
#include "driver/Ondrixal.h"
#include "gui/DriverText.h"
#include "gui/Events.h"

TConferenciaMesas* ConferenciaMesas = nullptr;

TConferenciaMesas::TConferenciaMesas()
{
    setupUi(this);
    OnClick(Button1, this, &TConferenciaMesas::Button1Click);
    OnClick(Button2, this, &TConferenciaMesas::Button2Click);
}

// Stays open whatever the outcome, so that the check can be printed again.
void TConferenciaMesas::Button1Click(TObject*)
{
    const OneCharText acrescimoDesconto(RadioButton1->Checked(), 'A', 'D');
    const OneCharText tipoAcrescimoDesconto(RadioButton3->Checked(), '$', '%');

    const int32_t retorno =
        Tarvonix_FIR_ConferenciaMesa(ToDriverText(Edit1->Text()).constData(), acrescimoDesconto.Text(),
                                     tipoAcrescimoDesconto.Text(), ToDriverText(Edit2->Text()).constData());

    Resultado->MostraResultado(retorno, "Conferência de Mesa", "", "");
}

void TConferenciaMesas::Button2Click(TObject*)
{
    Close();
}
