// The result report: every return code, status triple and pair of texts
// against the box it shows, or no box at all.
#include "GuiTest.h"
#include "ReportTexts.h"

#include "app/Principal.h"

#include <QTest>

using namespace GuiTest;

class ResultReport : public QObject {
    Q_OBJECT

private slots:
    void init() { RecordingDriver::Reset(); }

    void report_data()
    {
        QTest::addColumn<int>("retorno");
        QTest::addColumn<int>("ack");
        QTest::addColumn<int>("st1");
        QTest::addColumn<int>("st2");
        QTest::addColumn<QString>("texto1");
        QTest::addColumn<QString>("texto2");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("text");

        const QString rotulo = "Nº do Cupom: ";
        QTest::newRow("clean, no texts") << 1 << 6 << 0 << 0 << ""
                                         << "" << false << "";
        QTest::newRow("clean, label and value")
            << 1 << 6 << 0 << 0 << rotulo << "000123" << true << "\nNº do Cupom: 000123";
        QTest::newRow("value alone") << 1 << 6 << 0 << 0 << ""
                                     << "x" << true << "\nx";
        QTest::newRow("refused hides texts and status")
            << 1 << 21 << 255 << 255 << rotulo << "1" << true << "Status da impressora: 21 \n Comando não executado";
        QTest::newRow("coupon open") << 1 << 6 << 2 << 0 << ""
                                     << "" << true << "Status da Impressora: 6,2,0\nCupom fiscal aberto\n";
        QTest::newRow("two bits in order") << 1 << 6 << 3 << 0 << ""
                                           << "" << true
                                           << "Status da Impressora: 6,3,0\nCupom fiscal aberto\n"
                                              "Número de parâmetros inválido no comando\n";
        QTest::newRow("status then texts")
            << 1 << 6 << 64 << 0 << "Sub Total: "
            << "10" << true << "Status da Impressora: 6,64,0\nPouco Papel\n\nSub Total: 10";
        QTest::newRow("every bit") << 1 << 6 << 255 << 255 << ""
                                   << "" << true
                                   << "Status da Impressora: 6,255,255\n"
                                      "Fim de Papel\nPouco Papel\nErro no relógio\nImpressora em erro\n"
                                      "Primeiro dado do comando não foi Esc\nComando inexistente\n"
                                      "Cupom fiscal aberto\nNúmero de parâmetros inválido no comando\n"
                                      "Tipo de Parâmetro de comando inválido\nMemória fiscal lotada\n"
                                      "Erro na CMOS\nAlíquota não programada\n"
                                      "Capacidade de alíquota programáveis lotada\nCancelamento não permitido\n"
                                      "CGC/IE do proprietário não programados\nComando não executado\n";
        QTest::newRow("negative byte: header alone") << 1 << 6 << -1 << 0 << ""
                                                     << "" << true << "Status da Impressora: 6,-1,0\n";
        QTest::newRow("byte above 255 walks its remainder")
            << 1 << 6 << 257 << 0 << ""
            << "" << true
            << "Status da Impressora: 6,257,0\nFim de Papel\nPouco Papel\nErro no relógio\n"
               "Impressora em erro\nPrimeiro dado do comando não foi Esc\nComando inexistente\n"
               "Cupom fiscal aberto\nNúmero de parâmetros inválido no comando\n";
        QTest::newRow("ST2 alone") << 1 << 6 << 0 << 16 << ""
                                   << "" << true << "Status da Impressora: 6,0,16\nAlíquota não programada\n";

        for (int code = 0; code >= -8; --code)
            QTest::newRow(qPrintable(QString("return code %1").arg(code)))
                << code << 6 << 64 << 0 << rotulo << "1" << true << ReportTexts::FailureMessages()[-code];
        QTest::newRow("return code 2") << 2 << 6 << 64 << 0 << rotulo << "1" << false << "";
        QTest::newRow("return code -9") << -9 << 6 << 64 << 0 << rotulo << "1" << false << "";
    }

    void report()
    {
        QFETCH(int, retorno);
        QFETCH(int, ack);
        QFETCH(int, st1);
        QFETCH(int, st2);
        QFETCH(QString, texto1);
        QFETCH(QString, texto2);
        QFETCH(bool, shown);
        QFETCH(QString, text);

        RecordingDriver::SetStatus({ack, st1, st2});
        Principal->MostraResultado(retorno, "Título", texto1, texto2);
        QApplication::processEvents();

        const QList<Box> boxes = TakeBoxes();
        QCOMPARE(boxes.size(), shown ? 1 : 0);
        if (shown) {
            QCOMPARE(boxes[0].caption, QString("Título"));
            QCOMPARE(boxes[0].text, text);
            QVERIFY(!boxes[0].error());
        }
        // The status is read after a 1 only.
        const QStringList expected =
            retorno == 1 ? QStringList{"Tarvonix_FI_RetornoImpressora(out, out, out)"} : QStringList{};
        QCOMPARE(RecordingDriver::Calls(), expected);
    }

    // A driver answer is shown as plain text, markup and all.
    void markupIsShownAsTyped()
    {
        // The status is left as Reset() set it, so the box holds only the line break and the text,
        // with the tags still visible.
        Principal->MostraResultado(1, "T", "", "<b>1</b>");
        QCOMPARE(TakeBoxes().value(0).text, QString("\n<b>1</b>"));
    }
};

GUI_TEST_MAIN(ResultReport)
#include "ResultReport.moc"
