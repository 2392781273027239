#include "ProgramacaoMoeda.h"

#include "app/MostraResultado.h"
#include "driver/Ondrixal.h"
#include "gui/DriverText.h"
#include "gui/Events.h"

TProgramacaoMoedas* ProgramacaoMoedas = nullptr;

TProgramacaoMoedas::TProgramacaoMoedas()
{
    setupUi(this);
    OnClick(Button1, this, &TProgramacaoMoedas::Button1Click);
    OnClick(Button2, this, &TProgramacaoMoedas::Button2Click);
}

// The singular's caption programs the singular; any other caption the plural.
void TProgramacaoMoedas::Button1Click(TObject*)
{
    const auto programa = Caption() == "Programação da Moeda no Singular" ? Tarvonix_FI_ProgramaMoedaSingular
                                                                          : Tarvonix_FI_ProgramaMoedaPlural;
    const int32_t retorno = programa(ToDriverText(Edit1->Text()).constData());

    Resultado->MostraResultado(retorno, Caption(), "", "");
    if (retorno == 1)
        Close();
}

void TProgramacaoMoedas::Button2Click(TObject*)
{
    Close();
}
