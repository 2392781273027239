// Start-up and the main window: the forms in their fixed order, the menu
// tree, and the two ways the program ends.
#include "GuiTest.h"

#include "app/Principal.h"
#include "dialogs/InicializacaoImpressora.h"

#include <QApplication>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace GuiTest;

namespace {

// The whole menu as "caption [name]" lines, indented by level.
QString menuTree(const QList<QAction*>& items, const QString& indent)
{
    // The tree is built depth first: an action's own line comes before the lines of its submenu,
    // which the recursion indents by four more spaces. A separator has no caption worth comparing,
    // so it prints as "-", but its object name still follows and keeps a misplaced or renamed
    // separator visible in the comparison.
    QString tree;
    for (QAction* item : items) {
        tree += indent + (item->isSeparator() ? QString("-") : item->text()) + " [" + item->objectName() + "]\n";
        if (item->menu())
            tree += menuTree(item->menu()->actions(), indent + "    ");
    }
    return tree;
}

const char* const kRegistry[] = {
    "Principal",
    "VendaItem",
    "VendaItemDepto",
    "InicioFechamentoCupom",
    "EfetuaFormaPagto",
    "TerminaFechamento",
    "AumentaDescItem",
    "EstornoFormaPagto",
    "UtilizacaoUnidadeMedida",
    "AbreBilhetePassagem",
    "RelatorioGerencial1",
    "RecebimentosNaoFiscais",
    "AbreCompNaoFiscal",
    "UsaCompNaoFiscal",
    "Sangrias",
    "Suprimentos",
    "LeituraMemoriaFiscal",
    "Inicializacao",
    "NomeiaTotDepto",
    "ProgAliquotas",
    "ForcaImpactoAgulha",
    "ImpressaoCheques",
    "ProgramacaoMoedas",
    "InclusaoCidadeFavorecido",
    "RegistroVenda",
    "TransferenciaItens",
    "ConferenciaMesas",
    "TransferenciaMesas",
    "AberturaCupomRestaurante",
    "FechamentoContaDividida",
    "FechaCupomResumido1",
    "RelatorioMesasAbertas",
    "RegistroVendaSerial",
};

// Runs the application's event loop until the program ends; returns its exit code.
int runEventLoop(const std::function<void()>& script)
{
    // The zero timer queues the script, so it runs once exec() has started the loop. Called
    // directly, a script that quits would do so before there is a loop to end, and exec() would
    // then wait with nothing left to stop it. For the same reason the script has to end the
    // program itself, or this function does not return.
    QTimer::singleShot(0, script);
    return QApplication::exec();
}

} // namespace

