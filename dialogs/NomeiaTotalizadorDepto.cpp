#include "NomeiaTotalizadorDepto.h"

#include "app/MostraResultado.h"
#include "dialogs/CaptionDispatch.h"
#include "driver/Ondrixal.h"
#include "gui/DriverText.h"
#include "gui/Events.h"

TNomeiaTotDepto* NomeiaTotDepto = nullptr;

TNomeiaTotDepto::TNomeiaTotDepto()
{
    setupUi(this);
    OnClick(Button1, this, &TNomeiaTotDepto::Button1Click);
    OnClick(Button2, this, &TNomeiaTotDepto::Button2Click);
}

// The caption, set by the menu command, chooses the register to name. The
// dialog stays open for the next register.
void TNomeiaTotDepto::Button1Click(TObject*)
{
    // The name is read before the index is converted.
    const auto nomeia = [this](int32_t (*nomeiaRegistro)(int32_t indice, const char* nome)) {
        const QByteArray nome = ToDriverText(Edit2->Text());
        return nomeiaRegistro(StrToInt(Edit1->Text()), nome.constData());
    };
    const int32_t retorno =
        RunByCaption(Caption(),
                     {
                         {"Nomeia Departamento", [&] { return nomeia(Tarvonix_FI_NomeiaDepartamento); }},
                         {"Nomeia Totalizador não Sujeito ao ICMS",
                          [&] { return nomeia(Tarvonix_FI_NomeiaTotalizadorNaoSujeitoIcms); }},
                     });

    Resultado->MostraResultado(retorno, Caption(), "", "");
}

void TNomeiaTotDepto::Button2Click(TObject*)
{
    Close();
}
