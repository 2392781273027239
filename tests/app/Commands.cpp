// Every direct command and query, triggered through its menu item: the call
// it makes, and the box it shows.
#include "GuiTest.h"

#include <QTest>

using namespace GuiTest;

class Commands : public QObject {
    Q_OBJECT

private slots:
    // Runs before each data row as well as before each test, so no row sees the calls, answers or
    // return codes of another.
    void init()
    {
        RecordingDriver::Reset();
        // The result is dropped on purpose: taking the boxes empties the list, so a box left by an
        // earlier row cannot be counted in the next one.
        TakeBoxes();
    }

    // Each row gives the exact call, arguments included, and the caption used on failure. The same
    // driver function may appear twice: CancelaCupom1 and CancelaCupomRest2 make the same call but
    // report under different titles.
    void direct_data()
    {
        // The column names must match the QFETCH names in direct(), and the values of a row must
        // be streamed in this order and with these types.
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("title");

        const struct {
            const char* menuItem;
            const char* call;
            const char* title;
        } rows[] = {
            {"AbreCupom1", "Tarvonix_FI_AbreCupom(\"\")", "Abertura do Cupom Fiscal"},
            {"CancelaItemAnterior1", "Tarvonix_FI_CancelaItemAnterior()", "Cancelamento de Item Anterior"},
            {"CancelaItemGenrico1", "Tarvonix_FI_CancelaItemGenerico(\"001\")", "Cancelamento de Item Anterior"},
            {"CancelaCupom1", "Tarvonix_FI_CancelaCupom()", "Cancelamento de Cupom"},
            {"AutenticaodeDocumentos1", "Tarvonix_FI_Autenticacao()", "Autenticação"},
            {"FechaRelatrioGerencial1", "Tarvonix_FI_FechaRelatorioGerencial()", "Fechamento do Relatório Gerencial"},
            {"FechaComprovantenoFiscalVinculado1", "Tarvonix_FI_FechaComprovanteNaoFiscalVinculado()",
             "Fechamento do Comprovante Não Fiscal"},
            {"LeituraX1", "Tarvonix_FI_LeituraX()", "Leitura X"},
            {"LeituraXpelaSerial1", "Tarvonix_FI_LeituraXSerial()", "Leitura X pela Serial"},
            {"ReduoZ1", "Tarvonix_FI_ReducaoZ(\"\", \"\")", "Redução Z"},
            {"MapaResumo1", "Tarvonix_FI_MapaResumo()", "Mapa Resumo"},
            {"RelatrioTipo60Analtico1", "Tarvonix_FI_RelatorioTipo60Analitico()", "Relatório Tipo 60 Analítico"},
            {"RelatrioTipo60Mestre1", "Tarvonix_FI_RelatorioTipo60Mestre()", "Relatório Tipo 60 Mestre"},
            {"AberturadoDia1", "Tarvonix_FI_AberturaDoDia(\"10,00\", \"\")", "Abertura do Dia"},
            {"FechamentodoDia1", "Tarvonix_FI_FechamentoDoDia()", "Fechamento do Dia"},
            {"AtivaDesativaHorriodeVero1", "Tarvonix_FI_ProgramaHorarioVerao()", "Horário de Verão"},
            {"ProgramaArredondamento1", "Tarvonix_FI_ProgramaArredondamento()", "Programa Arredondamento"},
            {"ProgramaTruncamento1", "Tarvonix_FI_ProgramaTruncamento()", "Programa Truncamento"},
            {"ResetaImpressora1", "Tarvonix_FI_ResetaImpressora()", "Reset da Impressora"},
            {"ImprimeConfigImpressora1", "Tarvonix_FI_ImprimeConfiguracoesImpressora()", "Informações da Impressora"},
            {"ImprimeDepartamentos1", "Tarvonix_FI_ImprimeDepartamentos()", "Informações da Impressora"},
            {"AcionaGaveta1", "Tarvonix_FI_AcionaGaveta()", "Abertura da Gaveta"},
            {"CancelaImpressaoCheque1", "Tarvonix_FI_CancelaImpressaoCheque()", "Cancelamento da Impressão do Cheque"},
            {"CancelaCupomRest2", "Tarvonix_FI_CancelaCupom()", "Cancelamento do Cupom"},
            {"ImprimeCardapio1", "Tarvonix_FIR_ImprimeCardapio()", "Impressão do Cardápio"},
            {"LeituraCardapioSerial1", "Tarvonix_FIR_CardapioPelaSerial()", "Leitura do Cardápio pela Serial"},
            {"RelatorioSerialMesasAbertas1", "Tarvonix_FIR_RelatorioMesasAbertasSerial()",
             "Relatório pela Serial de Mesas Abertas"},
        };
        // The menu item also names the row, so a failing row points straight at its item. The
        // titles hold accented letters and are decoded as UTF-8.
        for (const auto& row : rows)
            QTest::newRow(row.menuItem) << row.menuItem << row.call << QString::fromUtf8(row.title);
    }