class Startup : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The recorded calls and the message boxes outlive a test, so both are emptied here; a
        // later check for "no calls" or "one box" then speaks of its own test alone. The main
        // window is shown again because a test that closes it leaves it hidden, and the tests
        // after that one use the same window.
        RecordingDriver::Reset();
        TakeBoxes();
        Principal->Show();
    }

    // Forms are created in the registry's order, the main window first.
    void formsInRegistryOrder()
    {
        // Both lists are gathered in full and compared at once, so a missing form, an extra one
        // and two in swapped places each make the test fail.
        QStringList created;
        for (TForm* form : Application->Forms())
            created << form->objectName();
        QStringList expected;
        for (const char* name : kRegistry)
            expected << name;
        QCOMPARE(created, expected);
        // The cast gives both sides of the comparison the same pointer type, as Principal is
        // declared with its own form class.
        QCOMPARE(Application->MainForm(), static_cast<TForm*>(Principal));
        // The main window is exempt because init() has just shown it. Any other form has to stay
        // hidden until something opens it, and the failure message names the one that did not.
        for (TForm* form : Application->Forms())
            QVERIFY2(form == Principal || !form->isVisible(), qPrintable(form->objectName()));
    }

    // A normal start, in a session without XDG_RUNTIME_DIR among others, says
    // nothing on stderr: this test program is started again, as far as its
    // first test, where that is so.
    void startUpIsQuiet()
    {
        // Declared before the child process, so it is destroyed after it: the folder is still
        // there for as long as the child may write to it, and is removed with its contents when
        // the test returns.
        const QTemporaryDir temporary;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without this variable Qt on Unix falls back on a folder of its own making and may say so
        // on stderr, which is the case to provoke. The change is made in a copy of the
        // environment, so the running test program keeps its own value.
        environment.remove("XDG_RUNTIME_DIR");
        environment.insert("TMPDIR", temporary.path()); // where Qt's own runtime folder would go
        QProcess child;
        child.setProcessEnvironment(environment);
        // Naming a single test function keeps the child away from startUpIsQuiet(), which would
        // otherwise start a further child, and that one another.
        child.start(QCoreApplication::applicationFilePath(), {"Startup", "formsInRegistryOrder"});
        // The limit is in milliseconds, two minutes. The wait also returns false when the child
        // could not be started, so that case fails here and not in the checks below.
        QVERIFY(child.waitForFinished(120000));
        // The exit status has to be checked first, because the exit code means nothing after a
        // crash.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        // Comparing with an empty string, rather than asking whether the output is empty, makes a
        // failure print what the child wrote.
        QCOMPARE(QString::fromLocal8Bit(child.readAllStandardError()), QString());
    }

    void mainWindow()
    {
        QCOMPARE(Principal->Caption(), QString("Ondrixal - Exemplo em Lumenar 5.3 Usando a DLL Ondrixal - V1.0"));
        // The size is that of the central widget, so the menu bar and the window frame do not
        // count towards the 744 by 359.
        QCOMPARE(Principal->centralWidget()->size(), QSize(744, 359));
        // Equal minimum and maximum sizes are what keeps the user from resizing the window.
        QCOMPARE(Principal->minimumSize(), Principal->maximumSize());
        QVERIFY(Principal->centralWidget()->children().isEmpty());
        QVERIFY(Principal->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(Principal->windowFlags() & Qt::WindowCloseButtonHint);
    }

    void menu()
    {
        const QString expected = "Cupom &Fiscal [CupomFiscal1]\n"
                                 "    A&bre Cupom [AbreCupom1]\n"
                                 "    &Vende Item [VendeItem1]\n"
                                 "    Vende Item &Departamento [VendeItemDepartamento1]\n"
                                 "    Cancela Item &Anterior [CancelaItemAnterior1]\n"
                                 "    Cancela Item &Genérico [CancelaItemGenrico1]\n"
                                 "    Ca&ncela Cupom [CancelaCupom1]\n"
                                 "    &Inicia Fechamento Cupom [IniciaFechamentoCupo1]\n"
                                 "    &Efetua Forma de Pagamento [EfetuaFormadePagamento1]\n"
                                 "    &Termina Fechamento Cupom [TerminaFechamentoCupom1]\n"
                                 "    - [N1]\n"
                                 "    Au&menta Descrição do Item [AumentaDescriodoItem1]\n"
                                 "    Autenticação de Do&cumentos [AutenticaodeDocumentos1]\n"
                                 "    Estorno &Forma de Pagamento [EstornoFormasdePagamento1]\n"
                                 "    Usa &Unidade de Medida [UsaUnidadedeMedida1]\n"
                                 "    - [N2]\n"
                                 "    Abre Bilhete de &Passagem [AbreBilhetedePassagem1]\n"
                                 "    - [N3]\n"
                                 "    Sai&r [Sair1]\n"
                                 "&Operações não Fiscais [OperaesnoFiscais1]\n"
                                 "    Relatório &Gerencial [RelatrioGerencial1]\n"
                                 "    &Fecha Relatório Gerencial [FechaRelatrioGerencial1]\n"
                                 "    Re&cebimento não Fiscal [RecebimentonoFiscal1]\n"
                                 "    A&bre Comprovante não Fiscal Vinculado [AbreComprovantenoFiscalVinculado1]\n"
                                 "    U&sa Comprovante não Fiscal Vinculado [UsaComprovantenoFiscalVinculado1]\n"
                                 "    Fec&ha Comprovante não Fiscal Vinculado [FechaComprovantenoFiscalVinculado1]\n"
                                 "    &Sangria [Sangria1]\n"
                                 "    S&uprimento [Suprimento1]\n"
                                 "&Relatórios Fiscais [RelatriosFiscais1]\n"
                                 "    Leitura &X [LeituraX1]\n"
                                 "    Leit&ura X pela Serial [LeituraXpelaSerial1]\n"
                                 "    Leitura da Memória &Fiscal [LeituradaMemriaFiscal1]\n"
                                 "        Por &Data [LeituraMemData1]\n"
                                 "        Por &Redução [LeituraMemReducao1]\n"
                                 "        Pela Serial por Da&ta [LeituraMemDataSerial1]\n"
                                 "        Pela Serial por Re&dução [LeituraMemReducaoSerial1]\n"
                                 "    Redução &Z [ReduoZ1]\n"
                                 "    - [N4]\n"
                                 "    Mapa R&esumo [MapaResumo1]\n"
                                 "    Relatório Tipo 60 &Analítico [RelatrioTipo60Analtico1]\n"
                                 "    Relatório Tipo 60 &Mestre [RelatrioTipo60Mestre1]\n"
                                 "    A&bertura do Dia [AberturadoDia1]\n"
                                 "    Fec&hamento do Dia [FechamentodoDia1]\n"
                                 "&Inicialização [Inicializao1]\n"
                                 "    Altera Símbolo da Moe&da [AlteraSmbolodaMoeda1]\n"
                                 "    Ativa/Desativa &Horário de Verão [AtivaDesativaHorriodeVero1]\n"
                                 "    Nomeia &Departamento [NomeiaDepartamento1]\n"
                                 "    Nomeia T&otalizador não Sujeito ao ICMS [NomeiaTotnaoSujeitoICMS1]\n"
                                 "    Programa A&líquota [ProgramaAlquota1]\n"
                                 "    Programa &Arredondamento [ProgramaArredondamento1]\n"
                                 "    Programa &Truncamento [ProgramaTruncamento1]\n"
                                 "    Programa Es&paço Entre Linhas [ProgramaEspaoEntreLinhas1]\n"
                                 "    Programa Força de &Impacto das Agulhas [ProgForcaImpactoAgulhas1]\n"
                                 "    Programa Li&nhas Entre Cupons [ProgramaLinhasEntreCupons1]\n"
                                 "    Re&seta Impressora [ResetaImpressora1]\n"
                                 "Infor&mações da Impressora [InformaesdaImpressora1]\n"
                                 "    A&líquotas Cadastradas [AliquotasCadastradas1]\n"
                                 "    Alí&quotas de ISS [AliquotasISS1]\n"
                                 "    Can&celamentos [Cancelamentos1]\n"
                                 "    Dados da Última R&edução Z [DadosReducaoZ1]\n"
                                 "    Data e &Hora da Impressora [DataHoraImpressora1]\n"
                                 "    Data do Mo&vimento [DataMovimento1]\n"
                                 "    De&partamentos [Departamento1]\n"
                                 "    Desc&ontos [Descontos1]\n"
                                 "    Flags &Fiscais [FlagsFiscais1]\n"
                                 "    Formas de Pa&gamento [FormasPagamento1]\n"
                                 "    Grande &Total [GrandeTotal1]\n"
                                 "    Nº de Cupons Cancela&dos [NCuponsCancelados1]\n"
                                 "    Nº de &Reduções Z [NReducoesZ1]\n"
                                 "    Nº de &Série [NSerie1]\n"
                                 "    Nº do Cupom [NCupom1]\n"
                                 "    Nº do Último &Item Vendido [NUltimoItemVendido1]\n"
                                 "    Leitura dos Recebi&mentos [LeituraRecebimentos1]\n"
                                 "    Su&b Total do Cupom [SubTotaCupom1]\n"
                                 "    Totali&zadores Parciais [TotalizadoresParciais1]\n"
                                 "    Leitura dos Índices das Alíquotas de ISS [LeituraIndiceAliquotasISS1]\n"
                                 "    - [N5]\n"
                                 "    Imprime C&onfigurações da Impressora [ImprimeConfigImpressora1]\n"
                                 "    Imprime Dep&artamentos [ImprimeDepartamentos1]\n"
                                 "&Gaveta de Dinheiro [GavetadeDinheiro1]\n"
                                 "    A&ciona Gaveta [AcionaGaveta1]\n"
                                 "    Verifica E&stado da Gaveta [VerificaEstadoGaveta1]\n"
                                 "&Cheque [Cheque1]\n"
                                 "    Imprime C&heque [ImprimeCheque1]\n"
                                 "    Can&cela Impressão do Cheque [CancelaImpressaoCheque1]\n"
                                 "    Programa Moeda no &Singular [ProgramaMoedaSingular1]\n"
                                 "    Programa Moeda no &Plural [ProgramaMoedaPlural1]\n"
                                 "    Stat&us do Cheque [StatusCheque1]\n"
                                 "    Inclui Ci&dade e Favorecido [IncluiCidadeFavorecido1]\n"
                                 "R&estaurante [Restaurante1]\n"
                                 "    Re&gistra Venda [RegistraVenda1]\n"
                                 "    Cance&la Venda [CancelaVenda1]\n"
                                 "    C&onferência de Mesa [ConferenciaMesa1]\n"
                                 "    Transferência de &Itens [TransferenciaItens1]\n"
                                 "    Tr&ansferência de Mesa [TransferenciaMesa1]\n"
                                 "    A&bre Cupom [AbreCupom2]\n"
                                 "    Inicia Fec&hamento Cupom [IniciaFechamentoCupomRest1]\n"
                                 "    E&fetua Forma Pagamento [EfetuaFormaPagamentoRest1]\n"
                                 "    Ter&mina Fechamento do Cupom [TerminaFechamentodoCupomRest1]\n"
                                 "    Termina Fechamento com Conta &Dividida [FechaCupomcomContaDividida1]\n"
                                 "    Fecha Cupom Res&umido [FechaCupomResumidoRest1]\n"
                                 "    Ca&ncela Cupom [CancelaCupomRest2]\n"
                                 "    - [N6]\n"
                                 "    Imprime Carda&pio [ImprimeCardapio1]\n"
                                 "    Leitura do Cardapio pela &Serial [LeituraCardapioSerial1]\n"
                                 "    &Relatório de Mesas Abertas [RelatorioMesasAbertas1]\n"
                                 "    Rela&tório pela Serial de Mesas Abertas [RelatorioSerialMesasAbertas1]\n"
                                 "    Leitura dos Registros de &Vendas pela Serial [LeituraRegistrosVendasSerial1]\n";
        QCOMPARE(menuTree(Principal->MainMenu1->actions(), ""), expected);
        for (QAction* item : Principal->findChildren<QAction*>()) {
            QVERIFY(item->isEnabled() && item->isVisible() && !item->isCheckable());
            QVERIFY(item->shortcut().isEmpty());
        }
    }

    // An exception raised by a handler is shown, and the program goes on.
    void conversionErrorLeavesTheProgramRunning()
    {
        // The script opens the dialog, types a text that is no integer and clicks the button, so
        // the conversion throws inside the click handler. "Sair" is triggered after Run() has
        // returned, outside the dialog: the loop can end with code 0 by that route only if it
        // survived the exception.
        const int exitCode = runEventLoop([] {
            Run("ProgramaLinhasEntreCupons1", [] {
                Inicializacao->Edit1->SetText("x");
                Click(Inicializacao->Button1);
            });
            MenuItem("Sair1")->trigger();
        });
        QCOMPARE(exitCode, 0);
        const QList<Box> boxes = TakeBoxes();
        // QCOMPARE leaves the test function when it fails, so the accesses to boxes[0] below are
        // not reached with an empty list.
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes[0].error());
        // The error box carries the application's title, not the caption of the dialog whose
        // button was clicked.
        QCOMPARE(boxes[0].caption, Application->Title());
        QCOMPARE(boxes[0].text, QString("'x' não é um valor inteiro válido"));
    }

    // "Sair" ends the loop with exit code 0, asking nothing and calling no driver function.
    void sairEndsTheProgram()
    {
        // The script does nothing but trigger the menu item, and init() has emptied both records,
        // so any call or box found afterwards comes from "Sair" itself.
        QCOMPARE(runEventLoop([] { MenuItem("Sair1")->trigger(); }), 0);
        QVERIFY(RecordingDriver::Calls().isEmpty());
        QVERIFY(TakeBoxes().isEmpty());
    }

    void closingTheMainWindowEndsTheProgram()
    {
        // Closes the window directly, without going through the "Sair" menu item, and expects the
        // same exit code.
        QCOMPARE(runEventLoop([] { Principal->close(); }), 0);
        QVERIFY(RecordingDriver::Calls().isEmpty());
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the output of moc is included at the end, where
// the class is already defined.
GUI_TEST_MAIN(Startup)
#include "Startup.moc"
