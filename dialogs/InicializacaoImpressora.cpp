#include "InicializacaoImpressora.h"

#include "dialogs/CaptionDispatch.h"

#include "app/MostraResultado.h"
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
    const int32_t retorno =
        RunByCaption(Caption(),
                     {
                         {"Alteração do Símbolo da Moeda",
                          [this] { return Tarvonix_FI_AlteraSimboloMoeda(ToDriverText(Edit1->Text()).constData()); }},
                         {"Programação de Linhas Entre Cupons",
                          [this] { return Tarvonix_FI_LinhasEntreCupons(StrToInt(Edit1->Text())); }},
                         {"Programação de Espaço Entre Linhas",
                          [this] { return Tarvonix_FI_EspacoEntreLinhas(StrToInt(Edit1->Text())); }},
                     });

    Resultado->MostraResultado(retorno, Caption(), "", "");
    if (retorno == 1)
        Close();
}

void TInicializacao::Button2Click(TObject*)
{
    Close();
}
