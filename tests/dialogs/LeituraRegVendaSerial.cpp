// The table sales reading dialog: one table number, as typed; it closes on a
// return code of 1 alone.
#include "DialogChecks.h"

#include "dialogs/LeituraRegVendaSerial.h"

#include <QTest>

using namespace GuiTest;

class TableSalesReading : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        RecordingDriver::Reset();
        TakeBoxes();
    }

    // First, while the dialog still holds its designed text. A clean success
    // shows nothing and closes the dialog.
    void defaults()
    {
        bool open = true;
        Run("LeituraRegistrosVendasSerial1", [&] {
            QCOMPARE(RegistroVendaSerial->Caption(), QString("Leitura dos Registros de Venda pela Serial"));
            QCOMPARE(RegistroVendaSerial->centralWidget()->size(), QSize(296, 85));
            QVERIFY(RegistroVendaSerial->windowFlags() & Qt::WindowCloseButtonHint);
            QCOMPARE(TabOrder(RegistroVendaSerial->Edit1), QStringList({"Edit1", "Button1", "Button2"}));
            Click(RegistroVendaSerial->Button1);
            open = RegistroVendaSerial->isVisible();
        });
        QCOMPARE(RecordingDriver::CommandCalls(), QStringList{"Tarvonix_FIR_RegistroVendaSerial(\"0001\")"});
        QVERIFY(TakeBoxes().isEmpty());
        QVERIFY(!open);
    }

    void typedTexts_data()
    {
        QTest::addColumn<QString>("mesa");
        QTest::addColumn<QString>("call");

        QTest::newRow("emptied") << "" << "Tarvonix_FIR_RegistroVendaSerial(\"\")";
        QTest::newRow("as typed") << " 7a" << "Tarvonix_FIR_RegistroVendaSerial(\" 7a\")";
        QTest::newRow("four characters at most") << "000123" << "Tarvonix_FIR_RegistroVendaSerial(\"0001\")";
    }

    void typedTexts()
    {
        QFETCH(QString, mesa);
        QFETCH(QString, call);

        Run("LeituraRegistrosVendasSerial1", [&] {
            Retype(RegistroVendaSerial->Edit1, mesa);
            Click(RegistroVendaSerial->Button1);
        });
        QCOMPARE(RecordingDriver::CommandCalls(), QStringList{call});
    }

    void outcomes_data() { AddOutcomeRows(); }

    // The report comes first; then a return code of 1, and only 1, closes.
    void outcomes()
    {
        QFETCH(int, retorno);
        QFETCH(int, ack);
        QFETCH(QString, box);

        RecordingDriver::SetReturn("Tarvonix_FIR_RegistroVendaSerial", retorno);
        RecordingDriver::SetStatus({ack, 0, 0});
        bool open = false;
        Run("LeituraRegistrosVendasSerial1", [&] {
            Click(RegistroVendaSerial->Button1);
            open = RegistroVendaSerial->isVisible();
        });
        QCOMPARE(open, retorno != 1);
        QCOMPARE(RecordingDriver::CommandCalls().size(), 1);
        CompareReport("Leitura dos Registros de Venda pela Serial", box);
    }

    void closingKeepsTheText_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancelar") << false;
        QTest::newRow("close box") << true;
    }

    void closingKeepsTheText()
    {
        QFETCH(bool, closeBox);

        bool closed = false;
        Run("LeituraRegistrosVendasSerial1", [&] {
            Retype(RegistroVendaSerial->Edit1, "0031");
            if (closeBox)
                RegistroVendaSerial->close();
            else
                Click(RegistroVendaSerial->Button2);
            closed = !RegistroVendaSerial->isVisible();
        });
        QVERIFY(closed);
        QVERIFY(RecordingDriver::CommandCalls().isEmpty());
        QVERIFY(TakeBoxes().isEmpty());

        QString mesa;
        Run("LeituraRegistrosVendasSerial1", [&] { mesa = RegistroVendaSerial->Edit1->Text(); });
        QCOMPARE(mesa, QString("0031"));
    }
};

GUI_TEST_MAIN(TableSalesReading)
#include "LeituraRegVendaSerial.moc"
