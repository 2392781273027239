// The needle impact dialog, opened through "Programa Força de Impacto das
// Agulhas".
#include "DialogTest.h"

#include "dialogs/ForcaImpactoAgulhas.h"

#include <QTest>

#include <memory>

using namespace GuiTest;

class NeedleImpactDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { designed_ = std::make_unique<DesignedState>(ForcaImpactoAgulha); }

    void init()
    {
        designed_->Restore();
        RecordingDriver::Reset();
        TakeBoxes();
    }

    void setsTheForce_data()
    {
        QTest::addColumn<QString>("choice"); // the radio button to click; empty clicks none
        QTest::addColumn<int>("force");

        QTest::newRow("designed: Fraco") << "" << 0;
        QTest::newRow("Médio") << "RadioButton2" << 1;
        QTest::newRow("Forte") << "RadioButton3" << 2;
    }

    // OK never closes, and the choice stays.
    void setsTheForce()
    {
        QFETCH(QString, choice);
        QFETCH(int, force);

        const Outcome outcome = Press("ProgForcaImpactoAgulhas1", ForcaImpactoAgulha->Button1, [&] {
            QCOMPARE(ForcaImpactoAgulha->Caption(), QString("Força de Impacto das Agulhas"));
            if (!choice.isEmpty())
                Click(ForcaImpactoAgulha->findChild<TRadioButton*>(choice));
        });
        QVERIFY(outcome.open);
        QCOMPARE(outcome.calls, QStringList{QString("Tarvonix_FI_ForcaImpactoAgulhas(%1)").arg(force)});
        QVERIFY(outcome.boxes.isEmpty());
        const QList<bool> checked = {ForcaImpactoAgulha->RadioButton1->Checked(),
                                     ForcaImpactoAgulha->RadioButton2->Checked(),
                                     ForcaImpactoAgulha->RadioButton3->Checked()};
        QCOMPARE(checked.count(true), 1);
        QVERIFY(checked[force]);
    }

    void failureKeepsTheDialogOpen_data()
    {
        QTest::addColumn<int>("retorno");
        QTest::addColumn<QString>("message");
        QTest::newRow("communication error") << 0 << "Erro de comunicação com a impressora";
        QTest::newRow("printer off") << -6 << "impressora desligada ou cabo de comunicação desconectado";
    }

    void failureKeepsTheDialogOpen()
    {
        QFETCH(int, retorno);
        QFETCH(QString, message);
        RecordingDriver::SetReturn("Tarvonix_FI_ForcaImpactoAgulhas", retorno);
        const Outcome outcome = Press("ProgForcaImpactoAgulhas1", ForcaImpactoAgulha->Button1);
        QVERIFY(outcome.open);
        QCOMPARE(outcome.boxes, QList<Box>({{"Força de Impacto das Agulhas", message}}));
    }

    // The command sets nothing: the next opening shows the choice left.
    void keepsTheChoiceLeft()
    {
        Press("ProgForcaImpactoAgulhas1", ForcaImpactoAgulha->Button2,
              [] { Click(ForcaImpactoAgulha->RadioButton3); });
        const Outcome outcome = Press("ProgForcaImpactoAgulhas1", ForcaImpactoAgulha->Button1);
        QCOMPARE(outcome.calls, QStringList{"Tarvonix_FI_ForcaImpactoAgulhas(2)"});
    }

    // Tab enters the radio group at the button last clicked.
    void tabOrder()
    {
        QStringList order;
        Run("ProgForcaImpactoAgulhas1", [&] {
            Click(ForcaImpactoAgulha->RadioButton2);
            order = TabOrder(ForcaImpactoAgulha->Button1);
        });
        QCOMPARE(order, QStringList({"Button1", "Button2", "RadioButton2"}));
    }

    // Cancelar closes, like every other dialog's closing button.
    void cancelClosesWithoutCalling()
    {
        const Outcome outcome = Press("ProgForcaImpactoAgulhas1", ForcaImpactoAgulha->Button2);
        QVERIFY(!outcome.open);
        QVERIFY(outcome.calls.isEmpty());
        QVERIFY(outcome.boxes.isEmpty());
    }

private:
    std::unique_ptr<DesignedState> designed_;
};

GUI_TEST_MAIN(NeedleImpactDialog)
#include "ForcaImpactoAgulhas.moc"
