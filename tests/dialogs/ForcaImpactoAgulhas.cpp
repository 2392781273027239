// The needle impact dialog, opened through "Programa Força de Impacto das
// Agulhas".
#include "DesignedState.h"
#include "GuiTest.h"
#include "TabOrder.h"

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

    // OK never closes, and the choice stays, whatever the return code.
    void setsTheForce()
    {
        QFETCH(QString, choice);
        QFETCH(int, force);

        bool open = false;
        int checked = 0;
        Run("ProgForcaImpactoAgulhas1", [&] {
            QCOMPARE(ForcaImpactoAgulha->Caption(), QString("Força de Impacto das Agulhas"));
            if (!choice.isEmpty())
                Click(ForcaImpactoAgulha->findChild<TRadioButton*>(choice));
            Click(ForcaImpactoAgulha->Button1);
            open = ForcaImpactoAgulha->isVisible();
            checked = ForcaImpactoAgulha->RadioButton1->Checked() + ForcaImpactoAgulha->RadioButton2->Checked() +
                      ForcaImpactoAgulha->RadioButton3->Checked();
        });
        QVERIFY(open);
        QCOMPARE(checked, 1);
        QCOMPARE(RecordingDriver::CommandCalls(),
                 QStringList{QString("Tarvonix_FI_ForcaImpactoAgulhas(%1)").arg(force)});
        QVERIFY(TakeBoxes().isEmpty());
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
        bool open = false;
        Run("ProgForcaImpactoAgulhas1", [&] {
            Click(ForcaImpactoAgulha->Button1);
            open = ForcaImpactoAgulha->isVisible();
        });
        QVERIFY(open);
        const QList<Box> boxes = TakeBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].caption, QString("Força de Impacto das Agulhas"));
        QCOMPARE(boxes[0].text, message);
    }

    // The command sets nothing: the next opening shows the choice left.
    void keepsTheChoiceLeft()
    {
        Run("ProgForcaImpactoAgulhas1", [&] {
            Click(ForcaImpactoAgulha->RadioButton3);
            Click(ForcaImpactoAgulha->Button2);
        });
        bool forte = false;
        Run("ProgForcaImpactoAgulhas1", [&] { forte = ForcaImpactoAgulha->RadioButton3->Checked(); });
        QVERIFY(forte);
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
        bool open = true;
        Run("ProgForcaImpactoAgulhas1", [&] {
            Click(ForcaImpactoAgulha->Button2);
            open = ForcaImpactoAgulha->isVisible();
        });
        QVERIFY(!open);
        QVERIFY(RecordingDriver::CommandCalls().isEmpty());
        QVERIFY(TakeBoxes().isEmpty());
    }

private:
    std::unique_ptr<DesignedState> designed_;
};

GUI_TEST_MAIN(NeedleImpactDialog)
#include "ForcaImpactoAgulhas.moc"
