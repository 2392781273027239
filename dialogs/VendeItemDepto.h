// The department item sale dialog: sells one item booked to a department,
// with an increase or a discount by amount, and stays open for the next.
#pragma once

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include "ui_VendeItemDepto.h"

class TVendaItemDepto : public TForm, public Ui::TVendaItemDepto {
    Q_OBJECT

public:
    TVendaItemDepto();

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};

extern TVendaItemDepto* VendaItemDepto;
