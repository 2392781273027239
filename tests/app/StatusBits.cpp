// Each status bit and fiscal flag read alone: a bit read from the wrong
// weight shows only when it is set by itself.
#include "GuiTest.h"

#include "app/Principal.h"

#include <QTest>

using namespace GuiTest;

class StatusBits : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The tests below look at the first box with value(0), so a box left over from an earlier
        // row would be taken for the result of the current one.
        RecordingDriver::Reset();
        TakeBoxes();
    }

    void statusBit_data()
    {
        QTest::addColumn<int>("st1");
        QTest::addColumn<int>("st2");
        QTest::addColumn<QString>("message");

        const char* const st1[] = {
            "Número de parâmetros inválido no comando",
            "Cupom fiscal aberto",
            "Comando inexistente",
            "Primeiro dado do comando não foi Esc",
            "Impressora em erro",
            "Erro no relógio",
            "Pouco Papel",
            "Fim de Papel",
        };
        const char* const st2[] = {
            "Comando não executado",      "CGC/IE do proprietário não programados",
            "Cancelamento não permitido", "Capacidade de alíquota programáveis lotada",
            "Alíquota não programada",    "Erro na CMOS",
            "Memória fiscal lotada",      "Tipo de Parâmetro de comando inválido",
        };
        for (int bit = 0; bit < 8; ++bit) {
            QTest::newRow(qPrintable(QString("ST1 bit %1").arg(bit))) << (1 << bit) << 0 << QString::fromUtf8(st1[bit]);
            QTest::newRow(qPrintable(QString("ST2 bit %1").arg(bit))) << 0 << (1 << bit) << QString::fromUtf8(st2[bit]);
        }
    }

    // The header, then that bit's message alone.
    void statusBit()
    {
        QFETCH(int, st1);
        QFETCH(int, st2);
        QFETCH(QString, message);

        // The status has to be set before the call that reports it. For ST1 bit 1 the expected box
        // is "Status da Impressora: 6,2,0", a line break, "Cupom fiscal aberto" and a final line
        // break; as the whole text is compared, a second message would fail the row. With no box
        // at all, value(0) yields an empty one and the comparison fails without reading past the
        // list.
        RecordingDriver::SetStatus({6, st1, st2});
        Principal->MostraResultado(1, "Título", "", "");
        QCOMPARE(TakeBoxes().value(0).text,
                 QString("Status da Impressora: 6,%1,%2\n%3\n").arg(st1).arg(st2).arg(message));
    }

    void fiscalFlag_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("message");

        const char* const messages[] = {
            "Cupom fiscal aberto\n",
            "Fechamento das formas de pagamento iniciado\n",
            "Horário de verão selecionado\n",
            "Já houve redução Z no dia\n",
            "",
            "Permite cancelar o cupom fiscal\n",
            "",
            "Memória fiscal sem espaço\n",
        };
        for (int bit = 0; bit < 8; ++bit)
            QTest::newRow(qPrintable(QString("bit %1").arg(bit))) << (1 << bit) << QString::fromUtf8(messages[bit]);
    }

    // That flag's message alone; bits 4 and 6 have none.
    void fiscalFlag()
    {
        QFETCH(int, flag);
        QFETCH(QString, message);

        // The answer is set before the menu item runs, since its handler asks for the flags. The
        // value 8 should give the heading followed by "Já houve redução Z no dia", the value 16
        // the heading alone.
        RecordingDriver::SetAnswerValue("Tarvonix_FI_FlagsFiscais", flag);
        Run("FlagsFiscais1");
        QCOMPARE(TakeBoxes().value(0).text, "\nFlags Fiscais: " + message);
    }
};

GUI_TEST_MAIN(StatusBits)
#include "StatusBits.moc"
