// Gives the driver the unit of measure, of up to two characters, for the
// item being sold.
#pragma once

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include "ui_UnidadeMedida.h"

class TUtilizacaoUnidadeMedida : public TForm, public Ui::TUtilizacaoUnidadeMedida {
    Q_OBJECT

public:
    TUtilizacaoUnidadeMedida();

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};

extern TUtilizacaoUnidadeMedida* UtilizacaoUnidadeMedida;
