// The split account closing dialog: the number of coupons, the values paid
// and a CGC or CPF; it closes on a return code of 1 alone.
#include "DialogChecks.h"

#include "dialogs/ContaDividida.h"

#include <QTest>

#include <memory>

using namespace GuiTest;

class SplitAccountClosing : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { designed_ = std::make_unique<DesignedState>(FechamentoContaDividida); }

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
        Run("FechaCupomcomContaDividida1", [&] {
            QCOMPARE(FechamentoContaDividida->Caption(), QString("Fechamento do Cupom com Conta Dividida"));
            QCOMPARE(FechamentoContaDividida->centralWidget()->size(), QSize(392, 188));
            QVERIFY(FechamentoContaDividida->windowFlags() & Qt::WindowCloseButtonHint);
            QCOMPARE(TabOrder(FechamentoContaDividida->Edit1),
                     QStringList({"Edit1", "Edit2", "Edit3", "Button1", "Button2"}));
            Click(FechamentoContaDividida->Button1);
            open = FechamentoContaDividida->isVisible();
        });
        QCOMPARE(RecordingDriver::CommandCalls(), QStringList{"Tarvonix_FIR_ContaDividida(\"02\", \"\", \"\")"});
        QVERIFY(TakeBoxes().isEmpty());
        QVERIFY(!open);
    }

    void typedTexts_data()
    {
        QTest::addColumn<QStringList>("typed"); // Edit1 to Edit3
        QTest::addColumn<QString>("arguments");

        QTest::newRow("emptied") << QStringList({"", "", ""}) << "\"\", \"\", \"\"";
        QTest::newRow("as typed, no conversion")
            << QStringList({"3", "10,00;5,50; 4,50", "12.345.678/0001-90"})
            << "\"3\", \"10,00;5,50; 4,50\", \"12.345.678/0001-90\"";
        QTest::newRow("two coupons' digits at most; the others have no limit")
            << QStringList({"123", "100,00;200,00;300,00;400,00;500,00", "123.456.789-01 123.456.789-02"})
            << "\"12\", \"100,00;200,00;300,00;400,00;500,00\", \"123.456.789-01 123.456.789-02\"";
    }

    void typedTexts()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, arguments);

        Run("FechaCupomcomContaDividida1", [&] {
            Retype(FechamentoContaDividida->Edit1, typed[0]);
            Retype(FechamentoContaDividida->Edit2, typed[1]);
            Retype(FechamentoContaDividida->Edit3, typed[2]);
            Click(FechamentoContaDividida->Button1);
        });
        QCOMPARE(RecordingDriver::CommandCalls(), QStringList{"Tarvonix_FIR_ContaDividida(" + arguments + ")"});
    }

    void outcomes_data() { AddOutcomeRows(); }

    // Every outcome is reported; a return code of 1, and only 1, closes.
    void outcomes()
    {
        CheckOutcome("FechaCupomcomContaDividida1", FechamentoContaDividida->Button1,
                     "Tarvonix_FIR_ContaDividida", "Conta Dividida", AfterCall::ClosesOnOne);
    }

    void closingKeepsTheTexts_data() { AddClosingRows(); }

    void closingKeepsTheTexts()
    {
        CheckClosingKeepsState(
            "FechaCupomcomContaDividida1", FechamentoContaDividida, FechamentoContaDividida->Button2,
            [] { Retype(FechamentoContaDividida->Edit2, "7,00"); },
            [] { return FechamentoContaDividida->Edit2->Text() == "7,00"; });
    }

private:
    std::unique_ptr<DesignedState> designed_;
};

GUI_TEST_MAIN(SplitAccountClosing)
#include "ContaDividida.moc"
