#include "TransferenciaItem.h"

#include "OneCharText.h"
#include "app/MostraResultado.h"
#include "driver/Ondrixal.h"
#include "gui/DriverText.h"
#include "gui/Events.h"

TTransferenciaItens* TransferenciaItens = nullptr;

TTransferenciaItens::TTransferenciaItens()
{
    setupUi(this);
    OnClick(Button1, this, &TTransferenciaItens::Button1Click);
    OnClick(Button2, this, &TTransferenciaItens::Button2Click);
}

// The origin table goes first and the destination table last, after the
// increase or discount. Stays open, so that items can be moved in a row.
void TTransferenciaItens::Button1Click(TObject*)
{
    const OneCharText acrescimoDesconto(RadioButton1->Checked(), 'A', 'D');

    const int32_t retorno = Tarvonix_FIR_TransferenciaItem(
        ToDriverText(Edit1->Text()).constData(), ToDriverText(Edit3->Text()).constData(),
        ToDriverText(Edit4->Text()).constData(), ToDriverText(Edit5->Text()).constData(),
        ToDriverText(Edit6->Text()).constData(), ToDriverText(Edit7->Text()).constData(), acrescimoDesconto.Text(),
        ToDriverText(Edit8->Text()).constData(), ToDriverText(Edit2->Text()).constData());

    Resultado->MostraResultado(retorno, "Transferência de Itens", "", "");
}

void TTransferenciaItens::Button2Click(TObject*)
{
    Close();
}
