#include "Sangria.h"

#include "app/MostraResultado.h"
#include "driver/Ondrixal.h"
#include "gui/DriverText.h"
#include "gui/Events.h"

TSangrias* Sangrias = nullptr;

TSangrias::TSangrias()
{
    // Must come first: setupUi creates the buttons that the two OnClick calls connect.
    setupUi(this);
    OnClick(Button1, this, &TSangrias::Button1Click);
    OnClick(Button2, this, &TSangrias::Button2Click);
}

// Registers the withdrawal; the dialog stays open whatever the outcome.
void TSangrias::Button1Click(TObject*)
{
    const QByteArray valor = ToDriverText(Edit1->Text());
    const int32_t retorno = Tarvonix_FI_Sangria(valor.constData());
    Resultado->MostraResultado(retorno, "Sangria", "", "");
}

void TSangrias::Button2Click(TObject*)
{
    Close();
}
