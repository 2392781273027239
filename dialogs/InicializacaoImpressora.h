// The value input dialog: one field that programs the currency symbol, the
// spacing between lines or the lines between coupons, as its caption says.
#pragma once

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include "ui_InicializacaoImpressora.h"

class TInicializacao : public TForm, public Ui::TInicializacao {
    Q_OBJECT

public:
    TInicializacao();

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};

extern TInicializacao* Inicializacao;
