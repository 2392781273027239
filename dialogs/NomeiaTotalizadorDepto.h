// The naming dialog: names a department, or a totaliser not subject to
// ICMS, as its caption says; the index is kept from one naming to the next.
#pragma once

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include "ui_NomeiaTotalizadorDepto.h"

class TNomeiaTotDepto : public TForm, public Ui::TNomeiaTotDepto {
    Q_OBJECT

public:
    TNomeiaTotDepto();

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};

extern TNomeiaTotDepto* NomeiaTotDepto;
