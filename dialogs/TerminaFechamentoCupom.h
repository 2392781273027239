// The last step of closing a coupon: the promotional message. Opened from
// two menus.
#pragma once

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include "ui_TerminaFechamentoCupom.h"

class TTerminaFechamento : public TForm, public Ui::TTerminaFechamento {
    Q_OBJECT

public:
    TTerminaFechamento();

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};

extern TTerminaFechamento* TerminaFechamento;
