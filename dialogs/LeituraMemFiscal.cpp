#include "LeituraMemFiscal.h"

#include "CaptionDispatch.h"

#include "app/MostraResultado.h"
#include "driver/Ondrixal.h"
#include "gui/DriverText.h"
#include "gui/Events.h"

TLeituraMemoriaFiscal* LeituraMemoriaFiscal = nullptr;

namespace {

using Leitura = int32_t (*)(const char* inicio, const char* fim);

// Starts a reading over the range from `inicio` to `fim`, both as the fields
// give them: the dates without their slashes, the reductions as typed.
int32_t le(Leitura leitura, const QString& inicio, const QString& fim)
{
    return leitura(ToDriverText(inicio).constData(), ToDriverText(fim).constData());
}

} // namespace

TLeituraMemoriaFiscal::TLeituraMemoriaFiscal()
{
    setupUi(this);
    OnClick(Button1, this, &TLeituraMemoriaFiscal::Button1Click);
    OnClick(Button2, this, &TLeituraMemoriaFiscal::Button2Click);
}

// The caption, written by the menu command, chooses the reading, and the
// reading takes the pair of fields that belongs to it, shown or not. An
// unknown caption starts nothing and is reported with return code 0. The
// dialog stays open for the next reading.
void TLeituraMemoriaFiscal::Button1Click(TObject*)
{
    const int32_t retorno = RunByCaption(
        Caption(),
        {
            {"Leitura da Memória Fiscal por Data",
             [this] { return le(Tarvonix_FI_LeituraMemoriaFiscalData, MaskEdit1->Text(), MaskEdit2->Text()); }},
            {"Leitura da Memória Fiscal por Data pela Serial",
             [this] { return le(Tarvonix_FI_LeituraMemoriaFiscalSerialData, MaskEdit1->Text(), MaskEdit2->Text()); }},
            {"Leitura da Memória Fiscal por Redução",
             [this] { return le(Tarvonix_FI_LeituraMemoriaFiscalReducao, Edit1->Text(), Edit2->Text()); }},
            // The driver has no serial reading by reduction: the plain one serves.
            {"Leitura da Memória Fiscal por Redução pela Serial",
             [this] { return le(Tarvonix_FI_LeituraMemoriaFiscalReducao, Edit1->Text(), Edit2->Text()); }},
        });

    Resultado->MostraResultado(retorno, Caption(), "", "");
}

void TLeituraMemoriaFiscal::Button2Click(TObject*)
{
    Close();
}
