// The cash withdrawal dialog, opened through "&Sangria".
#include "DialogTest.h"

#include "dialogs/Sangria.h"

using namespace GuiTest;

namespace {

// Puts the amount between quotes and changes nothing else: sangria("20,00") gives
// Tarvonix_FI_Sangria("20,00").
QString sangria(const QString& amount)
{
    return QStringLiteral("Tarvonix_FI_Sangria(\"%1\")").arg(amount);
}

// The call expected while the amount is untouched. The first row, the outcome test and the
// repeated OK compare with it, so a new designed amount is changed here once.
const QString kSangriaInicial = sangria("100,00");

Dialog sangriaDialog()
{
    return Dialog{"Sangria1",          Sangrias, Sangrias->Button1, Sangrias->Button2, "Tarvonix_FI_Sangria", "Sangria",
                  OnSuccess::StaysOpen};
}

// Its rows in the contracts every dialog keeps (Contracts.cpp).
const bool kSangriaContract = AddContract({"Sangria", sangriaDialog, kSangriaInicial, {}, {}, {}, kSangriaInicial});

} // namespace

class CashWithdrawalDialog : public QObject {
    Q_OBJECT

    const Dialog dialog_ = sangriaDialog();

private slots:
    void init() { dialog_.Restart(); }

    void ok_data()
    {
        OkColumns();
        QTest::newRow("designed amount") << ""
                                         << "" << QStringList() << kSangriaInicial;
        QTest::newRow("emptied") << "Edit1"
                                 << "" << QStringList() << sangria("");
        QTest::newRow("no length limit") << "Edit1" << QString(40, '9') + ",00" << QStringList()
                                         << sangria(QString(40, '9') + ",00");
        QTest::newRow("as typed") << "Edit1"
                                  << " 1.000,5x" << QStringList() << sangria(" 1.000,5x");
    }

    void ok() { dialog_.CheckOk(); }

    void cancelarKeepsWhatWasTyped()
    {
        QCOMPARE(Sangrias->Button2->text(), QString("&Cancelar"));
        dialog_.CheckCloseKeepsWhatWasTyped("Edit1", "20,00", {}, sangria("20,00"));
    }

    void tabOrder() { QCOMPARE(dialog_.TabOrderFrom(Sangrias->Edit1), (QStringList{"Edit1", "Button1", "Button2"})); }
};

GUI_TEST_MAIN(CashWithdrawalDialog)
#include "Sangria.moc"
