#include "VendeItemDepto.h"

#include "app/MostraResultado.h"
#include "driver/Ondrixal.h"
#include "gui/DriverText.h"
#include "gui/Events.h"

#include <algorithm>

TVendaItemDepto* VendaItemDepto = nullptr;

namespace {

// The increase and the discount each go in a buffer of 13 characters and the
// terminator, as the driver takes them.
struct ValorAcrescimoDesconto {
    char texto[14] = {};
};

// Typing stops at the field's 13 characters; a longer text set in the field
// is cut to the buffer, never written past it.
ValorAcrescimoDesconto valorAcrescimoDesconto(const QByteArray& valor)
{
    ValorAcrescimoDesconto buffer;
    const auto tamanho = std::min<std::size_t>(valor.size(), sizeof(buffer.texto) - 1);
    std::copy_n(valor.constData(), tamanho, buffer.texto);
    return buffer;
}

} // namespace

TVendaItemDepto::TVendaItemDepto()
{
    setupUi(this);
    OnClick(Button1, this, &TVendaItemDepto::Button1Click);
    OnClick(Button2, this, &TVendaItemDepto::Button2Click);
}

// Sells the item; the amount goes as the increase or as the discount, and the
// other of the two is "0". The unit value goes before the quantity.
void TVendaItemDepto::Button1Click(TObject*)
{
    const ValorAcrescimoDesconto valor = valorAcrescimoDesconto(ToDriverText(Edit8->Text()));
    const ValorAcrescimoDesconto zero = valorAcrescimoDesconto("0");
    const bool acrescimo = RadioButton1->Checked();

    const int32_t retorno = Tarvonix_FI_VendeItemDepartamento(
        ToDriverText(Edit1->Text()).constData(), ToDriverText(Edit2->Text()).constData(),
        ToDriverText(Edit3->Text()).constData(), ToDriverText(Edit5->Text()).constData(),
        ToDriverText(Edit4->Text()).constData(), acrescimo ? valor.texto : zero.texto,
        acrescimo ? zero.texto : valor.texto, ToDriverText(Edit6->Text()).constData(),
        ToDriverText(Edit7->Text()).constData());

    Resultado->MostraResultado(retorno, "Venda de Item com Departamento", "", "");
}

void TVendaItemDepto::Button2Click(TObject*)
{
    Close();
}
