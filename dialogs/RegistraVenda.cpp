#include "RegistraVenda.h"

#include "OneCharText.h"
#include "app/Principal.h"
#include "driver/Ondrixal.h"
#include "gui/DriverText.h"
#include "gui/Events.h"

TRegistroVenda* RegistroVenda = nullptr;

namespace {

using OperacaoVenda = int32_t (*)(const char*, const char*, const char*, const char*, const char*,
                                  const char*, const char*, const char*);

// Registering and cancelling take the same item; the caption picks which.
OperacaoVenda operacaoDaLegenda(const QString& caption)
{
    if (caption == "Registro de Venda")
        return Tarvonix_FIR_RegistraVenda;
    if (caption == "Cancelamento de Venda")
        return Tarvonix_FIR_CancelaVenda;
    return nullptr;
}

} // namespace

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

    int32_t retorno = 0;
    if (const OperacaoVenda operacao = operacaoDaLegenda(Caption()))
        retorno = operacao(ToDriverText(Edit1->Text()).constData(), ToDriverText(Edit2->Text()).constData(),
                           ToDriverText(Edit3->Text()).constData(), ToDriverText(Edit4->Text()).constData(),
                           ToDriverText(Edit5->Text()).constData(), ToDriverText(Edit6->Text()).constData(),
                           acrescimoDesconto.Text(), ToDriverText(Edit7->Text()).constData());

    Principal->MostraResultado(retorno, Caption(), "", "");
}

void TRegistroVenda::Button2Click(TObject*)
{
    Close();
}
