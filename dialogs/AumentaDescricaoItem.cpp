#include "AumentaDescricaoItem.h"

#include "app/MostraResultado.h"
#include "driver/Ondrixal.h"
#include "gui/DriverText.h"
#include "gui/Events.h"

TAumentaDescItem* AumentaDescItem = nullptr;

TAumentaDescItem::TAumentaDescItem()
{
    setupUi(this);
    OnClick(Button1, this, &TAumentaDescItem::Button1Click);
    OnClick(Button2, this, &TAumentaDescItem::Button2Click);
}

// The description goes whole, its lines separated by CR LF.
void TAumentaDescItem::Button1Click(TObject*)
{
    const int32_t retorno = Tarvonix_FI_AumentaDescricaoItem(ToDriverText(Memo1->Text()).constData());
    Resultado->MostraResultado(retorno, "Aumentando a Descrição do Item", "", "");
    if (retorno == 1)
        Close();
}

void TAumentaDescItem::Button2Click(TObject*)
{
    Close();
}
