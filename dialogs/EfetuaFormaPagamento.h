// Registers one payment of the coupon being closed, and stays open for the
// next. Opened from two menus.
#pragma once

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include "ui_EfetuaFormaPagamento.h"

class TEfetuaFormaPagto : public TForm, public Ui::TEfetuaFormaPagto {
    Q_OBJECT

public:
    TEfetuaFormaPagto();

    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
};

extern TEfetuaFormaPagto* EfetuaFormaPagto;
