// The cash supply dialog, opened through "S&uprimento".
#include "DialogTest.h"

#include "dialogs/Suprimento.h"

#include <QTest>

using namespace GuiTest;

class CashSupplyDialog : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        RecordingDriver::Reset();
        TakeBoxes();
    }

    void cleanup() { designed_.Restore(); }

    // Each row retypes the amount and the payment form, or keeps the designed
    // defaults when it types nothing.
    void ok_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("call");

        QTest::newRow("defaults, amount first") << QStringList{}
                                                 << "Tarvonix_FI_Suprimento(\"100,00\", \"Dinheiro\")";
        QTest::newRow("typing stops at 18 and 16 characters")
            << QStringList{"1234567890123456,789", "Vale Alimentação X"}
            << "Tarvonix_FI_Suprimento(\"1234567890123456,7\", \"Vale Alimenta\\xE7\\xE3o\")";
        QTest::newRow("emptied fields pass empty texts") << QStringList{"", ""}
                                                          << "Tarvonix_FI_Suprimento(\"\", \"\")";
    }

    void ok()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, call);
        const Outcome outcome = Press("Suprimento1", Suprimentos->Button1,
                                      [&] { Retype({Suprimentos->Edit1, Suprimentos->Edit2}, typed); });
        QCOMPARE(outcome.calls, QStringList{call});
        QVERIFY(outcome.boxes.isEmpty());
        QVERIFY(outcome.open);
    }

    // A failure leaves the dialog open; the next OK registers the same supply
    // again.
    void failureKeepsTheDialogOpen()
    {
        RecordingDriver::SetReturn("Tarvonix_FI_Suprimento", 0);
        ExpectEachPressRepeats("Suprimento1", Suprimentos->Button1,
                               "Tarvonix_FI_Suprimento(\"100,00\", \"Dinheiro\")",
                               {"Suprimento", "Erro de comunicação com a impressora"});
    }

    void cancelClosesWithoutACall() { ExpectClosesWithoutACall("Suprimento1", Suprimentos->Button2); }

    void tabOrder()
    {
        QStringList order;
        Run("Suprimento1", [&] { order = TabOrder(Suprimentos->Edit1); });
        QCOMPARE(order, (QStringList{"Edit1", "Edit2", "Button1", "Button2"}));
    }

private:
    const DesignedState designed_{Suprimentos};
};

GUI_TEST_MAIN(CashSupplyDialog)
#include "Suprimento.moc"
