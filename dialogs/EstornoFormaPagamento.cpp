#include "EstornoFormaPagamento.h"

#include "app/MostraResultado.h"
#include "driver/Ondrixal.h"
#include "gui/DriverText.h"
#include "gui/Events.h"

TEstornoFormaPagto* EstornoFormaPagto = nullptr;

TEstornoFormaPagto::TEstornoFormaPagto()
{
    setupUi(this);
    OnClick(Button1, this, &TEstornoFormaPagto::Button1Click);
    OnClick(Button2, this, &TEstornoFormaPagto::Button2Click);
}

// Reverses the amount from the first method and adds it to the second.
void TEstornoFormaPagto::Button1Click(TObject*)
{
    const int32_t retorno = Tarvonix_FI_EstornoFormasPagamento(ToDriverText(Edit1->Text()).constData(),
                                                               ToDriverText(Edit2->Text()).constData(),
                                                               ToDriverText(Edit3->Text()).constData());
    Resultado->MostraResultado(retorno, "Estorno de Formas de Pagamento", "", "");
}

void TEstornoFormaPagto::Button2Click(TObject*)
{
    Close();
}
