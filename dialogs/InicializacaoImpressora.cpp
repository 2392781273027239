#include "InicializacaoImpressora.h"

#include "app/Principal.h"
#include "driver/Ondrixal.h"
#include "gui/DriverText.h"
#include "gui/Events.h"

TInicializacao* Inicializacao = nullptr;

TInicializacao::TInicializacao()
{
    setupUi(this);
    OnClick(Button1, this, &TInicializacao::Button1Click);
    OnClick(Button2, this, &TInicializacao::Button2Click);
}

// The caption, set by the menu command, chooses the setting to program.
void TInicializacao::Button1Click(TObject*)
{
    int32_t retorno = 0;
    if (Caption() == "Alteração do Símbolo da Moeda")
        retorno = Tarvonix_FI_AlteraSimboloMoeda(ToDriverText(Edit1->Text()).constData());
    else if (Caption() == "Programação de Linhas Entre Cupons")
        retorno = Tarvonix_FI_LinhasEntreCupons(StrToInt(Edit1->Text()));
    else if (Caption() == "Programação de Espaço Entre Linhas")
        retorno = Tarvonix_FI_EspacoEntreLinhas(StrToInt(Edit1->Text()));

    Principal->MostraResultado(retorno, Caption(), "", "");
    if (retorno == 1)
        Close();
}

void TInicializacao::Button2Click(TObject*)
{
    Close();
}
