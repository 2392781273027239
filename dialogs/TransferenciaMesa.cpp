#include "TransferenciaMesa.h"

#include "app/MostraResultado.h"
#include "driver/Ondrixal.h"
#include "gui/DriverText.h"
#include "gui/Events.h"

TTransferenciaMesas* TransferenciaMesas = nullptr;

TTransferenciaMesas::TTransferenciaMesas()
{
    setupUi(this);
    OnClick(Button1, this, &TTransferenciaMesas::Button1Click);
    OnClick(Button2, this, &TTransferenciaMesas::Button2Click);
}

// Stays open whatever the outcome; the driver alone judges the two tables.
void TTransferenciaMesas::Button1Click(TObject*)
{
    const int32_t retorno = Tarvonix_FIR_TransferenciaMesa(ToDriverText(Edit1->Text()).constData(),
                                                           ToDriverText(Edit2->Text()).constData());
    Resultado->MostraResultado(retorno, "Transferência de Mesas", "", "");
}

void TTransferenciaMesas::Button2Click(TObject*)
{
    Close();
}
