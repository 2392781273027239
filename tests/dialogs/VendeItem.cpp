// The item sale dialog, opened through "&Vende Item".
#include "DialogTest.h"

#include "dialogs/VendeItem.h"

using namespace GuiTest;
using namespace DialogTest;

namespace {

QString venda(const QString& arguments)
{
    return QStringLiteral("Tarvonix_FI_VendeItem(%1)").arg(arguments);
}

const QString kVendaInicial = venda(R"("001", "Teste", "FF", "F", "1,000", 2, "1,00", "$", "0,00")");

} // namespace

class ItemSaleDialog : public QObject {
    Q_OBJECT

    FormState designed_;

private slots:
    void initTestCase() { designed_ = FormState(VendaItem); }

    void init()
    {
        RecordingDriver::Reset();
        TakeBoxes();
        designed_.Restore();
    }

    // What the operator does before OK, and the one call it makes; the dialog
    // stays open and a clean sale shows nothing.
    void ok_data()
    {
        QTest::addColumn<QString>("field"); // retyped; empty: none
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("choice"); // radio button clicked; empty: none
        QTest::addColumn<QString>("call");

        QTest::newRow("designed values") << "" << "" << "" << kVendaInicial;
        QTest::newRow("Inteira") << "" << "" << "RadioButton1"
                                 << venda(R"("001", "Teste", "FF", "I", "1,000", 2, "1,00", "$", "0,00")");
        QTest::newRow("3 casas decimais") << "" << "" << "RadioButton4"
                                          << venda(R"("001", "Teste", "FF", "F", "1,000", 3, "1,00", "$", "0,00")");
        QTest::newRow("Percentual") << "" << "" << "RadioButton6"
                                    << venda(R"("001", "Teste", "FF", "F", "1,000", 2, "1,00", "%", "0,00")");
        QTest::newRow("emptied description") << "Edit2" << "" << ""
                                             << venda(R"("001", "", "FF", "F", "1,000", 2, "1,00", "$", "0,00")");
        QTest::newRow("blanks kept, accents in Windows-1252")
            << "Edit2" << " Pão " << ""
            << venda(R"("001", " P\xE3o ", "FF", "F", "1,000", 2, "1,00", "$", "0,00")");
        QTest::newRow("code stops at 13") << "Edit1" << "12345678901234" << ""
                                          << venda(R"("1234567890123", "Teste", "FF", "F", "1,000", 2, "1,00", "$", "0,00")");
        QTest::newRow("description stops at 29")
            << "Edit2" << "Descricao com trinta letras..." << ""
            << venda(R"("001", "Descricao com trinta letras..", "FF", "F", "1,000", 2, "1,00", "$", "0,00")");
        QTest::newRow("tax rate stops at 5") << "Edit3" << "T18,00" << ""
                                             << venda(R"("001", "Teste", "T18,0", "F", "1,000", 2, "1,00", "$", "0,00")");
        QTest::newRow("quantity stops at 4") << "Edit4" << "2,500" << ""
                                             << venda(R"("001", "Teste", "FF", "F", "2,50", 2, "1,00", "$", "0,00")");
        QTest::newRow("unit value stops at 8") << "Edit5" << "12345,678" << ""
                                               << venda(R"("001", "Teste", "FF", "F", "1,000", 2, "12345,67", "$", "0,00")");
        QTest::newRow("discount stops at 8") << "Edit6" << "99999,999" << ""
                                             << venda(R"("001", "Teste", "FF", "F", "1,000", 2, "1,00", "$", "99999,99")");
    }

    void ok()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, choice);
        QFETCH(QString, call);

        const Visit visit = Open("VendeItem1", VendaItem, [&] {
            Fill(VendaItem, field, typed, choice);
            Click(VendaItem->BitBtn2);
        });
        QVERIFY(visit.shown);
        QCOMPARE(visit.calls, QStringList{call});
        QCOMPARE(visit.boxes, QStringList());
        QVERIFY(visit.stillOpen);
    }

    // The quantity's designed "1,000" is longer than the 4 characters the
    // field takes: it goes whole, and typing onto it adds nothing.
    void quantityLongerThanItsLimitStaysWhole()
    {
        const Visit visit = Open("VendeItem1", VendaItem, [] {
            Type(VendaItem->Edit4, "5");
            Click(VendaItem->BitBtn2);
        });
        QCOMPARE(visit.calls, QStringList{kVendaInicial});
    }

    // OK never closes the dialog, whatever the driver answers.
    void outcome_data() { OutcomeRows(); }

    void outcome()
    {
        ScriptOutcome("Tarvonix_FI_VendeItem");
        const Visit visit = Open("VendeItem1", VendaItem, [] { Click(VendaItem->BitBtn2); });
        QCOMPARE(visit.calls, QStringList{kVendaInicial});
        QCOMPARE(visit.boxes, ExpectedReport("Abertura do Cupom Fiscal"));
        QVERIFY(visit.stillOpen);
    }

    void secondOkSellsTheSameItemAgain()
    {
        const Visit visit = Open("VendeItem1", VendaItem, [] {
            Click(VendaItem->BitBtn2);
            Click(VendaItem->BitBtn2);
        });
        QCOMPARE(visit.calls, (QStringList{kVendaInicial, kVendaInicial}));
    }

    void cancelClosesAndKeepsWhatWasTyped()
    {
        const Visit cancelled = Open("VendeItem1", VendaItem, [] {
            Retype(VendaItem->Edit2, "Outro");
            Click(VendaItem->RadioButton1);
            Click(VendaItem->BitBtn1);
        });
        QVERIFY(!cancelled.stillOpen);
        QCOMPARE(cancelled.calls, QStringList());
        QCOMPARE(cancelled.boxes, QStringList());

        const Visit reopened = Open("VendeItem1", VendaItem, [] { Click(VendaItem->BitBtn2); });
        QCOMPARE(reopened.calls,
                 QStringList{venda(R"("001", "Outro", "FF", "I", "1,000", 2, "1,00", "$", "0,00")")});
    }
};

GUI_TEST_MAIN(ItemSaleDialog)
#include "VendeItem.moc"
