#include "LeituraRegVendaSerial.h"

#include "app/MostraResultado.h"
#include "driver/Ondrixal.h"
#include "gui/DriverText.h"
#include "gui/Events.h"

TRegistroVendaSerial* RegistroVendaSerial = nullptr;

TRegistroVendaSerial::TRegistroVendaSerial()
{
    setupUi(this);
    OnClick(Button1, this, &TRegistroVendaSerial::Button1Click);
    OnClick(Button2, this, &TRegistroVendaSerial::Button2Click);
}

void TRegistroVendaSerial::Button1Click(TObject*)
{
    const int32_t retorno = Tarvonix_FIR_RegistroVendaSerial(ToDriverText(Edit1->Text()).constData());
    Resultado->MostraResultado(retorno, "Leitura dos Registros de Venda pela Serial", "", "");
    if (retorno == 1)
        Close();
}

void TRegistroVendaSerial::Button2Click(TObject*)
{
    Close();
}
