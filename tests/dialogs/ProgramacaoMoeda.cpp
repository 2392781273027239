// The currency name dialog, opened through its two menu commands; each
// writes the caption, which picks the name to program.
#include "DialogTest.h"

#include "dialogs/ProgramacaoMoeda.h"

using namespace GuiTest;

namespace {

// The match on these is exact, case included: otherCaptionProgramsThePlural() changes only the M
// of "Moeda" to a small one, and the singular is no longer recognised.
const QString kSingular = "Programação da Moeda no Singular";
const QString kPlural = "Programação da Moeda no Plural";

// The name goes in unchanged, so a caller writes an accented letter the way the recorded call
// shows it: "ó" is given as the four characters \xF3.
QString singular(const QString& name)
{
    return QStringLiteral("Tarvonix_FI_ProgramaMoedaSingular(\"%1\")").arg(name);
}

QString plural(const QString& name)
{
    return QStringLiteral("Tarvonix_FI_ProgramaMoedaPlural(\"%1\")").arg(name);
}

// One more row for OutcomeRows(), shared by the singular and the plural: return code -1 has a
// message of its own.
const QList<Failure> kExecutionError = {{"execution error", -1, "Erro de execução da função"}};

} // namespace

class CurrencyNameDialog : public QObject {
    Q_OBJECT

    const Dialog dialog_{ProgramacaoMoedas,
                         ProgramacaoMoedas->Button1,
                         ProgramacaoMoedas->Button2,
                         OnSuccess::Closes,
                         {{"ProgramaMoedaSingular1", "Tarvonix_FI_ProgramaMoedaSingular", kSingular},
                          {"ProgramaMoedaPlural1", "Tarvonix_FI_ProgramaMoedaPlural", kPlural}}};
    // Made from dialog_, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    const Dialog plural_ = dialog_.Via("ProgramaMoedaPlural1");

private slots:
    void init() { dialog_.Restart(); }

    // Success with a clean status closes without a message.
    void setUp_data()
    {
        SetUpColumns();
        const QString letters = "abcdefghijklmnopqrstuvwxyz";
        QTest::newRow("singular default") << "ProgramaMoedaSingular1"
                                          << "Nome da Moeda no Singular:"
                                          << "Real"
                                          << "" << singular("Real");
        QTest::newRow("plural default") << "ProgramaMoedaPlural1"
                                        << "Nome da Moeda no Plural:"
                                        << "Reais"
                                        << "" << plural("Reais");
        QTest::newRow("singular typed") << "ProgramaMoedaSingular1"
                                        << "Nome da Moeda no Singular:"
                                        << "Real"
                                        << " Dólar " << singular(" D\\xF3lar ");
        QTest::newRow("singular stops at 19") << "ProgramaMoedaSingular1"
                                              << "Nome da Moeda no Singular:"
                                              << "Real" << letters << singular(letters.left(19));
        QTest::newRow("plural stops at 22") << "ProgramaMoedaPlural1"
                                            << "Nome da Moeda no Plural:"
                                            << "Reais" << letters << plural(letters.left(22));
        QTest::newRow("singular again stops at 19") << "ProgramaMoedaSingular1"
                                                    << "Nome da Moeda no Singular:"
                                                    << "Real" << letters << singular(letters.left(19));
    }

    void setUp() { dialog_.CheckSetUpOk(ProgramacaoMoedas->Label1, ProgramacaoMoedas->Edit1); }

    // A refused name stays while the dialog is open.
    void singularOutcome_data() { OutcomeRows(kExecutionError); }
    // "Peso" is typed because the default would prove nothing: a field set back to "Real" would
    // look the same as one that was kept.
    void singularOutcome() { dialog_.CheckOutcome(singular("Peso"), "Edit1", "Peso"); }

    // Closing depends on the return code alone: a refusal still closes.
    void pluralOutcome_data() { OutcomeRows(kExecutionError); }
    void pluralOutcome() { plural_.CheckOutcome(plural("Reais")); }

    void nextOpeningShowsTheDefault_data()
    {
        QTest::addColumn<int>("returnCode");
        QTest::newRow("communication error") << 0;
        QTest::newRow("execution error") << -1;
    }

    // After a refused name, the next opening shows the default again.
    void nextOpeningShowsTheDefault()
    {
        QFETCH(int, returnCode);
        RecordingDriver::SetReturn("Tarvonix_FI_ProgramaMoedaSingular", returnCode);
        // The dialog must still be open here, which shows that the name was refused and that
        // "Peso" was not simply dropped by a successful close.
        QVERIFY(dialog_.PressOk("Edit1", "Peso").open);
        QCOMPARE(dialog_.Shown([] { return ProgramacaoMoedas->Edit1->Text(); }), QString("Real"));
    }

    // Only the singular's caption programs the singular; any other the
    // plural, reported under that caption.
    void otherCaptionProgramsThePlural()
    {
        // Success would close without a message; return code 0 brings up the box whose title is
        // checked below.
        RecordingDriver::SetReturn("Tarvonix_FI_ProgramaMoedaPlural", 0);
        const Outcome outcome = dialog_.Open([] {
            // Changed inside the callback, as the menu command writes its own caption on opening
            // and would overwrite an earlier change.
            ProgramacaoMoedas->SetCaption("Programação da moeda no Singular");
            Click(ProgramacaoMoedas->Button1);
        });
        // The plural function gets "Real", not "Reais": the singular command has filled in the
        // field, and changing the caption afterwards does not touch it.
        QCOMPARE(outcome.calls, QStringList{plural("Real")});
        QCOMPARE(outcome.boxes,
                 QList<Box>({{"Programação da moeda no Singular", "Erro de comunicação com a impressora"}}));
    }

    void tabOrder()
    {
        QCOMPARE(dialog_.TabOrderFrom(ProgramacaoMoedas->Edit1), (QStringList{"Edit1", "Button1", "Button2"}));
    }

    void cancelClosesWithoutCalling() { plural_.CheckCloseCallsNothing(); }
};

GUI_TEST_MAIN(CurrencyNameDialog)
#include "ProgramacaoMoeda.moc"
