#include "IncluiCidadeFavorecido.h"

#include "app/MostraResultado.h"
#include "driver/Ondrixal.h"
#include "gui/DriverText.h"
#include "gui/Events.h"

TInclusaoCidadeFavorecido* InclusaoCidadeFavorecido = nullptr;

TInclusaoCidadeFavorecido::TInclusaoCidadeFavorecido()
{
    setupUi(this);
    OnClick(Button1, this, &TInclusaoCidadeFavorecido::Button1Click);
    OnClick(Button2, this, &TInclusaoCidadeFavorecido::Button2Click);
}

// Reported under a title of its own, not the caption; closes once recorded.
void TInclusaoCidadeFavorecido::Button1Click(TObject*)
{
    const QByteArray favorecido = ToDriverText(Edit2->Text());
    const QByteArray cidade = ToDriverText(Edit1->Text());
    const int32_t retorno = Tarvonix_FI_IncluiCidadeFavorecido(cidade.constData(), favorecido.constData());
    Resultado->MostraResultado(retorno, "Inclusão da Cidade e Favorecido", "", "");
    if (retorno == 1)
        Close();
}

void TInclusaoCidadeFavorecido::Button2Click(TObject*)
{
    Close();
}
