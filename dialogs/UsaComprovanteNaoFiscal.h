// The use dialog of the open linked non-fiscal voucher: one text printed into
// the voucher at each OK.
#pragma once

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include "ui_UsaComprovanteNaoFiscal.h"

class TUsaCompNaoFiscal : public TForm, public Ui::TUsaCompNaoFiscal {
    Q_OBJECT

public:
    TUsaCompNaoFiscal();

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};

extern TUsaCompNaoFiscal* UsaCompNaoFiscal;
