// The table check dialog: a table, an increase or a discount, by an amount
// or a percentage, and its value.
#include "DialogChecks.h"

#include "dialogs/ConferenciaMesa.h"

#include <QTest>

#include <memory>

using namespace GuiTest;

class TableCheck : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { designed_ = std::make_unique<DesignedState>(ConferenciaMesas); }

    void init()
    {
        designed_->Restore();
        RecordingDriver::Reset();
        TakeBoxes();
    }

    void design()
    {
        Run("ConferenciaMesa1", [&] {
            QCOMPARE(ConferenciaMesas->Caption(), QString("Conferência de Mesa"));
            QCOMPARE(ConferenciaMesas->centralWidget()->size(), QSize(376, 211));
            QVERIFY(ConferenciaMesas->windowFlags() & Qt::WindowCloseButtonHint);
            // From the table number to the buttons, then into the two groups.
            QCOMPARE(TabOrder(ConferenciaMesas->Edit1),
                     QStringList({"Edit1", "Button1", "Button2", "RadioButton1", "RadioButton3", "Edit2"}));
        });
    }

    void choices_data()
    {
        QTest::addColumn<bool>("desconto");
        QTest::addColumn<bool>("percentual");
        QTest::addColumn<QString>("indicators");

        QTest::newRow("increase by an amount") << false << false << "\"A\", \"$\"";
        QTest::newRow("increase by a percentage") << false << true << "\"A\", \"%\"";
        QTest::newRow("discount by an amount") << true << false << "\"D\", \"$\"";
        QTest::newRow("discount by a percentage") << true << true << "\"D\", \"%\"";
    }

    // A clean success shows nothing and leaves the dialog open.
    void choices()
    {
        QFETCH(bool, desconto);
        QFETCH(bool, percentual);
        QFETCH(QString, indicators);

        bool open = false;
        Run("ConferenciaMesa1", [&] {
            Click(desconto ? ConferenciaMesas->RadioButton2 : ConferenciaMesas->RadioButton1);
            Click(percentual ? ConferenciaMesas->RadioButton4 : ConferenciaMesas->RadioButton3);
            Click(ConferenciaMesas->Button1);
            open = ConferenciaMesas->isVisible();
        });
        QCOMPARE(RecordingDriver::CommandCalls(),
                 QStringList{"Tarvonix_FIR_ConferenciaMesa(\"0001\", " + indicators + ", \"0,00\")"});
        QVERIFY(TakeBoxes().isEmpty());
        QVERIFY(open);
    }

    void typedTexts_data()
    {
        QTest::addColumn<QString>("mesa");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("arguments");

        QTest::newRow("emptied") << "" << "" << "\"\", \"A\", \"$\", \"\"";
        QTest::newRow("no limit on either field")
            << "000000000012" << "10,000000000000" << "\"000000000012\", \"A\", \"$\", \"10,000000000000\"";
        QTest::newRow("as typed") << " 7 " << "1.5%" << "\" 7 \", \"A\", \"$\", \"1.5%\"";
    }

    void typedTexts()
    {
        QFETCH(QString, mesa);
        QFETCH(QString, valor);
        QFETCH(QString, arguments);

        Run("ConferenciaMesa1", [&] {
            Click(ConferenciaMesas->RadioButton1);
            Click(ConferenciaMesas->RadioButton3);
            Retype(ConferenciaMesas->Edit1, mesa);
            Retype(ConferenciaMesas->Edit2, valor);
            Click(ConferenciaMesas->Button1);
        });
        QCOMPARE(RecordingDriver::CommandCalls(), QStringList{"Tarvonix_FIR_ConferenciaMesa(" + arguments + ")"});
    }

    void outcomes_data() { AddOutcomeRows(); }

    // Whatever the driver says is reported; the dialog stays, and OK again
    // makes the same call.
    void outcomes()
    {
        CheckOutcome("ConferenciaMesa1", ConferenciaMesas->Button1, "Tarvonix_FIR_ConferenciaMesa",
                     "Conferência de Mesa", AfterCall::StaysOpen);
    }

    void closingKeepsTheChoices_data() { AddClosingRows(); }

    void closingKeepsTheChoices()
    {
        CheckClosingKeepsState(
            "ConferenciaMesa1", ConferenciaMesas, ConferenciaMesas->Button2,
            [] {
                Click(ConferenciaMesas->RadioButton2);
                Click(ConferenciaMesas->RadioButton4);
            },
            [] { return ConferenciaMesas->RadioButton2->Checked() && ConferenciaMesas->RadioButton4->Checked(); });
    }

private:
    std::unique_ptr<DesignedState> designed_;
};

GUI_TEST_MAIN(TableCheck)
#include "ConferenciaMesa.moc"
