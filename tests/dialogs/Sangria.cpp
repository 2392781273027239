// The cash withdrawal dialog, opened through "&Sangria".
#include "GuiTest.h"
#include "Keyboard.h"

#include "dialogs/Sangria.h"

#include <QTest>

using namespace GuiTest;

class CashWithdrawalDialog : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        RecordingDriver::Reset();
        TakeBoxes();
    }

    // An empty `typed` keeps the designed amount.
    void ok_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("amount");

        QTest::newRow("default") << "" << "100,00";
        QTest::newRow("no length limit") << QString(40, '9') + ",00" << QString(40, '9') + ",00";
        QTest::newRow("as typed") << " 1.000,5x" << " 1.000,5x";
    }

    void ok()
    {
        QFETCH(QString, typed);
        QFETCH(QString, amount);

        bool open = false;
        Run("Sangria1", [&] {
            if (!typed.isEmpty())
                Retype(Sangrias->Edit1, typed);
            Click(Sangrias->Button1);
            open = Sangrias->isVisible();
            Sangrias->Edit1->SetText("100,00");
        });
        QCOMPARE(RecordingDriver::CommandCalls(), QStringList{"Tarvonix_FI_Sangria(\"" + amount + "\")"});
        QVERIFY(TakeBoxes().isEmpty());
        QVERIFY(open);
    }

    void emptiedAmountPassesAnEmptyText()
    {
        Run("Sangria1", [&] {
            Sangrias->Edit1->clear();
            Click(Sangrias->Button1);
            Sangrias->Edit1->SetText("100,00");
        });
        QCOMPARE(RecordingDriver::CommandCalls(), QStringList{"Tarvonix_FI_Sangria(\"\")"});
    }

    // A failure is reported under the dialog's title and the dialog stays
    // open; the next OK registers the same withdrawal again.
    void failureKeepsTheDialogOpen()
    {
        RecordingDriver::SetReturn("Tarvonix_FI_Sangria", -5);
        bool open = false;
        Run("Sangria1", [&] {
            Click(Sangrias->Button1);
            Click(Sangrias->Button1);
            open = Sangrias->isVisible();
        });
        QVERIFY(open);
        const QString call = "Tarvonix_FI_Sangria(\"100,00\")";
        QCOMPARE(RecordingDriver::CommandCalls(), (QStringList{call, call}));
        const QList<Box> boxes = TakeBoxes();
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes[0].caption, QString("Sangria"));
    }

    void cancelClosesWithoutACall()
    {
        bool closed = false;
        Run("Sangria1", [&] {
            Click(Sangrias->Button2);
            closed = !Sangrias->isVisible();
        });
        QVERIFY(closed);
        QVERIFY(RecordingDriver::CommandCalls().isEmpty());
        QVERIFY(TakeBoxes().isEmpty());
    }

    void tabOrder()
    {
        QStringList order;
        Run("Sangria1", [&] { order = TabOrder(Sangrias->Edit1, 3); });
        QCOMPARE(order, (QStringList{"Edit1", "Button1", "Button2", "Edit1"}));
    }
};

GUI_TEST_MAIN(CashWithdrawalDialog)
#include "Sangria.moc"
