// The table check dialog: prints a table's check with an increase or a
// discount, by an amount or a percentage.
#pragma once

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include "ui_ConferenciaMesa.h"

class TConferenciaMesas : public TForm, public Ui::TConferenciaMesas {
    Q_OBJECT

public:
    TConferenciaMesas();

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};

extern TConferenciaMesas* ConferenciaMesas;
