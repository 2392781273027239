#include "VendeItem.h"

#include "OneCharText.h"
#include "app/MostraResultado.h"
#include "driver/Ondrixal.h"
#include "gui/DriverText.h"
#include "gui/Events.h"

TVendaItem* VendaItem = nullptr;

TVendaItem::TVendaItem()
{
    setupUi(this);
    OnClick(BitBtn1, this, &TVendaItem::BitBtn1Click);
    OnClick(BitBtn2, this, &TVendaItem::BitBtn2Click);
}

void TVendaItem::BitBtn1Click(TObject*)
{
    Close();
}

// Sells the item as the fields stand; the texts go untouched, commas included.
void TVendaItem::BitBtn2Click(TObject*)
{
    const OneCharText tipoQuantidade(RadioButton1->Checked(), 'I', 'F');
    const int16_t casasDecimais = RadioButton3->Checked() ? 2 : 3;
    const OneCharText tipoDesconto(RadioButton5->Checked(), '$', '%');

    const int32_t retorno = Tarvonix_FI_VendeItem(
        ToDriverText(Edit1->Text()).constData(), ToDriverText(Edit2->Text()).constData(),
        ToDriverText(Edit3->Text()).constData(), tipoQuantidade.Text(), ToDriverText(Edit4->Text()).constData(),
        casasDecimais, ToDriverText(Edit5->Text()).constData(), tipoDesconto.Text(),
        ToDriverText(Edit6->Text()).constData());

    Resultado->MostraResultado(retorno, "Abertura do Cupom Fiscal", "", "");
}
