// The department item sale dialog, opened through "Vende Item &Departamento".
#include "DialogTest.h"

#include "dialogs/VendeItemDepto.h"

using namespace GuiTest;
using namespace DialogTest;

namespace {

// The call with the designed texts but for the increase and the discount.
QString venda(const QString& acrescimo, const QString& desconto)
{
    return QStringLiteral(R"(Tarvonix_FI_VendeItemDepartamento("001", "Venda de item com Departamento", )"
                          R"("NN", "0,100", "1,000", "%1", "%2", "01", "KG"))")
        .arg(acrescimo, desconto);
}

const QString kVendaInicial = venda("0,00", "0");

} // namespace

class DepartmentItemSaleDialog : public QObject {
    Q_OBJECT

    FormState designed_;

private slots:
    void initTestCase() { designed_ = FormState(VendaItemDepto); }

    void init()
    {
        RecordingDriver::Reset();
        TakeBoxes();
        designed_.Restore();
    }

    // What the operator does before OK, and the one call it makes; the dialog
    // stays open and a clean sale shows nothing. The unit value goes before
    // the quantity, and the amount as the increase or as the discount.
    void ok_data()
    {
        QTest::addColumn<QString>("field"); // retyped; empty: none
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("choice"); // radio button clicked; empty: none
        QTest::addColumn<QString>("call");

        QTest::newRow("designed values") << "" << "" << "" << kVendaInicial;
        QTest::newRow("increase") << "Edit8" << "2,50" << "" << venda("2,50", "0");
        QTest::newRow("discount") << "Edit8" << "1,50" << "RadioButton2" << venda("0", "1,50");
        QTest::newRow("empty increase") << "Edit8" << "" << "" << venda("", "0");
        QTest::newRow("empty discount") << "Edit8" << "" << "RadioButton2" << venda("0", "");
        QTest::newRow("13-character amount goes whole") << "Edit8" << "1234567890,12" << "RadioButton2"
                                                        << venda("0", "1234567890,12");
        QTest::newRow("amount stops at 13") << "Edit8" << "1234567890,123" << "" << venda("1234567890,12", "0");
        QTest::newRow("unit value and quantity in their places")
            << "Edit5" << "9,99" << ""
            << QString(R"(Tarvonix_FI_VendeItemDepartamento("001", "Venda de item com Departamento", )"
                       R"("NN", "9,99", "1,000", "0,00", "0", "01", "KG"))");
        QTest::newRow("department index stops at 2")
            << "Edit6" << "123" << ""
            << QString(R"(Tarvonix_FI_VendeItemDepartamento("001", "Venda de item com Departamento", )"
                       R"("NN", "0,100", "1,000", "0,00", "0", "12", "KG"))");
        QTest::newRow("unit of measure stops at 2, blank kept")
            << "Edit7" << " UN" << ""
            << QString(R"(Tarvonix_FI_VendeItemDepartamento("001", "Venda de item com Departamento", )"
                       R"("NN", "0,100", "1,000", "0,00", "0", "01", " U"))");
        QTest::newRow("emptied code")
            << "Edit1" << "" << ""
            << QString(R"(Tarvonix_FI_VendeItemDepartamento("", "Venda de item com Departamento", )"
                       R"("NN", "0,100", "1,000", "0,00", "0", "01", "KG"))");
    }

    void ok()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, choice);
        QFETCH(QString, call);

        const Visit visit = Open("VendeItemDepartamento1", VendaItemDepto, [&] {
            Fill(VendaItemDepto, field, typed, choice);
            Click(VendaItemDepto->Button1);
        });
        QVERIFY(visit.shown);
        QCOMPARE(visit.calls, QStringList{call});
        QCOMPARE(visit.boxes, QStringList());
        QVERIFY(visit.stillOpen);
    }

    // The amount's buffers hold 13 characters: a longer text put in the
    // field by code is cut to them, never written past them.
    void longerAmountIsCutToItsBuffer_data()
    {
        QTest::addColumn<bool>("desconto");
        QTest::addColumn<QString>("call");
        QTest::newRow("increase") << false << venda("1234567890123", "0");
        QTest::newRow("discount") << true << venda("0", "1234567890123");
    }

    void longerAmountIsCutToItsBuffer()
    {
        QFETCH(bool, desconto);
        QFETCH(QString, call);
        const Visit visit = Open("VendeItemDepartamento1", VendaItemDepto, [&] {
            VendaItemDepto->RadioButton2->SetChecked(desconto);
            VendaItemDepto->RadioButton1->SetChecked(!desconto);
            VendaItemDepto->Edit8->SetText("12345678901234567890");
            Click(VendaItemDepto->Button1);
        });
        QCOMPARE(visit.calls, QStringList{call});
    }

    void descriptionStopsAt201()
    {
        const QString typed(202, QLatin1Char('d'));
        const Visit visit = Open("VendeItemDepartamento1", VendaItemDepto, [&] {
            Fill(VendaItemDepto, "Edit2", typed);
            Click(VendaItemDepto->Button1);
        });
        QCOMPARE(visit.calls.value(0).section(", ", 1, 1), '"' + typed.left(201) + '"');
    }

    // OK never closes the dialog, whatever the driver answers.
    void outcome_data() { OutcomeRows(); }

    void outcome()
    {
        ScriptOutcome("Tarvonix_FI_VendeItemDepartamento");
        const Visit visit = Open("VendeItemDepartamento1", VendaItemDepto, [] { Click(VendaItemDepto->Button1); });
        QCOMPARE(visit.calls, QStringList{kVendaInicial});
        QCOMPARE(visit.boxes, ExpectedReport("Venda de Item com Departamento"));
        QVERIFY(visit.stillOpen);
    }

    void secondOkSellsTheSameItemAgain()
    {
        const Visit visit = Open("VendeItemDepartamento1", VendaItemDepto, [] {
            Click(VendaItemDepto->Button1);
            Click(VendaItemDepto->Button1);
        });
        QCOMPARE(visit.calls, (QStringList{kVendaInicial, kVendaInicial}));
    }

    void cancelClosesAndKeepsWhatWasTyped()
    {
        const Visit cancelled = Open("VendeItemDepartamento1", VendaItemDepto, [] {
            Fill(VendaItemDepto, "Edit8", "3,00", "RadioButton2");
            Click(VendaItemDepto->Button2);
        });
        QVERIFY(!cancelled.stillOpen);
        QCOMPARE(cancelled.calls, QStringList());
        QCOMPARE(cancelled.boxes, QStringList());

        const Visit reopened = Open("VendeItemDepartamento1", VendaItemDepto, [] { Click(VendaItemDepto->Button1); });
        QCOMPARE(reopened.calls, QStringList{venda("0", "3,00")});
    }
};

GUI_TEST_MAIN(DepartmentItemSaleDialog)
#include "VendeItemDepto.moc"
