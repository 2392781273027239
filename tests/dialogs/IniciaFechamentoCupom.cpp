// The first closing step, opened through "&Inicia Fechamento Cupom" under
// "Cupom &Fiscal" and "Inicia Fec&hamento Cupom" under "R&estaurante".
#include "DialogTest.h"

#include "dialogs/IniciaFechamentoCupom.h"

using namespace GuiTest;

namespace {

// Checks how the form's two radio groups and its value become the three arguments of the call that
// starts the closing. The first group gives "A" or "D", the second "$" or "%", and the value
// follows as typed. Rows that click nothing expect the designed "A", "$" and "0,00", so init()
// restarts the form before each row. Two menu items open this one form.
QString inicia(const QString& arguments)
{
    return QStringLiteral("Tarvonix_FI_IniciaFechamentoCupom(%1)").arg(arguments);
}

const QString kIniciaInicial = inicia(R"("A", "$", "0,00")");

Dialog iniciaFechamentoCupomDialog()
{
    return Dialog{"IniciaFechamentoCupo1",
                  InicioFechamentoCupom,
                  InicioFechamentoCupom->Button1,
                  InicioFechamentoCupom->Button2,
                  "Tarvonix_FI_IniciaFechamentoCupom",
                  "Inicia o Fechamento do Cupom",
                  OnSuccess::Closes};
}

// Its rows in the contracts every dialog keeps (Contracts.cpp).
const bool kIniciaFechamentoCupomContract =
    AddContract({"IniciaFechamentoCupom", iniciaFechamentoCupomDialog, kIniciaInicial});

} // namespace

class CouponClosingStartDialog : public QObject {
    Q_OBJECT

    const Dialog dialog_ = iniciaFechamentoCupomDialog();

private slots:
    void init() { dialog_.Restart(); }

    // Tab stops at the checked radio button of a group only.
    void tabOrder()
    {
        QCOMPARE(TabOrder(InicioFechamentoCupom->RadioButton1),
                 (QStringList{"RadioButton1", "RadioButton3", "Edit1", "Button1", "Button2"}));
    }

    void ok_data()
    {
        OkColumns();
        QTest::newRow("designed values") << ""
                                         << "" << QStringList() << kIniciaInicial;
        QTest::newRow("Desconto") << ""
                                  << "" << QStringList{"RadioButton2"} << inicia(R"("D", "$", "0,00")");
        QTest::newRow("Percentual") << ""
                                    << "" << QStringList{"RadioButton4"} << inicia(R"("A", "%", "0,00")");
        QTest::newRow("Desconto and Percentual")
            << "Edit1"
            << "10" << QStringList{"RadioButton2", "RadioButton4"} << inicia(R"("D", "%", "10")");
        QTest::newRow("emptied value") << "Edit1"
                                       << "" << QStringList() << inicia(R"("A", "$", "")");
        QTest::newRow("value without a length limit") << "Edit1"
                                                      << "123456789012345678901234567890" << QStringList()
                                                      << inicia(R"("A", "$", "123456789012345678901234567890")");
    }

    void ok() { dialog_.CheckOk(); }

    void sharedByBothMenus_data() { BothMenusRows("IniciaFechamentoCupo1", "IniciaFechamentoCupomRest1"); }
    void sharedByBothMenus() { dialog_.CheckSharedByBothMenus("Edit1", "5,00", inicia(R"("A", "$", "5,00")")); }

    void cancelKeepsWhatWasTyped()
    {
        // A clicked radio button must outlast the closing just as the text does, hence "D" beside
        // "1,00".
        dialog_.CheckCloseKeepsWhatWasTyped("Edit1", "1,00", {"RadioButton2"}, inicia(R"("D", "$", "1,00")"));
    }
};

GUI_TEST_MAIN(CouponClosingStartDialog)
#include "IniciaFechamentoCupom.moc"
