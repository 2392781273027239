// The value input dialog, opened through its three menu commands; each
// writes the caption, which picks the setting to program.
#include "DialogTest.h"

#include "dialogs/InicializacaoImpressora.h"

using namespace GuiTest;

namespace {

// Checks one input form that serves three settings, where the menu command sets the caption, label
// and default, and OK picks the function from the caption. These texts are the captions the form
// is matched by, so they have to equal its own letter for letter. The symbol goes out as quoted
// text, the two line settings as bare numbers, which is why they alone have tests for input that
// is not a number. Opening through a command sets the field afresh.
const QString kSimbolo = "Alteração do Símbolo da Moeda";
const QString kEspaco = "Programação de Espaço Entre Linhas";
const QString kLinhas = "Programação de Linhas Entre Cupons";

const QList<Failure> kExecutionError = {{"execution error", -1, "Erro de execução da função"}};

} // namespace

class ValueInputDialog : public QObject {
    Q_OBJECT

    const Dialog dialog_{Inicializacao,
                         Inicializacao->Button1,
                         Inicializacao->Button2,
                         OnSuccess::Closes,
                         {{"AlteraSmbolodaMoeda1", "Tarvonix_FI_AlteraSimboloMoeda", kSimbolo},
                          {"ProgramaEspaoEntreLinhas1", "Tarvonix_FI_EspacoEntreLinhas", kEspaco},
                          {"ProgramaLinhasEntreCupons1", "Tarvonix_FI_LinhasEntreCupons", kLinhas}}};
    // Via() is called on dialog_, and members are initialised in the order they are declared, so
    // dialog_ has to stay above these two.
    const Dialog espaco_ = dialog_.Via("ProgramaEspaoEntreLinhas1");
    const Dialog linhas_ = dialog_.Via("ProgramaLinhasEntreCupons1");

private slots:
    void init() { dialog_.Restart(); }

    // Success with a clean status closes without a message.
    void setUp_data()
    {
        SetUpColumns();
        QTest::newRow("currency symbol default keeps its blank") << "AlteraSmbolodaMoeda1"
                                                                 << "Símbolo da Moeda:"
                                                                 << " R"
                                                                 << ""
                                                                 << "Tarvonix_FI_AlteraSimboloMoeda(\" R\")";
        QTest::newRow("currency symbol typed") << "AlteraSmbolodaMoeda1"
                                               << "Símbolo da Moeda:"
                                               << " R"
                                               << "US$"
                                               << "Tarvonix_FI_AlteraSimboloMoeda(\"US$\")";
        QTest::newRow("line spacing default") << "ProgramaEspaoEntreLinhas1"
                                              << "Número de Espaços:"
                                              << "0"
                                              << ""
                                              << "Tarvonix_FI_EspacoEntreLinhas(0)";
        QTest::newRow("lines between coupons default") << "ProgramaLinhasEntreCupons1"
                                                       << "Número de Linhas:"
                                                       << "8"
                                                       << ""
                                                       << "Tarvonix_FI_LinhasEntreCupons(8)";
        QTest::newRow("lines between coupons, negative") << "ProgramaLinhasEntreCupons1"
                                                         << "Número de Linhas:"
                                                         << "8"
                                                         << "-1"
                                                         << "Tarvonix_FI_LinhasEntreCupons(-1)";
        QTest::newRow("typing stops at three characters") << "ProgramaLinhasEntreCupons1"
                                                          << "Número de Linhas:"
                                                          << "8"
                                                          << "1234"
                                                          << "Tarvonix_FI_LinhasEntreCupons(123)";
    }

    void setUp() { dialog_.CheckSetUpOk(Inicializacao->Label1, Inicializacao->Edit1); }

    // What was typed stays while the dialog is open.
    void linesBetweenCouponsOutcome_data() { OutcomeRows(kExecutionError); }
    void linesBetweenCouponsOutcome() { linhas_.CheckOutcome("Tarvonix_FI_LinhasEntreCupons(5)", "Edit1", "5"); }

    // Closing depends on the return code alone: a refusal still closes.
    void lineSpacingOutcome_data() { OutcomeRows(kExecutionError); }
    // No field is typed into, so the call carries the default 0.
    void lineSpacingOutcome() { espaco_.CheckOutcome("Tarvonix_FI_EspacoEntreLinhas(0)"); }

    void notANumber_data()
    {
        CommandColumn();
        QTest::addColumn<QString>("typed");
        QTest::newRow("lines between coupons, empty") << "ProgramaLinhasEntreCupons1"
                                                      << "";
        QTest::newRow("lines between coupons, letters") << "ProgramaLinhasEntreCupons1"
                                                        << "1a";
        QTest::newRow("line spacing, empty") << "ProgramaEspaoEntreLinhas1"
                                             << "";
        QTest::newRow("line spacing, letters") << "ProgramaEspaoEntreLinhas1"
                                               << "x";
    }

    void notANumber()
    {
        QFETCH(QString, typed);
        dialog_.RowCommand().CheckConversionError("Edit1", typed);
    }

    // "Outra" equals none of the three captions, so no setting can be chosen.
    void unknownCaptionReportsCommunicationError() { linhas_.CheckUnknownCaption("Outra"); }

    void tabOrder()
    {
        QCOMPARE(linhas_.TabOrderFrom(Inicializacao->Edit1), (QStringList{"Edit1", "Button1", "Button2"}));
    }

    void cancelClosesWithoutCalling() { dialog_.CheckCloseCallsNothing(); }

    void eachCommandResetsTheField()
    {
        // Leaves a typed 5 behind by closing without OK, through the command whose default is 8.
        linhas_.CheckCloseCallsNothing("Edit1", "5");
        // The field must show the default of the new command, 0, and neither the 5 left behind nor
        // the 8.
        QCOMPARE(espaco_.Shown([] { return Inicializacao->Edit1->Text(); }), QString("0"));
        // Neither opening pressed OK, so the driver must have recorded no command.
        QCOMPARE(RecordingDriver::CommandCalls(), QStringList());
    }
};

GUI_TEST_MAIN(ValueInputDialog)
#include "InicializacaoImpressora.moc"