    // A clean success says nothing; a failure is reported under the title.
    void direct()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, call);
        QFETCH(QString, title);

        // The first run relies on what Reset() left behind: a return code and status that count as
        // success. Exactly one command and no box are expected.
        Run(menuItem);
        QCOMPARE(RecordingDriver::CommandCalls(), QStringList{call});
        QCOMPARE(TakeBoxes().size(), 0);

        // Cuts the call at its first parenthesis, since return codes are set by bare name:
        // Tarvonix_FI_LeituraX() becomes Tarvonix_FI_LeituraX.
        const QString function = call.left(call.indexOf('('));
        // Same item, now with a failing driver. The return code -6 must bring up one box with that
        // code's message under the row's own title.
        RecordingDriver::SetReturn(function.toLatin1().constData(), -6);
        Run(menuItem);
        const QList<Box> boxes = TakeBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].caption, title);
        QCOMPARE(boxes[0].text, QString("impressora desligada ou cabo de comunicação desconectado"));
    }

    void queries_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("function");
        QTest::addColumn<QList<QByteArray>>("answers");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");

        const QString info = "Informações da Impressora";
        const QList<QByteArray> none;
        auto text = [&](const char* menuItem, const char* function, const QByteArray& answer, const QString& title,
                        const QString& label) {
            QTest::newRow(menuItem) << menuItem << function << QList<QByteArray>{answer} << 0 << title
                                    << "\n" + label + QString::fromLatin1(answer);
        };
        text("AliquotasCadastradas1", "Tarvonix_FI_RetornoAliquotas", "1800,1200", "Programa Arredondamento",
             "Alíquotas: ");
        text("AliquotasISS1", "Tarvonix_FI_VerificaAliquotasIss", "0500", info, "Alíquotas de ISS: ");
        text("Cancelamentos1", "Tarvonix_FI_Cancelamentos", "00000000001234", info, "Cancelamentos: ");
        text("DadosReducaoZ1", "Tarvonix_FI_DadosUltimaReducao", "00,0001", info, "DadosReducao: ");
        text("Departamento1", "Tarvonix_FI_VerificaDepartamentos", "Calcados", info, "Departamentos: ");
        text("Descontos1", "Tarvonix_FI_Descontos", "00000000000010", info, "Descontos: ");
        text("FormasPagamento1", "Tarvonix_FI_VerificaFormasPagamento", "Dinheiro", info, "Formas de Pagto: ");
        text("GrandeTotal1", "Tarvonix_FI_GrandeTotal", "000000000000012345", info, "Grande Total: ");
        text("NCuponsCancelados1", "Tarvonix_FI_NumeroCuponsCancelados", "0002", info, "Nº de Cupons Cancelados: ");
        text("NReducoesZ1", "Tarvonix_FI_NumeroReducoes", "0003", info, "Nº de Reduções: ");
        text("NSerie1", "Tarvonix_FI_NumeroSerie", "OX0000000000001", info, "Nº de Série: ");
        text("NCupom1", "Tarvonix_FI_NumeroCupom", "000123", info, "Nº do Cupom: ");
        text("NUltimoItemVendido1", "Tarvonix_FI_UltimoItemVendido", "0007", info, "Último Item Vendido: ");
        text("LeituraRecebimentos1", "Tarvonix_FI_VerificaRecebimentoNaoFiscal", "01Recebimentos", info,
             "Recebimentos: ");
        text("SubTotaCupom1", "Tarvonix_FI_SubTotal", "00000000000100", info, "Sub Total: ");
        text("TotalizadoresParciais1", "Tarvonix_FI_VerificaTotalizadoresParciais", "0000", info,
             "Totalizadores Parciais: ");
        text("LeituraIndiceAliquotasISS1", "Tarvonix_FI_VerificaIndiceAliquotasIss", "03", info,
             "Índice das alíquotas de ISS: ");

        // Answers that fill their whole buffer, with no terminator, are read up to its end.
        QTest::newRow("full buffer") << "NSerie1"
                                     << "Tarvonix_FI_NumeroSerie" << QList<QByteArray>{QByteArray(16, 'A')} << 0 << info
                                     << "\nNº de Série: " + QString(16, 'A');
        QTest::newRow("Windows-1252 answer")
            << "Departamento1"
            << "Tarvonix_FI_VerificaDepartamentos" << QList<QByteArray>{"Cal\xe7\x61\x64os"} << 0 << info
            << "\nDepartamentos: Calçados";

        QTest::newRow("date and time") << "DataHoraImpressora1"
                                       << "Tarvonix_FI_DataHoraImpressora" << QList<QByteArray>{"251299", "235901"} << 0
                                       << info << "\nData: 25/12/99  Hora: 23:59:01";
        QTest::newRow("date and time, empty")
            << "DataHoraImpressora1"
            << "Tarvonix_FI_DataHoraImpressora" << none << 0 << info << "\nData: //  Hora: ::";
        QTest::newRow("date and time, short") << "DataHoraImpressora1"
                                              << "Tarvonix_FI_DataHoraImpressora" << QList<QByteArray>{"251", "2"} << 0
                                              << info << "\nData: 25/1/  Hora: 2::";
        QTest::newRow("fiscal day") << "DataMovimento1"
                                    << "Tarvonix_FI_DataMovimento" << QList<QByteArray>{"010226"} << 0 << info
                                    << "\nData do Movimento: 01/02/26";

        auto value = [&](const char* row, const char* menuItem, const char* function, int answer, const QString& title,
                         const QString& shown) {
            QTest::newRow(row) << menuItem << function << none << answer << title << shown;
        };
        value("flags 0", "FlagsFiscais1", "Tarvonix_FI_FlagsFiscais", 0, info, "\nFlags Fiscais: OK");
        value("flags 33", "FlagsFiscais1", "Tarvonix_FI_FlagsFiscais", 33, info,
              "\nFlags Fiscais: Permite cancelar o cupom fiscal\nCupom fiscal aberto\n");
        value("flags 64", "FlagsFiscais1", "Tarvonix_FI_FlagsFiscais", 64, info, "\nFlags Fiscais: ");
        value("flags all", "FlagsFiscais1", "Tarvonix_FI_FlagsFiscais", 255, info,
              "\nFlags Fiscais: Memória fiscal sem espaço\nPermite cancelar o cupom fiscal\n"
              "Já houve redução Z no dia\nHorário de verão selecionado\n"
              "Fechamento das formas de pagamento iniciado\nCupom fiscal aberto\n");
        value("drawer closed", "VerificaEstadoGaveta1", "Tarvonix_FI_VerificaEstadoGaveta", 0, "Estado da Gaveta",
              "\nFechada");
        value("drawer open", "VerificaEstadoGaveta1", "Tarvonix_FI_VerificaEstadoGaveta", 1, "Estado da Gaveta",
              "\nAberta");
        value("drawer -1", "VerificaEstadoGaveta1", "Tarvonix_FI_VerificaEstadoGaveta", -1, "Estado da Gaveta",
              "\nAberta");
        value("cheque 1", "StatusCheque1", "Tarvonix_FI_VerificaStatusCheque", 1, "Status do Cheque",
              "\nStatus: 1 - OK.");
        value("cheque 2", "StatusCheque1", "Tarvonix_FI_VerificaStatusCheque", 2, "Status do Cheque",
              "\nStatus: 2 - Cheque em impressão.");
        value("cheque 3", "StatusCheque1", "Tarvonix_FI_VerificaStatusCheque", 3, "Status do Cheque",
              "\nStatus: 3 - Cheque posicionado.");
        value("cheque 4", "StatusCheque1", "Tarvonix_FI_VerificaStatusCheque", 4, "Status do Cheque",
              "\nStatus: 4 - Aguardando o posicionamento do cheque.");
        value("cheque -1", "StatusCheque1", "Tarvonix_FI_VerificaStatusCheque", -1, "Status do Cheque",
              "\nStatus: -1 - Aguardando o posicionamento do cheque.");
    }

    void queries()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, function);
        QFETCH(QList<QByteArray>, answers);
        QFETCH(int, value);
        QFETCH(QString, title);
        QFETCH(QString, text);

        // Kept in a variable because constData() points into it, and both calls below use that
        // pointer.
        const QByteArray name = function.toLatin1();
        RecordingDriver::SetAnswerTexts(name.constData(), answers);
        RecordingDriver::SetAnswerValue(name.constData(), value);
        Run(menuItem);

        const QStringList calls = RecordingDriver::CommandCalls();
        QCOMPARE(calls.size(), 1);
        // Checks only the name and that the first argument is an output, because the number of
        // outputs differs: the date and time query has two.
        QVERIFY2(calls[0].startsWith(function + "(out"), qPrintable(calls[0]));
        const QList<Box> boxes = TakeBoxes();
        // Comes before the indexing below: a failed QCOMPARE leaves the test, so boxes[0] is never
        // read from an empty list.
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].caption, title);
        QCOMPARE(boxes[0].text, text);
    }

    // A failed query shows its failure alone; a refused one the refusal alone.
    void queryFailures()
    {
        // The answer is loaded although the call will fail, to prove that 000123 does not reach
        // the box.
        RecordingDriver::SetAnswerTexts("Tarvonix_FI_NumeroCupom", {"000123"});
        RecordingDriver::SetReturn("Tarvonix_FI_NumeroCupom", -5);
        Run("NCupom1");
        // value(0) gives an empty Box when none was shown, so a missing box fails the comparison
        // instead of reading past the list.
        QCOMPARE(TakeBoxes().value(0).text, QString("Erro ao tentar abrir a porta de comunicação"));

        // The call now succeeds, and the answer loaded above is still in place, as init() does not
        // run in the middle of a test. The refusal comes from the status alone, whose first number
        // is 21.
        RecordingDriver::SetReturn("Tarvonix_FI_NumeroCupom", 1);
        RecordingDriver::SetStatus({21, 0, 0});
        Run("NCupom1");
        QCOMPARE(TakeBoxes().value(0).text, QString("Status da impressora: 21 \n Comando não executado"));
    }
};

// The .moc file included below holds the meta-object code of the class. It is needed here because
// the Q_OBJECT class is declared in a .cpp file and not in a header.
GUI_TEST_MAIN(Commands)
#include "Commands.moc"
