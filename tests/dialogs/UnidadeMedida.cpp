// The unit of measure, opened through "Usa &Unidade de Medida".
#include "DialogTest.h"

#include "dialogs/UnidadeMedida.h"

using namespace GuiTest;

namespace {

// The raw string carries the quotes and the closing parenthesis of the call: unidade("LT") gives
// Tarvonix_FI_UsaUnidadeMedida("LT").
QString unidade(const QString& texto)
{
    return QStringLiteral(R"(Tarvonix_FI_UsaUnidadeMedida("%1"))").arg(texto);
}

Dialog unidadeMedidaDialog()
{
    return Dialog{"UsaUnidadedeMedida1",
                  UtilizacaoUnidadeMedida,
                  UtilizacaoUnidadeMedida->Button1,
                  UtilizacaoUnidadeMedida->Button2,
                  "Tarvonix_FI_UsaUnidadeMedida",
                  "Utilização da Unidade de Medida",
                  OnSuccess::Closes};
}

// Its rows in the contracts every dialog keeps (Contracts.cpp).
const bool kUnidadeMedidaContract = AddContract({"UnidadeMedida", unidadeMedidaDialog, unidade("KG")});

} // namespace

class UnitOfMeasureDialog : public QObject {
    Q_OBJECT

    const Dialog dialog_ = unidadeMedidaDialog();

private slots:
    // Qt Test calls init() before each test and each data row, so every row begins with a restart
    // and does not depend on the one before.
    void init() { dialog_.Restart(); }

    void tabOrder()
    {
        QCOMPARE(TabOrder(UtilizacaoUnidadeMedida->Edit1), (QStringList{"Edit1", "Button1", "Button2"}));
    }

    void ok_data()
    {
        OkColumns();
        QTest::newRow("designed value") << ""
                                        << "" << QStringList() << unidade("KG");
        QTest::newRow("emptied") << "Edit1"
                                 << "" << QStringList() << unidade("");
        QTest::newRow("stops at 2") << "Edit1"
                                    << "UNX" << QStringList() << unidade("UN");
    }

    void ok() { dialog_.CheckOk(); }

    void cancelKeepsWhatWasTyped() { dialog_.CheckCloseKeepsWhatWasTyped("Edit1", "LT", {}, unidade("LT")); }
};

GUI_TEST_MAIN(UnitOfMeasureDialog)
#include "UnidadeMedida.moc"
