// The item transfer dialog: moves an item registered to one table to another.
#pragma once

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include "ui_TransferenciaItem.h"

class TTransferenciaItens : public TForm, public Ui::TTransferenciaItens {
    Q_OBJECT

public:
    TTransferenciaItens();

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};

extern TTransferenciaItens* TransferenciaItens;
