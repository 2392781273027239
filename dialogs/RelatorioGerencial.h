// The management report dialog: a free text that the printer prints in a
// management report. The report is ended by its own menu command.
#pragma once

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include "ui_RelatorioGerencial.h"

class TRelatorioGerencial1 : public TForm, public Ui::TRelatorioGerencial1 {
    Q_OBJECT

public:
    TRelatorioGerencial1();

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};

extern TRelatorioGerencial1* RelatorioGerencial1;
