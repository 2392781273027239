// The table sale registration dialog: registers an item sold to a table, or
// cancels one, as the caption that its menu command wrote says.
#pragma once

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include "ui_RegistraVenda.h"

class TRegistroVenda : public TForm, public Ui::TRegistroVenda {
    Q_OBJECT

public:
    TRegistroVenda();

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};

extern TRegistroVenda* RegistroVenda;
