// The payment step, opened through "&Efetua Forma de Pagamento" under
// "Cupom &Fiscal" and "E&fetua Forma Pagamento" under "R&estaurante".
#include "DialogTest.h"

#include "dialogs/EfetuaFormaPagamento.h"

using namespace GuiTest;

namespace {

// Checks that the payment form turns its method and amount into one call and stays open for the
// next payment. Rows name a field and the text typed there, and the field left alone keeps its
// designed value in the expected call, "Dinheiro" or "10,00". Both menu items lead to the same
// form object, so init() restarts it before each row to keep typed text from leaking into the
// next.
QString pagamento(const QString& forma, const QString& valor)
{
    return QStringLiteral(R"(Tarvonix_FI_EfetuaFormaPagamento("%1", "%2"))").arg(forma, valor);
}

const QString kPagamentoInicial = pagamento("Dinheiro", "10,00");

Dialog efetuaFormaPagamentoDialog()
{
    return Dialog{"EfetuaFormadePagamento1",
                  EfetuaFormaPagto,
                  EfetuaFormaPagto->BitBtn2,
                  EfetuaFormaPagto->BitBtn1,
                  "Tarvonix_FI_EfetuaFormaPagamento",
                  "Efetua Forma de Pagamento",
                  OnSuccess::StaysOpen};
}

// Its rows in the contracts every dialog keeps (Contracts.cpp).
const bool kEfetuaFormaPagamentoContract =
    AddContract({"EfetuaFormaPagamento", efetuaFormaPagamentoDialog, kPagamentoInicial});

} // namespace

class PaymentDialog : public QObject {
    Q_OBJECT

    const Dialog dialog_ = efetuaFormaPagamentoDialog();

private slots:
    void init() { dialog_.Restart(); }

    void tabOrder()
    {
        QCOMPARE(TabOrder(EfetuaFormaPagto->Edit1), (QStringList{"Edit1", "Edit2", "BitBtn1", "BitBtn2"}));
    }

    void ok_data()
    {
        OkColumns();
        QTest::newRow("designed values") << ""
                                         << "" << QStringList() << kPagamentoInicial;
        QTest::newRow("emptied method") << "Edit1"
                                        << "" << QStringList() << pagamento("", "10,00");
        QTest::newRow("emptied amount") << "Edit2"
                                        << "" << QStringList() << pagamento("Dinheiro", "");
        QTest::newRow("method stops at 16")
            << "Edit1"
            << "Cartao de Credito" << QStringList() << pagamento("Cartao de Credit", "10,00");
        QTest::newRow("amount stops at 18")
            << "Edit2"
            << "1234567890123456,78" << QStringList() << pagamento("Dinheiro", "1234567890123456,7");
    }

    void ok() { dialog_.CheckOk(); }

    // The form stays open with its fields unchanged, so a second OK has to send the same call
    // again.
    void secondOkRegistersASecondPayment() { dialog_.CheckSecondOkRepeats(kPagamentoInicial); }

    void sharedByBothMenus_data() { BothMenusRows("EfetuaFormadePagamento1", "EfetuaFormaPagamentoRest1"); }
    void sharedByBothMenus() { dialog_.CheckSharedByBothMenus("Edit2", "25,00", pagamento("Dinheiro", "25,00")); }

    void cancelKeepsWhatWasTyped()
    {
        dialog_.CheckCloseKeepsWhatWasTyped("Edit1", "Cheque", {}, pagamento("Cheque", "10,00"));
    }
};

GUI_TEST_MAIN(PaymentDialog)
#include "EfetuaFormaPagamento.moc"
