// The cash withdrawal dialog, opened through "&Sangria".
#include "DialogRun.h"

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
        const Opening opening = Open("Sangria1", [&] {
            Retype({Sangrias->Edit1}, typed);
            Click(Sangrias->Button1);
        });
        QCOMPARE(opening.calls, QStringList{"Tarvonix_FI_Sangria(\"" + amount + "\")"});
        QVERIFY(opening.boxes.isEmpty());
        QVERIFY(opening.stayedOpen);
    }

    void failureKeepsTheDialogOpen()
    {
        RecordingDriver::SetReturn("Tarvonix_FI_Sangria", -5);
        ExpectEachOkReported("Sangria1", Sangrias->Button1, "Tarvonix_FI_Sangria(\"100,00\")", "Sangria",
                             "Erro ao tentar abrir a porta de comunicação");
    }

    void cancelClosesWithoutACall() { ExpectClosesWithoutACall("Sangria1", Sangrias->Button2); }

    void tabOrder()
    {
        QStringList order;
        Open("Sangria1", [&] { order = TabOrder(Sangrias->Edit1, 3); });
        QCOMPARE(order, (QStringList{"Edit1", "Button1", "Button2", "Edit1"}));
    }

private:
    const DesignedTexts designed_{Sangrias};
};

GUI_TEST_MAIN(CashWithdrawalDialog)
#include "Sangria.moc"
