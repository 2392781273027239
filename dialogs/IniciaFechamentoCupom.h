// The first step of closing a coupon: an increase or a discount on its
// total, as an amount or a percentage. Opened from two menus.
#pragma once

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include "ui_IniciaFechamentoCupom.h"

class TInicioFechamentoCupom : public TForm, public Ui::TInicioFechamentoCupom {
    Q_OBJECT

public:
    TInicioFechamentoCupom();

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};

extern TInicioFechamentoCupom* InicioFechamentoCupom;
