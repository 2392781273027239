// The restaurant coupon opening dialog: a table and a CGC or CPF; it closes
// on a return code of 1 alone.
#include "DialogChecks.h"

#include "dialogs/AbreCupomRestaurante.h"

#include <QTest>

#include <memory>

using namespace GuiTest;

class RestaurantCouponOpening : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { designed_ = std::make_unique<DesignedState>(AberturaCupomRestaurante); }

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
        Run("AbreCupom2", [&] {
            QCOMPARE(AberturaCupomRestaurante->Caption(), QString("Abertura do Cupom Fiscal"));
            QCOMPARE(AberturaCupomRestaurante->centralWidget()->size(), QSize(281, 148));
            QVERIFY(AberturaCupomRestaurante->windowFlags() & Qt::WindowCloseButtonHint);
            QCOMPARE(TabOrder(AberturaCupomRestaurante->Edit1),
                     QStringList({"Edit1", "Edit2", "Button1", "Button2"}));
            Click(AberturaCupomRestaurante->Button1);
            open = AberturaCupomRestaurante->isVisible();
        });
        QCOMPARE(RecordingDriver::CommandCalls(), QStringList{"Tarvonix_FIR_AbreCupomRestaurante(\"0001\", \"\")"});
        QVERIFY(TakeBoxes().isEmpty());
        QVERIFY(!open);
    }

    void typedTexts_data()
    {
        QTest::addColumn<QString>("mesa");
        QTest::addColumn<QString>("cgcCpf");
        QTest::addColumn<QString>("arguments");

        QTest::newRow("emptied") << "" << "" << "\"\", \"\"";
        QTest::newRow("as typed") << " 12" << "1.2-" << "\" 12\", \"1.2-\"";
        // The CGC/CPF field is wide, yet it keeps its limit of four.
        QTest::newRow("four characters at most in both")
            << "000123" << "123.456.789-01" << "\"0001\", \"123.\"";
    }

    void typedTexts()
    {
        QFETCH(QString, mesa);
        QFETCH(QString, cgcCpf);
        QFETCH(QString, arguments);

        Run("AbreCupom2", [&] {
            Retype(AberturaCupomRestaurante->Edit1, mesa);
            Retype(AberturaCupomRestaurante->Edit2, cgcCpf);
            Click(AberturaCupomRestaurante->Button1);
        });
        QCOMPARE(RecordingDriver::CommandCalls(),
                 QStringList{"Tarvonix_FIR_AbreCupomRestaurante(" + arguments + ")"});
    }

    void outcomes_data() { AddOutcomeRows(); }

    // Every outcome is reported; a return code of 1, and only 1, closes.
    void outcomes()
    {
        CheckOutcome("AbreCupom2", AberturaCupomRestaurante->Button1, "Tarvonix_FIR_AbreCupomRestaurante",
                     "Abertura do Cupom Fiscal", AfterCall::ClosesOnOne);
    }

    void closingKeepsTheTexts_data() { AddClosingRows(); }

    void closingKeepsTheTexts()
    {
        CheckClosingKeepsState(
            "AbreCupom2", AberturaCupomRestaurante, AberturaCupomRestaurante->Button2,
            [] { Retype(AberturaCupomRestaurante->Edit1, "0077"); },
            [] { return AberturaCupomRestaurante->Edit1->Text() == "0077"; });
    }

private:
    std::unique_ptr<DesignedState> designed_;
};

GUI_TEST_MAIN(RestaurantCouponOpening)
#include "AbreCupomRestaurante.moc"
