// The needle impact dialog, opened through "Programa Força de Impacto das
// Agulhas"; OK never closes it.
#include "DialogTest.h"

#include "dialogs/ForcaImpactoAgulhas.h"

using namespace GuiTest;

namespace {

QString forca(int force)
{
    return QStringLiteral("Tarvonix_FI_ForcaImpactoAgulhas(%1)").arg(force);
}

Dialog forcaImpactoAgulhasDialog()
{
    return Dialog{"ProgForcaImpactoAgulhas1",
                  ForcaImpactoAgulha,
                  ForcaImpactoAgulha->Button1,
                  ForcaImpactoAgulha->Button2,
                  "Tarvonix_FI_ForcaImpactoAgulhas",
                  "Força de Impacto das Agulhas",
                  OnSuccess::StaysOpen};
}

// Its rows in the contracts every dialog keeps (Contracts.cpp).
const bool kForcaImpactoAgulhasContract =
    AddContract({"ForcaImpactoAgulhas",
                 forcaImpactoAgulhasDialog,
                 forca(0),
                 {},
                 {},
                 {{"printer off", -6, "impressora desligada ou cabo de comunicação desconectado"}}});

} // namespace

class NeedleImpactDialog : public QObject {
    Q_OBJECT

    const Dialog dialog_ = forcaImpactoAgulhasDialog();

private slots:
    void init() { dialog_.Restart(); }

    void caption() { QCOMPARE(dialog_.CaptionShown(), QString("Força de Impacto das Agulhas")); }

    // OK leaves the choice as it was.
    void ok_data()
    {
        OkColumns();
        QTest::newRow("designed: Fraco") << ""
                                         << "" << QStringList() << forca(0);
        QTest::newRow("Médio") << ""
                               << "" << QStringList{"RadioButton2"} << forca(1);
        QTest::newRow("Forte") << ""
                               << "" << QStringList{"RadioButton3"} << forca(2);
    }

    void ok() { dialog_.CheckOk(); }

    void oneChoiceAtATime()
    {
        dialog_.CheckOneChoiceAtATime(
            {ForcaImpactoAgulha->RadioButton1, ForcaImpactoAgulha->RadioButton2, ForcaImpactoAgulha->RadioButton3});
    }

    // Cancelar closes, like every other dialog's closing button.
    void cancelarClosesWithoutCalling() { dialog_.CheckCloseCallsNothing(); }

    // The command sets nothing: the next opening shows the choice left.
    void keepsTheChoiceLeft() { dialog_.CheckCloseKeepsWhatWasTyped("", "", {"RadioButton3"}, forca(2)); }

    // Tab enters the radio group at the button last clicked.
    void tabOrder()
    {
        QCOMPARE(dialog_.TabOrderFrom(ForcaImpactoAgulha->Button1, {"RadioButton2"}),
                 (QStringList{"Button1", "Button2", "RadioButton2"}));
    }
};

GUI_TEST_MAIN(NeedleImpactDialog)
#include "ForcaImpactoAgulhas.moc"
