// The cash supply dialog: the amount put into the till, in a payment form.
#pragma once

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include "ui_Suprimento.h"

class TSuprimentos : public TForm, public Ui::TSuprimentos {
    Q_OBJECT

public:
    TSuprimentos();

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};

extern TSuprimentos* Suprimentos;
