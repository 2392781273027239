// The cash supply dialog, opened through "S&uprimento".
#include "DialogTest.h"

#include "dialogs/Suprimento.h"

using namespace GuiTest;

namespace {

// Takes the argument list ready-made, quotes and comma included, so the rows write it as a raw
// string: R"("5,00", "Cheque")" becomes Tarvonix_FI_Suprimento("5,00", "Cheque").
QString suprimento(const QString& arguments)
{
    return QStringLiteral("Tarvonix_FI_Suprimento(%1)").arg(arguments);
}

// The call expected with both fields untouched; rows that change one field repeat the other's
// designed value from here.
const QString kSuprimentoInicial = suprimento(R"("100,00", "Dinheiro")");

Dialog suprimentoDialog()
{
    return Dialog{
        "Suprimento1", Suprimentos,         Suprimentos->Button1, Suprimentos->Button2, "Tarvonix_FI_Suprimento",
        "Suprimento",  OnSuccess::StaysOpen};
}

// Its rows in the contracts every dialog keeps (Contracts.cpp).
const bool kSuprimentoContract =
    AddContract({"Suprimento", suprimentoDialog, kSuprimentoInicial, {}, {}, {}, kSuprimentoInicial});

} // namespace

class CashSupplyDialog : public QObject {
    Q_OBJECT

    const Dialog dialog_ = suprimentoDialog();

private slots:
    void init() { dialog_.Restart(); }

    // The amount goes first, then the payment form.
    void ok_data()
    {
        OkColumns();
        QTest::newRow("designed fields") << ""
                                         << "" << QStringList() << kSuprimentoInicial;
        QTest::newRow("amount") << "Edit1"
                                << "5,00" << QStringList() << suprimento(R"("5,00", "Dinheiro")");
        QTest::newRow("payment form") << "Edit2"
                                      << "Cheque" << QStringList() << suprimento(R"("100,00", "Cheque")");
        QTest::newRow("amount emptied") << "Edit1"
                                        << "" << QStringList() << suprimento(R"("", "Dinheiro")");
        QTest::newRow("amount stops at 18")
            << "Edit1"
            << "1234567890123456,789" << QStringList() << suprimento(R"("1234567890123456,7", "Dinheiro")");
        QTest::newRow("payment form stops at 16")
            << "Edit2"
            << "Vale Alimentação X" << QStringList() << suprimento(R"("100,00", "Vale Alimenta\xE7\xE3o")");
    }

    void ok() { dialog_.CheckOk(); }

    void cancelarKeepsWhatWasTyped()
    {
        QCOMPARE(Suprimentos->Button2->text(), QString("&Cancelar"));
        // Typing in the second field also shows that the amount beside it stays "100,00".
        dialog_.CheckCloseKeepsWhatWasTyped("Edit2", "Vale", {}, suprimento(R"("100,00", "Vale")"));
    }

    void tabOrder()
    {
        QCOMPARE(dialog_.TabOrderFrom(Suprimentos->Edit1), (QStringList{"Edit1", "Edit2", "Button1", "Button2"}));
    }
};

GUI_TEST_MAIN(CashSupplyDialog)
#include "Suprimento.moc"
