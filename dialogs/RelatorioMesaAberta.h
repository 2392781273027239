// The open tables report dialog: prints the report partial or complete.
#pragma once

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include "ui_RelatorioMesaAberta.h"

class TRelatorioMesasAbertas : public TForm, public Ui::TRelatorioMesasAbertas {
    Q_OBJECT

public:
    TRelatorioMesasAbertas();

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};

extern TRelatorioMesasAbertas* RelatorioMesasAbertas;
