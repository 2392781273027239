// The cash supply dialog, opened through "S&uprimento".
#include "GuiTest.h"
#include "Keyboard.h"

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

    // Each row retypes the amount and the payment form, or keeps the designed
    // defaults when it types nothing.
    void ok_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("call");

        QTest::newRow("defaults, amount first") << QStringList{}
                                                 << "Tarvonix_FI_Suprimento(\"100,00\", \"Dinheiro\")";
        QTest::newRow("typing stops at 18 and 16 characters")
            << QStringList{"1234567890123456,789", "Vale Alimentacao X"}
            << "Tarvonix_FI_Suprimento(\"1234567890123456,7\", \"Vale Alimentacao\")";
        QTest::newRow("emptied fields pass empty texts") << QStringList{"", ""}
                                                          << "Tarvonix_FI_Suprimento(\"\", \"\")";
    }

    void ok()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, call);

        bool open = false;
        Run("Suprimento1", [&] {
            if (!typed.isEmpty()) {
                Retype(Suprimentos->Edit1, typed[0]);
                Retype(Suprimentos->Edit2, typed[1]);
            }
            Click(Suprimentos->Button1);
            open = Suprimentos->isVisible();
            // Back to the designed defaults for the next row.
            Suprimentos->Edit1->SetText("100,00");
            Suprimentos->Edit2->SetText("Dinheiro");
        });
        QCOMPARE(RecordingDriver::CommandCalls(), QStringList{call});
        QVERIFY(TakeBoxes().isEmpty());
        QVERIFY(open);
    }

    // A failure is reported under the dialog's title and the dialog stays
    // open; the next OK registers the same supply again.
    void failureKeepsTheDialogOpen()
    {
        RecordingDriver::SetReturn("Tarvonix_FI_Suprimento", 0);
        bool open = false;
        Run("Suprimento1", [&] {
            Click(Suprimentos->Button1);
            Click(Suprimentos->Button1);
            open = Suprimentos->isVisible();
        });
        QVERIFY(open);
        const QString call = "Tarvonix_FI_Suprimento(\"100,00\", \"Dinheiro\")";
        QCOMPARE(RecordingDriver::CommandCalls(), (QStringList{call, call}));
        const QList<Box> boxes = TakeBoxes();
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes[0].caption, QString("Suprimento"));
        QCOMPARE(boxes[0].text, QString("Erro de comunicação com a impressora"));
    }

    void cancelClosesWithoutACall()
    {
        bool closed = false;
        Run("Suprimento1", [&] {
            Click(Suprimentos->Button2);
            closed = !Suprimentos->isVisible();
        });
        QVERIFY(closed);
        QVERIFY(RecordingDriver::CommandCalls().isEmpty());
        QVERIFY(TakeBoxes().isEmpty());
    }

    void tabOrder()
    {
        QStringList order;
        Run("Suprimento1", [&] { order = TabOrder(Suprimentos->Edit1, 4); });
        QCOMPARE(order, (QStringList{"Edit1", "Edit2", "Button1", "Button2", "Edit1"}));
    }
};

GUI_TEST_MAIN(CashSupplyDialog)
#include "Suprimento.moc"
