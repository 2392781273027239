// The cash withdrawal dialog, opened through "&Sangria".
#include "DialogTest.h"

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

    void cleanup() { designed_.Restore(); }

    // An empty `typed` keeps the designed amount.
    void ok_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("amount");

        QTest::newRow("default") << QStringList{} << "100,00";
        QTest::newRow("emptied") << QStringList{""} << "";
        QTest::newRow("no length limit") << QStringList{QString(40, '9') + ",00"} << QString(40, '9') + ",00";
        QTest::newRow("as typed") << QStringList{" 1.000,5x"} << " 1.000,5x";
    }

    void ok()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, amount);
        const Outcome outcome = Press("Sangria1", Sangrias->Button1, [&] { Retype({Sangrias->Edit1}, typed); });
        QCOMPARE(outcome.calls, QStringList{"Tarvonix_FI_Sangria(\"" + amount + "\")"});
        QVERIFY(outcome.boxes.isEmpty());
        QVERIFY(outcome.open);
    }

    // A failure leaves the dialog open; the next OK registers the same
    // withdrawal again.
    void failureKeepsTheDialogOpen()
    {
        RecordingDriver::SetReturn("Tarvonix_FI_Sangria", -5);
        ExpectEachPressRepeats("Sangria1", Sangrias->Button1, "Tarvonix_FI_Sangria(\"100,00\")",
                               {"Sangria", "Erro ao tentar abrir a porta de comunicação"});
    }

    void cancelClosesWithoutACall() { ExpectClosesWithoutACall("Sangria1", Sangrias->Button2); }

    void tabOrder()
    {
        QStringList order;
        Run("Sangria1", [&] { order = TabOrder(Sangrias->Edit1); });
        QCOMPARE(order, (QStringList{"Edit1", "Button1", "Button2"}));
    }

private:
    const DesignedState designed_{Sangrias};
};

GUI_TEST_MAIN(CashWithdrawalDialog)
#include "Sangria.moc"
