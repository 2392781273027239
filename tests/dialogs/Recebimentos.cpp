// The non-fiscal receipt dialog, opened through "Re&cebimento não Fiscal".
#include "DialogTest.h"

#include "dialogs/Recebimentos.h"

using namespace GuiTest;

namespace {

// Takes the whole argument list, quotes and commas included, as each row changes a different one
// of the three fields.
QString recebimento(const QString& arguments)
{
    return QStringLiteral("Tarvonix_FI_RecebimentoNaoFiscal(%1)").arg(arguments);
}

// What the three fields hold as designed; a row that types into one of them repeats the other two
// values from here.
const QString kRecebimentoInicial = recebimento(R"("01", "Dinheiro", "50,00")");

Dialog recebimentosDialog()
{
    return Dialog{"RecebimentonoFiscal1",
                  RecebimentosNaoFiscais,
                  RecebimentosNaoFiscais->Button1,
                  RecebimentosNaoFiscais->Button2,
                  "Tarvonix_FI_RecebimentoNaoFiscal",
                  "Recebimento não Fiscal",
                  OnSuccess::StaysOpen};
}

// Its rows in the contracts every dialog keeps (Contracts.cpp).
const bool kRecebimentosContract =
    AddContract({"Recebimentos", recebimentosDialog, kRecebimentoInicial, {}, {}, {}, kRecebimentoInicial});

} // namespace

class NonFiscalReceiptDialog : public QObject {
    Q_OBJECT

    const Dialog dialog_ = recebimentosDialog();

private slots:
    void init() { dialog_.Restart(); }

    // Index, payment form and amount go in that order, as typed.
    void ok_data()
    {
        OkColumns();
        QTest::newRow("designed fields") << ""
                                         << "" << QStringList() << kRecebimentoInicial;
        QTest::newRow("index") << "Edit1"
                               << "02" << QStringList() << recebimento(R"("02", "Dinheiro", "50,00")");
        QTest::newRow("payment form") << "Edit2"
                                      << " Vale " << QStringList() << recebimento(R"("01", " Vale ", "50,00")");
        QTest::newRow("amount") << "Edit3"
                                << "abc" << QStringList() << recebimento(R"("01", "Dinheiro", "abc")");
        QTest::newRow("index emptied") << "Edit1"
                                       << "" << QStringList() << recebimento(R"("", "Dinheiro", "50,00")");
        QTest::newRow("index stops at 2") << "Edit1"
                                          << "123" << QStringList() << recebimento(R"("12", "Dinheiro", "50,00")");
        QTest::newRow("payment form stops at 16")
            << "Edit2"
            << "Cartão de Crédito" << QStringList() << recebimento(R"("01", "Cart\xE3o de Cr\xE9dit", "50,00")");
        QTest::newRow("amount stops at 18")
            << "Edit3"
            << "1234567890123456,789" << QStringList() << recebimento(R"("01", "Dinheiro", "1234567890123456,7")");
    }

    void ok() { dialog_.CheckOk(); }

    void fecharKeepsWhatWasTyped()
    {
        // The second button reads "Fechar" here; the ampersand marks its shortcut key and is part
        // of the text Qt returns.
        QCOMPARE(RecebimentosNaoFiscais->Button2->text(), QString("&Fechar"));
        dialog_.CheckCloseKeepsWhatWasTyped("Edit2", "Cheque", {}, recebimento(R"("01", "Cheque", "50,00")"));
    }

    void tabOrder()
    {
        QCOMPARE(dialog_.TabOrderFrom(RecebimentosNaoFiscais->Edit1),
                 (QStringList{"Edit1", "Edit2", "Edit3", "Button1", "Button2"}));
    }
};

GUI_TEST_MAIN(NonFiscalReceiptDialog)
#include "Recebimentos.moc"
