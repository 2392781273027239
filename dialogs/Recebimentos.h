// The non-fiscal receipt dialog: a receipt totaliser's index, a payment form
// and an amount.
#pragma once

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include "ui_Recebimentos.h"

class TRecebimentosNaoFiscais : public TForm, public Ui::TRecebimentosNaoFiscais {
    Q_OBJECT

public:
    TRecebimentosNaoFiscais();

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};

extern TRecebimentosNaoFiscais* RecebimentosNaoFiscais;
