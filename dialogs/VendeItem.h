// The item sale dialog: sells one item in the open fiscal coupon, and stays
// open for the next.
#pragma once

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include "ui_VendeItem.h"

class TVendaItem : public TForm, public Ui::TVendaItem {
    Q_OBJECT

public:
    TVendaItem();

    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
};

extern TVendaItem* VendaItem;
