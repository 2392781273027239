// The table transfer dialog: everything of the origin table moves to the
// destination table.
#include "DialogChecks.h"

#include "dialogs/TransferenciaMesa.h"

#include <QTest>

#include <memory>

using namespace GuiTest;

class TableTransfer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { designed_ = std::make_unique<DesignedState>(TransferenciaMesas); }

    void init()
    {
        designed_->Restore();
        RecordingDriver::Reset();
        TakeBoxes();
    }

    // A clean success shows nothing and leaves the dialog open.
    void defaults()
    {
        bool open = false;
        Run("TransferenciaMesa1", [&] {
            QCOMPARE(TransferenciaMesas->Caption(), QString("Transferência de Mesas"));
            QCOMPARE(TransferenciaMesas->centralWidget()->size(), QSize(281, 99));
            QVERIFY(TransferenciaMesas->windowFlags() & Qt::WindowCloseButtonHint);
            QCOMPARE(TabOrder(TransferenciaMesas->Edit1), QStringList({"Edit1", "Edit2", "Button1", "Button2"}));
            Click(TransferenciaMesas->Button1);
            open = TransferenciaMesas->isVisible();
        });
        QCOMPARE(RecordingDriver::CommandCalls(), QStringList{"Tarvonix_FIR_TransferenciaMesa(\"0001\", \"0002\")"});
        QVERIFY(TakeBoxes().isEmpty());
        QVERIFY(open);
    }

    void typedTexts_data()
    {
        QTest::addColumn<QString>("origem");
        QTest::addColumn<QString>("destino");
        QTest::addColumn<QString>("arguments");

        QTest::newRow("same table both ends") << "0005" << "0005" << "\"0005\", \"0005\"";
        QTest::newRow("emptied") << "" << "" << "\"\", \"\"";
        QTest::newRow("four characters at most") << "123456" << "98765" << "\"1234\", \"9876\"";
        QTest::newRow("as typed") << " 1" << "2 " << "\" 1\", \"2 \"";
    }

    void typedTexts()
    {
        QFETCH(QString, origem);
        QFETCH(QString, destino);
        QFETCH(QString, arguments);

        Run("TransferenciaMesa1", [&] {
            Retype(TransferenciaMesas->Edit1, origem);
            Retype(TransferenciaMesas->Edit2, destino);
            Click(TransferenciaMesas->Button1);
        });
        QCOMPARE(RecordingDriver::CommandCalls(), QStringList{"Tarvonix_FIR_TransferenciaMesa(" + arguments + ")"});
    }

    void outcomes_data() { AddOutcomeRows(); }

    // Whatever the driver says is reported; the dialog stays, and OK again
    // makes the same call.
    void outcomes()
    {
        CheckOutcome("TransferenciaMesa1", TransferenciaMesas->Button1, "Tarvonix_FIR_TransferenciaMesa",
                     "Transferência de Mesas", AfterCall::StaysOpen);
    }

    void closingKeepsTheTexts_data() { AddClosingRows(); }

    void closingKeepsTheTexts()
    {
        CheckClosingKeepsState(
            "TransferenciaMesa1", TransferenciaMesas, TransferenciaMesas->Button2,
            [] { Retype(TransferenciaMesas->Edit2, "0042"); },
            [] { return TransferenciaMesas->Edit2->Text() == "0042"; });
    }

private:
    std::unique_ptr<DesignedState> designed_;
};

GUI_TEST_MAIN(TableTransfer)
#include "TransferenciaMesa.moc"
