// The currency name dialog: programs the currency's name in the singular or
// in the plural, as its caption says.
#pragma once

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include "ui_ProgramacaoMoeda.h"

class TProgramacaoMoedas : public TForm, public Ui::TProgramacaoMoedas {
    Q_OBJECT

public:
    TProgramacaoMoedas();

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};

extern TProgramacaoMoedas* ProgramacaoMoedas;
