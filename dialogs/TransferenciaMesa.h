// The table transfer dialog: moves everything of one table to another.
#pragma once

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include "ui_TransferenciaMesa.h"

class TTransferenciaMesas : public TForm, public Ui::TTransferenciaMesas {
    Q_OBJECT

public:
    TTransferenciaMesas();

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};

extern TTransferenciaMesas* TransferenciaMesas;
