// Moves an amount from one payment method to another, and stays open.
#pragma once

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include "ui_EstornoFormaPagamento.h"

class TEstornoFormaPagto : public TForm, public Ui::TEstornoFormaPagto {
    Q_OBJECT

public:
    TEstornoFormaPagto();

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};

extern TEstornoFormaPagto* EstornoFormaPagto;
