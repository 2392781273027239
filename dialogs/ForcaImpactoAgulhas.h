// The needle impact dialog: sets how hard the print head's needles strike.
#pragma once

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include "ui_ForcaImpactoAgulhas.h"

class TForcaImpactoAgulha : public TForm, public Ui::TForcaImpactoAgulha {
    Q_OBJECT

public:
    TForcaImpactoAgulha();

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};

extern TForcaImpactoAgulha* ForcaImpactoAgulha;
