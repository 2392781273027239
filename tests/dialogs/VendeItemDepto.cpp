// The department item sale dialog, opened through "Vende Item &Departamento".
#include "DialogTest.h"

#include "dialogs/VendeItemDepto.h"

using namespace GuiTest;

namespace {

// Takes the nine arguments ready-quoted, for the rows that change something other than the
// increase or the discount.
QString vendaDepto(const QString& arguments)
{
    return QStringLiteral("Tarvonix_FI_VendeItemDepartamento(%1)").arg(arguments);
}

// The call with the designed texts, and the increase and discount given.
QString vendaCom(const QString& acrescimo, const QString& desconto)
{
    return vendaDepto(QStringLiteral(R"("001", "Venda de item com Departamento", "NN", "0,100", "1,000", "%1", "%2", )"
                                     R"("01", "KG")")
                          .arg(acrescimo, desconto));
}

// "0,00" is the designed text of the amount field, sent as the increase; "0" is the filler sent
// for the discount that was not chosen.
const QString kVendaDeptoInicial = vendaCom("0,00", "0");

Dialog vendeItemDeptoDialog()
{
    return Dialog{"VendeItemDepartamento1",
                  VendaItemDepto,
                  VendaItemDepto->Button1,
                  VendaItemDepto->Button2,
                  "Tarvonix_FI_VendeItemDepartamento",
                  "Venda de Item com Departamento",
                  OnSuccess::StaysOpen};
}

// Its rows in the contracts every dialog keeps (Contracts.cpp).
const bool kVendeItemDeptoContract = AddContract({"VendeItemDepto", vendeItemDeptoDialog, kVendaDeptoInicial});

} // namespace

class DepartmentItemSaleDialog : public QObject {
    Q_OBJECT

    const Dialog dialog_ = vendeItemDeptoDialog();

private slots:
    void init() { dialog_.Restart(); }

    // Tab stops at the checked radio button of a group only.
    void tabOrder()
    {
        QCOMPARE(TabOrder(VendaItemDepto->Edit1),
                 (QStringList{"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "RadioButton1", "Edit8",
                              "Button1", "Button2"}));
    }

    // The unit value goes before the quantity, and the amount as the
    // increase or as the discount, the other being "0".
    void ok_data()
    {
        OkColumns();
        const QStringList desconto{"RadioButton2"};
        QTest::newRow("designed values") << ""
                                         << "" << QStringList() << kVendaDeptoInicial;
        QTest::newRow("increase") << "Edit8"
                                  << "2,50" << QStringList() << vendaCom("2,50", "0");
        QTest::newRow("discount") << "Edit8"
                                  << "1,50" << desconto << vendaCom("0", "1,50");
        QTest::newRow("empty increase") << "Edit8"
                                        << "" << QStringList() << vendaCom("", "0");
        QTest::newRow("empty discount") << "Edit8"
                                        << "" << desconto << vendaCom("0", "");
        QTest::newRow("13-character amount goes whole")
            << "Edit8"
            << "1234567890,12" << desconto << vendaCom("0", "1234567890,12");
        QTest::newRow("amount stops at 13") << "Edit8"
                                            << "1234567890,123" << QStringList() << vendaCom("1234567890,12", "0");
        QTest::newRow("unit value fourth")
            << "Edit5"
            << "9,99" << QStringList()
            << vendaDepto(R"("001", "Venda de item com Departamento", "NN", "9,99", "1,000", "0,00", "0", "01", "KG")");
        QTest::newRow("department index stops at 2")
            << "Edit6"
            << "123" << QStringList()
            << vendaDepto(
                   R"("001", "Venda de item com Departamento", "NN", "0,100", "1,000", "0,00", "0", "12", "KG")");
        QTest::newRow("unit of measure stops at 2, blank kept")
            << "Edit7"
            << " UN" << QStringList()
            << vendaDepto(
                   R"("001", "Venda de item com Departamento", "NN", "0,100", "1,000", "0,00", "0", "01", " U")");
        QTest::newRow("emptied code")
            << "Edit1"
            << "" << QStringList()
            << vendaDepto(R"("", "Venda de item com Departamento", "NN", "0,100", "1,000", "0,00", "0", "01", "KG")");
        const QString descricao(202, QLatin1Char('d'));
        QTest::newRow("description stops at 201")
            << "Edit2" << descricao << QStringList()
            << vendaDepto(QStringLiteral(R"("001", "%1", "NN", "0,100", "1,000", "0,00", "0", "01", "KG")")
                              .arg(descricao.left(201)));
    }

    void ok() { dialog_.CheckOk(); }

    // The amount's buffers hold 13 characters: a longer text put in the
    // field by code is cut to them, never written past them.
    void longerAmountIsCutToItsBuffer_data()
    {
        // This table has its own columns because the text is set by code and not typed; each row
        // picks the side the amount goes to.
        QTest::addColumn<bool>("desconto");
        QTest::addColumn<QString>("call");
        QTest::newRow("increase") << false << vendaCom("1234567890123", "0");
        QTest::newRow("discount") << true << vendaCom("0", "1234567890123");
    }

    void longerAmountIsCutToItsBuffer()
    {
        QFETCH(bool, desconto);
        QFETCH(QString, call);
        // The radio button is set for both rows, so neither relies on the designed choice. The
        // calls are compared after Open returns, where a failure ends the test itself.
        const Outcome outcome = dialog_.Open([&] {
            (desconto ? VendaItemDepto->RadioButton2 : VendaItemDepto->RadioButton1)->SetChecked(true);
            // SetText puts in all 20 digits, past the limit that holds for typing; only the first
            // 13, 1234567890123, are expected in the call.
            VendaItemDepto->Edit8->SetText("12345678901234567890");
            Click(VendaItemDepto->Button1);
        });
        QCOMPARE(outcome.calls, QStringList{call});
    }

    void secondOkSellsTheSameItemAgain() { dialog_.CheckSecondOkRepeats(kVendaDeptoInicial); }

    void cancelKeepsWhatWasTyped()
    {
        // The expected call has the amount as the discount, so it checks that the choice of
        // RadioButton2 was kept along with the text.
        dialog_.CheckCloseKeepsWhatWasTyped("Edit8", "3,00", {"RadioButton2"}, vendaCom("0", "3,00"));
    }
};

GUI_TEST_MAIN(DepartmentItemSaleDialog)
#include "VendeItemDepto.moc"
