// The table sales reading dialog: reads one table's sales through the serial
// port.
#pragma once

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include "ui_LeituraRegVendaSerial.h"

class TRegistroVendaSerial : public TForm, public Ui::TRegistroVendaSerial {
    Q_OBJECT

public:
    TRegistroVendaSerial();

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};

extern TRegistroVendaSerial* RegistroVendaSerial;
