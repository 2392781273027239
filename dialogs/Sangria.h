// The cash withdrawal dialog: the amount taken out of the till.
#pragma once

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include "ui_Sangria.h"

class TSangrias : public TForm, public Ui::TSangrias {
    Q_OBJECT

public:
    TSangrias();

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};

extern TSangrias* Sangrias;
