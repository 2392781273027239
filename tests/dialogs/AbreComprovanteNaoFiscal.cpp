// The opening dialog of the linked non-fiscal voucher, opened through
// "A&bre Comprovante não Fiscal Vinculado".
#include "DialogTest.h"

#include "dialogs/AbreComprovanteNaoFiscal.h"

using namespace GuiTest;

namespace {

// The arguments come in with their quotation marks already in place, so an expected call reads in
// the test as it does in the record.
QString abertura(const QString& arguments)
{
    return QStringLiteral("Tarvonix_FI_AbreComprovanteNaoFiscalVinculado(%1)").arg(arguments);
}

// The coupon number and the amount start empty.
const QString kAberturaInicial = abertura(R"("Cartao", "", "")");

Dialog abreComprovanteNaoFiscalDialog()
{
    return Dialog{"AbreComprovantenoFiscalVinculado1",
                  AbreCompNaoFiscal,
                  AbreCompNaoFiscal->Button1,
                  AbreCompNaoFiscal->Button2,
                  "Tarvonix_FI_AbreComprovanteNaoFiscalVinculado",
                  "Abertura do Comprovante não Fiscal Vinculado",
                  OnSuccess::StaysOpen};
}

// Its rows in the contracts every dialog keeps (Contracts.cpp).
const bool kAbreComprovanteNaoFiscalContract = AddContract(
    {"AbreComprovanteNaoFiscal", abreComprovanteNaoFiscalDialog, kAberturaInicial, {}, {}, {}, kAberturaInicial});

} // namespace

class VoucherOpeningDialog : public QObject {
    Q_OBJECT

    const Dialog dialog_ = abreComprovanteNaoFiscalDialog();

private slots:
    void init() { dialog_.Restart(); }

    // The payment form goes first, then the amount, then the coupon number,
    // although the form shows the coupon number above the amount.
    void ok_data()
    {
        OkColumns();
        QTest::newRow("designed fields") << ""
                                         << "" << QStringList() << kAberturaInicial;
        QTest::newRow("coupon number goes third") << "Edit2"
                                                  << "000123" << QStringList() << abertura(R"("Cartao", "", "000123")");
        QTest::newRow("amount goes second") << "Edit3"
                                            << "25,50" << QStringList() << abertura(R"("Cartao", "25,50", "")");
        QTest::newRow("payment form emptied") << "Edit1"
                                              << "" << QStringList() << abertura(R"("", "", "")");
        QTest::newRow("payment form stops at 16")
            << "Edit1"
            << "Cartão de Débito X" << QStringList() << abertura(R"("Cart\xE3o de D\xE9bito", "", "")");
        QTest::newRow("coupon number stops at 6")
            << "Edit2"
            << "1234567" << QStringList() << abertura(R"("Cartao", "", "123456")");
        QTest::newRow("amount stops at 18")
            << "Edit3"
            << "1234567890123456,789" << QStringList() << abertura(R"("Cartao", "1234567890123456,7", "")");
    }

    void ok() { dialog_.CheckOk(); }

    void cancelarKeepsWhatWasTyped()
    {
        QCOMPARE(AbreCompNaoFiscal->Button2->text(), QString("&Cancelar"));
        // Edit3 is the amount, so the typed text is expected as the second argument.
        dialog_.CheckCloseKeepsWhatWasTyped("Edit3", "9,90", {}, abertura(R"("Cartao", "9,90", "")"));
    }

    void tabOrder()
    {
        QCOMPARE(dialog_.TabOrderFrom(AbreCompNaoFiscal->Edit1),
                 (QStringList{"Edit1", "Edit2", "Edit3", "Button1", "Button2"}));
    }
};

GUI_TEST_MAIN(VoucherOpeningDialog)
#include "AbreComprovanteNaoFiscal.moc"
