// Every query's answer buffer at the size the program promises the driver:
// the driver fills each to its last byte, and the program shows all of it.
#include "GuiTest.h"

#include <QTest>

using namespace GuiTest;

class AnswerBuffers : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        RecordingDriver::Reset();
        TakeBoxes();
    }

    void textQueries_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("function");
        QTest::addColumn<int>("size");

        const struct {
            const char* menuItem;
            const char* function;
            int size;
        } rows[] = {
            {"AliquotasCadastradas1", "Tarvonix_FI_RetornoAliquotas", 80},
            {"AliquotasISS1", "Tarvonix_FI_VerificaAliquotasIss", 80},
            {"Cancelamentos1", "Tarvonix_FI_Cancelamentos", 15},
            {"DadosReducaoZ1", "Tarvonix_FI_DadosUltimaReducao", 632},
            {"Departamento1", "Tarvonix_FI_VerificaDepartamentos", 1020},
            {"Descontos1", "Tarvonix_FI_Descontos", 15},
            {"FormasPagamento1", "Tarvonix_FI_VerificaFormasPagamento", 3016},
            {"GrandeTotal1", "Tarvonix_FI_GrandeTotal", 19},
            {"NCuponsCancelados1", "Tarvonix_FI_NumeroCuponsCancelados", 5},
            {"NReducoesZ1", "Tarvonix_FI_NumeroReducoes", 5},
            {"NSerie1", "Tarvonix_FI_NumeroSerie", 16},
            {"NCupom1", "Tarvonix_FI_NumeroCupom", 7},
            {"NUltimoItemVendido1", "Tarvonix_FI_UltimoItemVendido", 5},
            {"LeituraRecebimentos1", "Tarvonix_FI_VerificaRecebimentoNaoFiscal", 2201},
            {"SubTotaCupom1", "Tarvonix_FI_SubTotal", 15},
            {"TotalizadoresParciais1", "Tarvonix_FI_VerificaTotalizadoresParciais", 446},
            {"LeituraIndiceAliquotasISS1", "Tarvonix_FI_VerificaIndiceAliquotasIss", 49},
        };
        for (const auto& row : rows)
            QTest::newRow(row.menuItem) << row.menuItem << row.function << row.size;
    }

    // The value after the label is every byte of the buffer: one byte fewer
    // means the program's buffer, or its reading of it, is short.
    void textQueries()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, function);
        QFETCH(int, size);

        RecordingDriver::SetAnswerFill(function.toLatin1().constData(), {size});
        Run(menuItem);

        QCOMPARE(RecordingDriver::CommandCalls(), QStringList{function + "(out)"});
        const QString text = TakeBoxes().value(0).text;
        QCOMPARE(text.mid(text.indexOf(": ") + 2), RecordingDriver::FillText(size));
    }

    // The date and time buffers, 7 bytes each, filled to the last byte: the
    // program takes its three pairs from each and no more.
    void dateQueries()
    {
        RecordingDriver::SetAnswerFill("Tarvonix_FI_DataHoraImpressora", {7, 7});
        Run("DataHoraImpressora1");
        QCOMPARE(RecordingDriver::CommandCalls(), QStringList{"Tarvonix_FI_DataHoraImpressora(out, out)"});
        QCOMPARE(TakeBoxes().value(0).text, QString("\nData: AB/CD/EF  Hora: AB:CD:EF"));

        RecordingDriver::SetAnswerFill("Tarvonix_FI_DataMovimento", {7});
        Run("DataMovimento1");
        QCOMPARE(RecordingDriver::CommandCalls().last(), QString("Tarvonix_FI_DataMovimento(out)"));
        QCOMPARE(TakeBoxes().value(0).text, QString("\nData do Movimento: AB/CD/EF"));
    }
};

GUI_TEST_MAIN(AnswerBuffers)
#include "AnswerBuffers.moc"
