#include "ForcaImpactoAgulhas.h"

#include "app/MostraResultado.h"
#include "driver/Ondrixal.h"
#include "gui/Events.h"

TForcaImpactoAgulha* ForcaImpactoAgulha = nullptr;

TForcaImpactoAgulha::TForcaImpactoAgulha()
{
    setupUi(this);
    OnClick(Button1, this, &TForcaImpactoAgulha::Button1Click);
    OnClick(Button2, this, &TForcaImpactoAgulha::Button2Click);
}

// The force: 0 weak, 1 medium, 2 strong. The dialog stays open.
void TForcaImpactoAgulha::Button1Click(TObject*)
{
    int32_t forca = 2;
    if (RadioButton1->Checked())
        forca = 0;
    else if (RadioButton2->Checked())
        forca = 1;
    const int32_t retorno = Tarvonix_FI_ForcaImpactoAgulhas(forca);
    Resultado->MostraResultado(retorno, "Força de Impacto das Agulhas", "", "");
}

// Cancelar closes the dialog, as in every other dialog.
void TForcaImpactoAgulha::Button2Click(TObject*)
{
    Close();
}
