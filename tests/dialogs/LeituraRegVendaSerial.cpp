// The table sales reading dialog: one table number, as typed; it closes on a
// return code of 1 alone.
#include "DialogChecks.h"

#include "dialogs/LeituraRegVendaSerial.h"

#include <QTest>

#include <memory>

using namespace GuiTest;

class TableSalesReading : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { designed_ = std::make_unique<DesignedState>(RegistroVendaSerial); }

    void init()
    {
        designed_->Restore();
        RecordingDriver::Reset();
        TakeBoxes();
    }

    // A clean success shows nothing and closes the dialog.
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

    // Every outcome is reported; a return code of 1, and only 1, closes.
    void outcomes()
    {
        CheckOutcome("LeituraRegistrosVendasSerial1", RegistroVendaSerial->Button1,
                     "Tarvonix_FIR_RegistroVendaSerial", "Leitura dos Registros de Venda pela Serial",
                     AfterCall::ClosesOnOne);
    }

    void closingKeepsTheText_data() { AddClosingRows(); }

    void closingKeepsTheText()
    {
        CheckClosingKeepsState(
            "LeituraRegistrosVendasSerial1", RegistroVendaSerial, RegistroVendaSerial->Button2,
            [] { Retype(RegistroVendaSerial->Edit1, "0031"); },
            [] { return RegistroVendaSerial->Edit1->Text() == "0031"; });
    }

private:
    std::unique_ptr<DesignedState> designed_;
};

GUI_TEST_MAIN(TableSalesReading)
#include "LeituraRegVendaSerial.moc"
