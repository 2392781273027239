// The table check dialog, opened through "C&onferência de Mesa": a table, an
// increase or a discount, by an amount or a percentage, and its value; it
// stays open whatever the outcome.
#include "DialogTest.h"

#include "dialogs/ConferenciaMesa.h"

using namespace GuiTest;

namespace {

QString confere(const QString& arguments)
{
    return QStringLiteral("Tarvonix_FIR_ConferenciaMesa(%1)").arg(arguments);
}

// The arguments are the table, "A" for an increase or "D" for a discount, "$" for an amount or "%"
// for a percentage, and the value. The designed form stands for an increase by an amount of
// "0,00".
const QString kConfereInicial = confere(R"("0001", "A", "$", "0,00")");

Dialog conferenciaMesaDialog()
{
    return Dialog{"ConferenciaMesa1",
                  ConferenciaMesas,
                  ConferenciaMesas->Button1,
                  ConferenciaMesas->Button2,
                  "Tarvonix_FIR_ConferenciaMesa",
                  "Conferência de Mesa",
                  OnSuccess::StaysOpen};
}

// Its rows in the contracts every dialog keeps (Contracts.cpp).
const bool kConferenciaMesaContract =
    AddContract({"ConferenciaMesa", conferenciaMesaDialog, kConfereInicial, {}, {}, {}, kConfereInicial});

} // namespace

class TableCheck : public QObject {
    Q_OBJECT

    const Dialog dialog_ = conferenciaMesaDialog();

private slots:
    void init() { dialog_.Restart(); }

    // From the table number to the buttons, then into the two groups, where
    // Tab stops at the checked radio button only.
    void design()
    {
        QCOMPARE(ConferenciaMesas->Caption(), QString("Conferência de Mesa"));
        QCOMPARE(ConferenciaMesas->centralWidget()->size(), QSize(376, 211));
        QCOMPARE(dialog_.TabOrderFrom(ConferenciaMesas->Edit1),
                 (QStringList{"Edit1", "Button1", "Button2", "RadioButton1", "RadioButton3", "Edit2"}));
    }

    void ok_data()
    {
        OkColumns();
        QTest::newRow("designed: increase by an amount") << ""
                                                         << "" << QStringList() << kConfereInicial;
        QTest::newRow("increase by a percentage")
            << ""
            << "" << QStringList{"RadioButton4"} << confere(R"("0001", "A", "%", "0,00")");
        QTest::newRow("discount by an amount")
            << ""
            << "" << QStringList{"RadioButton2"} << confere(R"("0001", "D", "$", "0,00")");
        QTest::newRow("discount by a percentage")
            << "Edit2"
            << "10" << QStringList{"RadioButton2", "RadioButton4"} << confere(R"("0001", "D", "%", "10")");
        QTest::newRow("emptied table") << "Edit1"
                                       << "" << QStringList() << confere(R"("", "A", "$", "0,00")");
        QTest::newRow("table without a limit")
            << "Edit1"
            << " 000000000012" << QStringList() << confere(R"(" 000000000012", "A", "$", "0,00")");
        QTest::newRow("value without a limit")
            << "Edit2"
            << "10,000000000000" << QStringList() << confere(R"("0001", "A", "$", "10,000000000000")");
    }

    void ok() { dialog_.CheckOk(); }

    void cancelKeepsTheChoices()
    {
        // The empty field name and text mean that nothing is typed. The two clicks alone turn "A"
        // into "D" and "$" into "%", and the value remains "0,00".
        dialog_.CheckCloseKeepsWhatWasTyped({}, {}, {"RadioButton2", "RadioButton4"},
                                            confere(R"("0001", "D", "%", "0,00")"));
    }

    void closeBoxCloses()
    {
        QVERIFY(!dialog_.Open([] { ConferenciaMesas->close(); }).open);
    }
};

GUI_TEST_MAIN(TableCheck)
#include "ConferenciaMesa.moc"
