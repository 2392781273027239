// Moving an amount between payment methods, opened through
// "Estorno &Forma de Pagamento".
#include "DialogTest.h"

#include "dialogs/EstornoFormaPagamento.h"

using namespace GuiTest;

namespace {

// Checks that the reversal form passes its three texts in field order, Edit1 to Edit3, and stays
// open afterwards. The designed fields are empty, so a row that types into one of them expects two
// empty arguments beside it. That depends on init(), which restarts the shared form before each
// row.
QString estorno(const QString& arguments)
{
    return QStringLiteral("Tarvonix_FI_EstornoFormasPagamento(%1)").arg(arguments);
}

const QString kEstornoInicial = estorno(R"("", "", "")");

Dialog estornoFormaPagamentoDialog()
{
    return Dialog{"EstornoFormasdePagamento1",
                  EstornoFormaPagto,
                  EstornoFormaPagto->Button1,
                  EstornoFormaPagto->Button2,
                  "Tarvonix_FI_EstornoFormasPagamento",
                  "Estorno de Formas de Pagamento",
                  OnSuccess::StaysOpen};
}

// Its rows in the contracts every dialog keeps (Contracts.cpp).
const bool kEstornoFormaPagamentoContract =
    AddContract({"EstornoFormaPagamento", estornoFormaPagamentoDialog, kEstornoInicial});

} // namespace

class PaymentReversalDialog : public QObject {
    Q_OBJECT

    const Dialog dialog_ = estornoFormaPagamentoDialog();

private slots:
    void init() { dialog_.Restart(); }

    void tabOrder()
    {
        QCOMPARE(TabOrder(EstornoFormaPagto->Edit1), (QStringList{"Edit1", "Edit2", "Edit3", "Button1", "Button2"}));
    }

    // From, to and amount go in that order.
    void ok_data()
    {
        OkColumns();
        QTest::newRow("designed empty fields") << ""
                                               << "" << QStringList() << kEstornoInicial;
        QTest::newRow("from") << "Edit1"
                              << "Dinheiro" << QStringList() << estorno(R"("Dinheiro", "", "")");
        QTest::newRow("to") << "Edit2"
                            << "Cheque" << QStringList() << estorno(R"("", "Cheque", "")");
        QTest::newRow("amount") << "Edit3"
                                << "5,00" << QStringList() << estorno(R"("", "", "5,00")");
        QTest::newRow("from stops at 16")
            << "Edit1"
            << "Cartao de Credito" << QStringList() << estorno(R"("Cartao de Credit", "", "")");
        QTest::newRow("to stops at 16") << "Edit2"
                                        << "Cartao de Debito." << QStringList()
                                        << estorno(R"("", "Cartao de Debito", "")");
        QTest::newRow("amount stops at 18")
            << "Edit3"
            << "1234567890123456,78" << QStringList() << estorno(R"("", "", "1234567890123456,7")");
    }

    void ok() { dialog_.CheckOk(); }

    void fecharKeepsWhatWasTyped()
    {
        // text() returns the ampersand that marks the shortcut letter, so the expected text has to
        // contain it.
        QCOMPARE(EstornoFormaPagto->Button2->text(), QString("&Fechar"));
        dialog_.CheckCloseKeepsWhatWasTyped("Edit3", "7,00", {}, estorno(R"("", "", "7,00")"));
    }
};

GUI_TEST_MAIN(PaymentReversalDialog)
#include "EstornoFormaPagamento.moc"
