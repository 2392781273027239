// The unit of measure, opened through "Usa &Unidade de Medida".
#include "DialogTest.h"

#include "dialogs/UnidadeMedida.h"

using namespace GuiTest;
using namespace DialogTest;

namespace {

const QString kComando = QStringLiteral("UsaUnidadedeMedida1");

QString unidade(const QString& texto)
{
    return QStringLiteral(R"(Tarvonix_FI_UsaUnidadeMedida("%1"))").arg(texto);
}

} // namespace

class UnitOfMeasureDialog : public QObject {
    Q_OBJECT

    FormState designed_;

private slots:
    void initTestCase() { designed_ = FormState(UtilizacaoUnidadeMedida); }

    void init()
    {
        RecordingDriver::Reset();
        TakeBoxes();
        designed_.Restore();
    }

    // What the operator types before OK, and the one call it makes; a clean
    // call closes the dialog.
    void ok_data()
    {
        QTest::addColumn<QString>("field"); // retyped; empty: none
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("call");

        QTest::newRow("designed value") << "" << "" << unidade("KG");
        QTest::newRow("emptied") << "Edit1" << "" << unidade("");
        QTest::newRow("stops at 2") << "Edit1" << "UNX" << unidade("UN");
    }

    void ok()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, call);

        const Visit visit = Open(kComando, UtilizacaoUnidadeMedida, [&] {
            Fill(UtilizacaoUnidadeMedida, field, typed, "Button1");
        });
        QVERIFY(visit.shown);
        QCOMPARE(visit.calls, QStringList{call});
        QCOMPARE(visit.boxes, QStringList());
        QVERIFY(!visit.stillOpen);
    }

    // Closing depends on the return code alone: 1 closes, even with a
    // message shown; anything else leaves the dialog open.
    void outcome_data() { OutcomeRows(); }

    void outcome()
    {
        ScriptOutcome("Tarvonix_FI_UsaUnidadeMedida");
        QFETCH(bool, executed);
        const Visit visit = Open(kComando, UtilizacaoUnidadeMedida, [] { Click(UtilizacaoUnidadeMedida->Button1); });
        QCOMPARE(visit.calls, QStringList{unidade("KG")});
        QCOMPARE(visit.boxes, ExpectedReport("Utilização da Unidade de Medida"));
        QCOMPARE(visit.stillOpen, !executed);
    }

    void cancelClosesAndKeepsWhatWasTyped()
    {
        const Visit cancelled = Open(kComando, UtilizacaoUnidadeMedida, [] {
            Fill(UtilizacaoUnidadeMedida, "Edit1", "LT", "Button2");
        });
        QVERIFY(!cancelled.stillOpen);
        QCOMPARE(cancelled.calls, QStringList());
        QCOMPARE(cancelled.boxes, QStringList());

        const Visit reopened = Open(kComando, UtilizacaoUnidadeMedida, [] { Click(UtilizacaoUnidadeMedida->Button1); });
        QCOMPARE(reopened.calls, QStringList{unidade("LT")});
    }
};

GUI_TEST_MAIN(UnitOfMeasureDialog)
#include "UnidadeMedida.moc"
