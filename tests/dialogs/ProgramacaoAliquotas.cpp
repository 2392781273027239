// The tax rate dialog, opened through "Programa Alíquota"; OK never closes
// it.
#include "DialogTest.h"

#include "dialogs/ProgramacaoAliquotas.h"

using namespace GuiTest;

namespace {

// The rate as typed; the kind 0 for ICMS, 1 for ISS.
QString aliquota(const QString& rate, int kind)
{
    return QStringLiteral("Tarvonix_FI_ProgramaAliquota(\"%1\", %2)").arg(rate).arg(kind);
}

Dialog programacaoAliquotasDialog()
{
    return Dialog{"ProgramaAlquota1",
                  ProgAliquotas,
                  ProgAliquotas->Button1,
                  ProgAliquotas->Button2,
                  "Tarvonix_FI_ProgramaAliquota",
                  "Programação de Alíquotas",
                  OnSuccess::StaysOpen};
}

// Its rows in the contracts every dialog keeps (Contracts.cpp).
const bool kProgramacaoAliquotasContract = AddContract({"ProgramacaoAliquotas",
                                                        programacaoAliquotasDialog,
                                                        aliquota("", 0),
                                                        {},
                                                        {},
                                                        {{"rate not programmed", -3, "Alíquota não programada"}}});

} // namespace

class TaxRateDialog : public QObject {
    Q_OBJECT

    const Dialog dialog_ = programacaoAliquotasDialog();

private slots:
    void init() { dialog_.Restart(); }

    void caption() { QCOMPARE(dialog_.CaptionShown(), QString("Programação de Alíquotas")); }

    // OK leaves the field and the choice as they were.
    void ok_data()
    {
        OkColumns();
        QTest::newRow("designed: empty, ICMS") << ""
                                               << "" << QStringList() << aliquota("", 0);
        QTest::newRow("empty, ISS") << ""
                                    << "" << QStringList{"RadioButton2"} << aliquota("", 1);
        QTest::newRow("17,00 ICMS without the comma") << "MaskEdit1"
                                                      << "1700" << QStringList() << aliquota("1700", 0);
        QTest::newRow("17,00 ISS") << "MaskEdit1"
                                   << "1700" << QStringList{"RadioButton2"} << aliquota("1700", 1);
        QTest::newRow("letters are refused") << "MaskEdit1"
                                             << "1a7b00" << QStringList() << aliquota("1700", 0);
        QTest::newRow("a fifth digit is refused") << "MaskEdit1"
                                                  << "123456" << QStringList() << aliquota("1234", 0);
    }

    void ok() { dialog_.CheckOk(); }

    void radioButtonsExcludeEachOther()
    {
        dialog_.CheckOneChoiceAtATime({ProgAliquotas->RadioButton1, ProgAliquotas->RadioButton2});
    }

    void cancelClosesWithoutCalling() { dialog_.CheckCloseCallsNothing(); }

    // The command sets nothing: the next opening shows what was left.
    void keepsWhatWasLeft()
    {
        dialog_.CheckCloseKeepsWhatWasTyped("MaskEdit1", "0500", {"RadioButton2"}, aliquota("0500", 1));
    }

    // Tab enters the radio group at the button last clicked.
    void tabOrder()
    {
        QCOMPARE(dialog_.TabOrderFrom(ProgAliquotas->MaskEdit1, {"RadioButton1"}),
                 (QStringList{"MaskEdit1", "RadioButton1", "Button1", "Button2"}));
    }
};

GUI_TEST_MAIN(TaxRateDialog)
#include "ProgramacaoAliquotas.moc"
