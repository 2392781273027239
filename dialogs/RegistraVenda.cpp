#include "RegistraVenda.h"

#include "CaptionDispatch.h"
#include "OneCharText.h"
#include "app/MostraResultado.h"
#include "driver/Ondrixal.h"
#include "gui/DriverText.h"
#include "gui/Events.h"

TRegistroVenda* RegistroVenda = nullptr;

TRegistroVenda::TRegistroVenda()
{
    setupUi(this);
    OnClick(Button1, this, &TRegistroVenda::Button1Click);
    OnClick(Button2, this, &TRegistroVenda::Button2Click);
}

// Stays open after every call, so that items can be registered in a row.
void TRegistroVenda::Button1Click(TObject*)
{
    const OneCharText acrescimoDesconto(RadioButton1->Checked(), 'A', 'D');

    // Registering and cancelling take the same item; the caption picks which.
    using OperacaoVenda = int32_t (*)(const char*, const char*, const char*, const char*, const char*, const char*,
                                      const char*, const char*);
    const auto comOItem = [&](OperacaoVenda operacao) {
        return operacao(ToDriverText(Edit1->Text()).constData(), ToDriverText(Edit2->Text()).constData(),
                        ToDriverText(Edit3->Text()).constData(), ToDriverText(Edit4->Text()).constData(),
                        ToDriverText(Edit5->Text()).constData(), ToDriverText(Edit6->Text()).constData(),
                        acrescimoDesconto.Text(), ToDriverText(Edit7->Text()).constData());
    };
    const int32_t retorno =
        RunByCaption(Caption(),
                     {
                         {"Registro de Venda", [&] { return comOItem(Tarvonix_FIR_RegistraVenda); }},
                         {"Cancelamento de Venda", [&] { return comOItem(Tarvonix_FIR_CancelaVenda); }},
                     });

    Resultado->MostraResultado(retorno, Caption(), "", "");
}

void TRegistroVenda::Button2Click(TObject*)
{
    Close();
}
