// Opens a passenger ticket with the journey's data, and stays open.
#pragma once

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include "ui_BilhetePassagen.h"

class TAbreBilhetePassagem : public TForm, public Ui::TAbreBilhetePassagem {
    Q_OBJECT

public:
    TAbreBilhetePassagem();

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};

extern TAbreBilhetePassagem* AbreBilhetePassagem;
