// The city and payee dialog: records the cheques' city and payee in the
// driver's settings.
#pragma once

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include "ui_IncluiCidadeFavorecido.h"

class TInclusaoCidadeFavorecido : public TForm, public Ui::TInclusaoCidadeFavorecido {
    Q_OBJECT

public:
    TInclusaoCidadeFavorecido();

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};

extern TInclusaoCidadeFavorecido* InclusaoCidadeFavorecido;
