// The open tables report dialog: the report type goes as a 16-bit integer,
// 0 partial and 1 complete; the dialog closes on a return code of 1 alone.
#include "DialogChecks.h"

#include "dialogs/RelatorioMesaAberta.h"

#include <QTest>

#include <memory>

using namespace GuiTest;

class OpenTablesReport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { designed_ = std::make_unique<DesignedState>(RelatorioMesasAbertas); }

    void init()
    {
        designed_->Restore();
        RecordingDriver::Reset();
        TakeBoxes();
    }

    // A clean success shows nothing and closes the dialog.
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

    // Every outcome is reported; a return code of 1, and only 1, closes.
    void outcomes()
    {
        CheckOutcome("RelatorioMesasAbertas1", RelatorioMesasAbertas->Button1,
                     "Tarvonix_FIR_RelatorioMesasAbertas", "Relatório de Mesas Abertas",
                     AfterCall::ClosesOnOne);
    }

    void closingKeepsTheChoice_data() { AddClosingRows(); }

    void closingKeepsTheChoice()
    {
        CheckClosingKeepsState(
            "RelatorioMesasAbertas1", RelatorioMesasAbertas, RelatorioMesasAbertas->Button2,
            [] { Click(RelatorioMesasAbertas->RadioButton2); },
            [] { return RelatorioMesasAbertas->RadioButton2->Checked(); });
    }

private:
    std::unique_ptr<DesignedState> designed_;
};

GUI_TEST_MAIN(OpenTablesReport)
#include "RelatorioMesaAberta.moc"
