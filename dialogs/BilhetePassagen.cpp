#include "BilhetePassagen.h"

#include "OneCharText.h"
#include "app/MostraResultado.h"
#include "driver/Ondrixal.h"
#include "gui/DriverText.h"
#include "gui/Events.h"

TAbreBilhetePassagem* AbreBilhetePassagem = nullptr;

TAbreBilhetePassagem::TAbreBilhetePassagem()
{
    setupUi(this);
    OnClick(Button1, this, &TAbreBilhetePassagem::Button1Click);
    OnClick(Button2, this, &TAbreBilhetePassagem::Button2Click);
}

// The date and time go as their digits, without separators; the seat and the
// platform come after them, though they stand on the row below.
void TAbreBilhetePassagem::Button1Click(TObject*)
{
    const OneCharText imprimeValorFinal(CheckBox1->Checked(), '1', '0');
    const OneCharText imprimeEnfatizado(CheckBox2->Checked(), '1', '0');

    const int32_t retorno = Tarvonix_FI_AbreBilhetePassagem(
        imprimeValorFinal.Text(), imprimeEnfatizado.Text(), ToDriverText(Edit1->Text()).constData(),
        ToDriverText(Edit2->Text()).constData(), ToDriverText(Edit3->Text()).constData(),
        ToDriverText(Edit4->Text()).constData(), ToDriverText(Edit5->Text()).constData(),
        ToDriverText(Edit6->Text()).constData(), ToDriverText(MaskEdit1->Text()).constData(),
        ToDriverText(MaskEdit2->Text()).constData(), ToDriverText(Edit7->Text()).constData(),
        ToDriverText(Edit8->Text()).constData());

    Resultado->MostraResultado(retorno, "Abertura do Bilhete de Passagem", "", "");
}

void TAbreBilhetePassagem::Button2Click(TObject*)
{
    Close();
}
