// The open tables report dialog, opened through "&Relatório de Mesas
// Abertas": the report type goes as a 16-bit integer, 0 partial and 1
// complete; the dialog closes on a return code of 1.
#include "DialogTest.h"

#include "dialogs/RelatorioMesaAberta.h"

using namespace GuiTest;

namespace {

const QString kParcial = "Tarvonix_FIR_RelatorioMesasAbertas(0)";
const QString kCompleto = "Tarvonix_FIR_RelatorioMesasAbertas(1)";

Dialog relatorioMesaAbertaDialog()
{
    return Dialog{"RelatorioMesasAbertas1",
                  RelatorioMesasAbertas,
                  RelatorioMesasAbertas->Button1,
                  RelatorioMesasAbertas->Button2,
                  "Tarvonix_FIR_RelatorioMesasAbertas",
                  "Relatório de Mesas Abertas",
                  OnSuccess::Closes};
}

// Its rows in the contracts every dialog keeps (Contracts.cpp).
const bool kRelatorioMesaAbertaContract = AddContract({"RelatorioMesaAberta", relatorioMesaAbertaDialog, kParcial});

} // namespace

class OpenTablesReport : public QObject {
    Q_OBJECT

    const Dialog dialog_ = relatorioMesaAbertaDialog();

private slots:
    void init() { dialog_.Restart(); }

    // Tab stops at the checked radio button of the group only.
    void design()
    {
        QCOMPARE(RelatorioMesasAbertas->Caption(), QString("Relatório de Mesas Abertas"));
        QCOMPARE(RelatorioMesasAbertas->centralWidget()->size(), QSize(273, 100));
        QCOMPARE(dialog_.TabOrderFrom(RelatorioMesasAbertas->RadioButton1),
                 (QStringList{"RadioButton1", "Button1", "Button2"}));
    }

    void ok_data()
    {
        OkColumns();
        QTest::newRow("designed: Parcial") << ""
                                           << "" << QStringList() << kParcial;
        QTest::newRow("Completo") << ""
                                  << "" << QStringList{"RadioButton2"} << kCompleto;
        QTest::newRow("Completo, then Parcial again") << ""
                                                      << "" << QStringList{"RadioButton2", "RadioButton1"} << kParcial;
    }

    void ok() { dialog_.CheckOk(); }

    void cancelKeepsTheChoice() { dialog_.CheckCloseKeepsWhatWasTyped({}, {}, {"RadioButton2"}, kCompleto); }

    void closeBoxCloses()
    {
        QVERIFY(!dialog_.Open([] { RelatorioMesasAbertas->close(); }).open);
    }
};

GUI_TEST_MAIN(OpenTablesReport)
#include "RelatorioMesaAberta.moc"
