// The summarised coupon closing dialog: closes a coupon in one step, with one
// payment form and a promotional message.
#pragma once

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include "ui_FechaCupomResumido.h"

class TFechaCupomResumido1 : public TForm, public Ui::TFechaCupomResumido1 {
    Q_OBJECT

public:
    TFechaCupomResumido1();

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};

extern TFechaCupomResumido1* FechaCupomResumido1;
