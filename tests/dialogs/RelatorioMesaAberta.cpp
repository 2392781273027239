// The open tables report dialog: the report type goes as a 16-bit integer,
// 0 partial and 1 complete; the dialog closes on a return code of 1 alone.
#include "DialogChecks.h"

#include "dialogs/RelatorioMesaAberta.h"

#include <QTest>

using namespace GuiTest;

class OpenTablesReport : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        RecordingDriver::Reset();
        TakeBoxes();
    }

    // First, while the dialog still holds its designed choice. A clean
    // success shows nothing and closes the dialog.
    void defaults()
    {
        bool open = true;
        Run("RelatorioMesasAbertas1", [&] {
            QCOMPARE(RelatorioMesasAbertas->Caption(), QString("Relatório de Mesas Abertas"));
            QCOMPARE(RelatorioMesasAbertas->centralWidget()->size(), QSize(273, 100));
            QVERIFY(RelatorioMesasAbertas->windowFlags() & Qt::WindowCloseButtonHint);
            QCOMPARE(TabOrder(RelatorioMesasAbertas->RadioButton1),
                     QStringList({"RadioButton1", "Button1", "Button2"}));
            Click(RelatorioMesasAbertas->Button1);
            open = RelatorioMesasAbertas->isVisible();
        });
        QCOMPARE(RecordingDriver::CommandCalls(), QStringList{"Tarvonix_FIR_RelatorioMesasAbertas(0)"});
        QVERIFY(TakeBoxes().isEmpty());
        QVERIFY(!open);
    }

    void choices_data()
    {
        QTest::addColumn<bool>("completo");
        QTest::addColumn<QString>("call");

        QTest::newRow("Parcial") << false << "Tarvonix_FIR_RelatorioMesasAbertas(0)";
        QTest::newRow("Completo") << true << "Tarvonix_FIR_RelatorioMesasAbertas(1)";
    }

    void choices()
    {
        QFETCH(bool, completo);
        QFETCH(QString, call);

        Run("RelatorioMesasAbertas1", [&] {
            Click(completo ? RelatorioMesasAbertas->RadioButton2 : RelatorioMesasAbertas->RadioButton1);
            Click(RelatorioMesasAbertas->Button1);
        });
        QCOMPARE(RecordingDriver::CommandCalls(), QStringList{call});
    }

    void outcomes_data() { AddOutcomeRows(); }

    // The report comes first; then a return code of 1, and only 1, closes.
    void outcomes()
    {
        QFETCH(int, retorno);
        QFETCH(int, ack);
        QFETCH(QString, box);

        RecordingDriver::SetReturn("Tarvonix_FIR_RelatorioMesasAbertas", retorno);
        RecordingDriver::SetStatus({ack, 0, 0});
        bool open = false;
        Run("RelatorioMesasAbertas1", [&] {
            Click(RelatorioMesasAbertas->Button1);
            open = RelatorioMesasAbertas->isVisible();
        });
        QCOMPARE(open, retorno != 1);
        QCOMPARE(RecordingDriver::CommandCalls().size(), 1);
        CompareReport("Relatório de Mesas Abertas", box);
    }

    void closingKeepsTheChoice_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancelar") << false;
        QTest::newRow("close box") << true;
    }

    void closingKeepsTheChoice()
    {
        QFETCH(bool, closeBox);

        bool closed = false;
        Run("RelatorioMesasAbertas1", [&] {
            Click(RelatorioMesasAbertas->RadioButton2);
            if (closeBox)
                RelatorioMesasAbertas->close();
            else
                Click(RelatorioMesasAbertas->Button2);
            closed = !RelatorioMesasAbertas->isVisible();
        });
        QVERIFY(closed);
        QVERIFY(RecordingDriver::CommandCalls().isEmpty());
        QVERIFY(TakeBoxes().isEmpty());

        bool completo = false;
        Run("RelatorioMesasAbertas1", [&] { completo = RelatorioMesasAbertas->RadioButton2->Checked(); });
        QVERIFY(completo);
    }
};

GUI_TEST_MAIN(OpenTablesReport)
#include "RelatorioMesaAberta.moc"
