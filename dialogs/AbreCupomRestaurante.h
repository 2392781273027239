// The restaurant coupon opening dialog: opens the fiscal coupon of a table.
#pragma once

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include "ui_AbreCupomRestaurante.h"

class TAberturaCupomRestaurante : public TForm, public Ui::TAberturaCupomRestaurante {
    Q_OBJECT

public:
    TAberturaCupomRestaurante();

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};

extern TAberturaCupomRestaurante* AberturaCupomRestaurante;
