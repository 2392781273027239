// The fiscal memory reading dialog: a range of dates or of reduction numbers.
// It serves four menu commands; each writes its caption and shows the pair of
// fields it reads, and the caption chooses the reading.
#pragma once

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include "ui_LeituraMemFiscal.h"

class TLeituraMemoriaFiscal : public TForm, public Ui::TLeituraMemoriaFiscal {
    Q_OBJECT

public:
    TLeituraMemoriaFiscal();

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};

extern TLeituraMemoriaFiscal* LeituraMemoriaFiscal;
