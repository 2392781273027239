// The opening dialog of the non-fiscal voucher linked to a fiscal coupon: its
// payment form, amount and coupon number.
#pragma once

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include "ui_AbreComprovanteNaoFiscal.h"

class TAbreCompNaoFiscal : public TForm, public Ui::TAbreCompNaoFiscal {
    Q_OBJECT

public:
    TAbreCompNaoFiscal();

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};

extern TAbreCompNaoFiscal* AbreCompNaoFiscal;
