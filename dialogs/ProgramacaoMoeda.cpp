#include "ProgramacaoMoeda.h"

#include "app/Principal.h"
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
    const QByteArray moeda = ToDriverText(Edit1->Text());
    int32_t retorno = 0;
    if (Caption() == "Programação da Moeda no Singular")
        retorno = Tarvonix_FI_ProgramaMoedaSingular(moeda.constData());
    else
        retorno = Tarvonix_FI_ProgramaMoedaPlural(moeda.constData());

    Principal->MostraResultado(retorno, Caption(), "", "");
    if (retorno == 1)
        Close();
}

void TProgramacaoMoedas::Button2Click(TObject*)
{
    Close();
}
