// The item sale dialog, opened through "&Vende Item".
#include "DialogTest.h"

#include "dialogs/VendeItem.h"

using namespace GuiTest;

namespace {

// Takes the whole argument list because the sixth argument, the number of decimal places, is a
// bare integer while the others are quoted.
QString venda(const QString& arguments)
{
    return QStringLiteral("Tarvonix_FI_VendeItem(%1)").arg(arguments);
}

// The order is code, description, tax rate, quantity type, quantity, decimal places, unit value,
// discount type, discount. The letter, the number and the sign come from the three radio groups,
// here at their designed choices: "F", 2 and "$".
const QString kVendaInicial = venda(R"("001", "Teste", "FF", "F", "1,000", 2, "1,00", "$", "0,00")");

Dialog vendeItemDialog()
{
    return Dialog{"VendeItem1",
                  VendaItem,
                  VendaItem->BitBtn2,
                  VendaItem->BitBtn1,
                  "Tarvonix_FI_VendeItem",
                  "Abertura do Cupom Fiscal",
                  OnSuccess::StaysOpen};
}

// Its rows in the contracts every dialog keeps (Contracts.cpp).
const bool kVendeItemContract = AddContract({"VendeItem", vendeItemDialog, kVendaInicial});

} // namespace

class ItemSaleDialog : public QObject {
    Q_OBJECT

    const Dialog dialog_ = vendeItemDialog();

private slots:
    void init() { dialog_.Restart(); }

    // Tab stops at the checked radio button of a group only.
    void tabOrder()
    {
        // BitBtn1 comes before BitBtn2, so Tab reaches the cancel button first.
        QCOMPARE(TabOrder(VendaItem->Edit1),
                 (QStringList{"Edit1", "Edit2", "Edit3", "RadioButton2", "Edit4", "RadioButton3", "Edit5",
                              "RadioButton5", "Edit6", "BitBtn1", "BitBtn2"}));
    }

    void ok_data()
    {
        OkColumns();
        QTest::newRow("designed values") << ""
                                         << "" << QStringList() << kVendaInicial;
        QTest::newRow("Inteira") << ""
                                 << "" << QStringList{"RadioButton1"}
                                 << venda(R"("001", "Teste", "FF", "I", "1,000", 2, "1,00", "$", "0,00")");
        QTest::newRow("3 casas decimais") << ""
                                          << "" << QStringList{"RadioButton4"}
                                          << venda(R"("001", "Teste", "FF", "F", "1,000", 3, "1,00", "$", "0,00")");
        QTest::newRow("Percentual") << ""
                                    << "" << QStringList{"RadioButton6"}
                                    << venda(R"("001", "Teste", "FF", "F", "1,000", 2, "1,00", "%", "0,00")");
        QTest::newRow("emptied description")
            << "Edit2"
            << "" << QStringList() << venda(R"("001", "", "FF", "F", "1,000", 2, "1,00", "$", "0,00")");
        QTest::newRow("blanks kept, accents in Windows-1252")
            << "Edit2"
            << " Pão " << QStringList() << venda(R"("001", " P\xE3o ", "FF", "F", "1,000", 2, "1,00", "$", "0,00")");
        QTest::newRow("code stops at 13")
            << "Edit1"
            << "12345678901234" << QStringList()
            << venda(R"("1234567890123", "Teste", "FF", "F", "1,000", 2, "1,00", "$", "0,00")");
        QTest::newRow("description stops at 29")
            << "Edit2"
            << "Descricao com trinta letras..." << QStringList()
            << venda(R"("001", "Descricao com trinta letras..", "FF", "F", "1,000", 2, "1,00", "$", "0,00")");
        QTest::newRow("tax rate stops at 5")
            << "Edit3"
            << "T18,00" << QStringList() << venda(R"("001", "Teste", "T18,0", "F", "1,000", 2, "1,00", "$", "0,00")");
        QTest::newRow("quantity stops at 4")
            << "Edit4"
            << "2,500" << QStringList() << venda(R"("001", "Teste", "FF", "F", "2,50", 2, "1,00", "$", "0,00")");
        QTest::newRow("unit value stops at 8")
            << "Edit5"
            << "12345,678" << QStringList()
            << venda(R"("001", "Teste", "FF", "F", "1,000", 2, "12345,67", "$", "0,00")");
        QTest::newRow("discount stops at 8")
            << "Edit6"
            << "99999,999" << QStringList()
            << venda(R"("001", "Teste", "FF", "F", "1,000", 2, "1,00", "$", "99999,99")");
    }

    void ok() { dialog_.CheckOk(); }

    // The quantity's designed "1,000" is longer than the 4 characters the
    // field takes: it goes whole, and typing onto it adds nothing.
    void quantityLongerThanItsLimitStaysWhole()
    {
        // Typing goes through the field's limit, as a user's key would; BitBtn2 then confirms, and
        // the call made is collected in the outcome.
        const Outcome outcome = dialog_.Open([] {
            Type(VendaItem->Edit4, "5");
            Click(VendaItem->BitBtn2);
        });
        // Comparing the whole list also demands exactly one call.
        QCOMPARE(outcome.calls, QStringList{kVendaInicial});
    }

    void secondOkSellsTheSameItemAgain() { dialog_.CheckSecondOkRepeats(kVendaInicial); }

    void cancelKeepsWhatWasTyped()
    {
        // Changes a text and a radio button together: "Outro" and "I" must both be in the expected
        // call, with the seven other arguments as designed.
        dialog_.CheckCloseKeepsWhatWasTyped("Edit2", "Outro", {"RadioButton1"},
                                            venda(R"("001", "Outro", "FF", "I", "1,000", 2, "1,00", "$", "0,00")"));
    }
};

GUI_TEST_MAIN(ItemSaleDialog)
#include "VendeItem.moc"
