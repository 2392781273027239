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

} // namespace

// Declared with OnSuccess::Closes: a successful call is expected to close this dialog, which takes
// a single text.
class UnitOfMeasureDialog : public QObject {
    Q_OBJECT

    const Dialog dialog_{"UsaUnidadedeMedida1",
                         UtilizacaoUnidadeMedida,
                         UtilizacaoUnidadeMedida->Button1,
                         UtilizacaoUnidadeMedida->Button2,
                         "Tarvonix_FI_UsaUnidadeMedida",
                         "Utilização da Unidade de Medida",
                         OnSuccess::Closes};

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
        QTest::newRow("designed value") << "" << "" << QStringList() << unidade("KG");
        // An empty unit still makes the call, with "" and not the designed "KG".
        QTest::newRow("emptied") << "Edit1" << "" << QStringList() << unidade("");
        // The third letter is refused, and the two already typed stay.
        QTest::newRow("stops at 2") << "Edit1" << "UNX" << QStringList() << unidade("UN");
    }

    void ok() { dialog_.CheckOk(); }

    void outcome_data() { OutcomeRows(); }
    void outcome() { dialog_.CheckOutcome(unidade("KG")); }

    void cancelKeepsWhatWasTyped() { dialog_.CheckCloseKeepsWhatWasTyped("Edit1", "LT", {}, unidade("LT")); }
};

GUI_TEST_MAIN(UnitOfMeasureDialog)
#include "UnidadeMedida.moc"
