// The tax rate dialog: programs one rate of ICMS or of ISS.
#pragma once

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include "ui_ProgramacaoAliquotas.h"

class TProgAliquotas : public TForm, public Ui::TProgAliquotas {
    Q_OBJECT

public:
    TProgAliquotas();

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};

extern TProgAliquotas* ProgAliquotas;
