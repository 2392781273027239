// Gives the driver a longer description, of up to 200 characters, for the
// item being sold.
#pragma once

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include "ui_AumentaDescricaoItem.h"

class TAumentaDescItem : public TForm, public Ui::TAumentaDescItem {
    Q_OBJECT

public:
    TAumentaDescItem();

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};

extern TAumentaDescItem* AumentaDescItem;
