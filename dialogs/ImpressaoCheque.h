// The cheque printing dialog: prints one cheque, and stays open for the next.
#pragma once

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include "ui_ImpressaoCheque.h"

class TImpressaoCheques : public TForm, public Ui::TImpressaoCheques {
    Q_OBJECT

public:
    TImpressaoCheques();

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};

extern TImpressaoCheques* ImpressaoCheques;
