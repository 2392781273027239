#include "EfetuaFormaPagamento.h"

#include "app/MostraResultado.h"
#include "driver/Ondrixal.h"
#include "gui/DriverText.h"
#include "gui/Events.h"

TEfetuaFormaPagto* EfetuaFormaPagto = nullptr;

TEfetuaFormaPagto::TEfetuaFormaPagto()
{
    setupUi(this);
    OnClick(BitBtn1, this, &TEfetuaFormaPagto::BitBtn1Click);
    OnClick(BitBtn2, this, &TEfetuaFormaPagto::BitBtn2Click);
}

// Here the first button closes and the second does the work, the reverse of the Button1 and
// Button2 pairs in the sibling dialogs.
void TEfetuaFormaPagto::BitBtn1Click(TObject*)
{
    Close();
}

void TEfetuaFormaPagto::BitBtn2Click(TObject*)
{
    const int32_t retorno = Tarvonix_FI_EfetuaFormaPagamento(ToDriverText(Edit1->Text()).constData(),
                                                             ToDriverText(Edit2->Text()).constData());
    Resultado->MostraResultado(retorno, "Efetua Forma de Pagamento", "", "");
}
