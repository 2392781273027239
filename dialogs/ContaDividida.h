// The split account closing dialog: ends a table's coupon, divided among
// several customers.
#pragma once

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include "ui_ContaDividida.h"

class TFechamentoContaDividida : public TForm, public Ui::TFechamentoContaDividida {
    Q_OBJECT

public:
    TFechamentoContaDividida();

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};

extern TFechamentoContaDividida* FechamentoContaDividida;
