// The tax rate dialog, opened through "Programa Alíquota".
#include "DialogTest.h"

#include "dialogs/ProgramacaoAliquotas.h"

#include <QTest>

#include <memory>

using namespace GuiTest;

class TaxRateDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { designed_ = std::make_unique<DesignedState>(ProgAliquotas); }

    void init()
    {
        designed_->Restore();
        RecordingDriver::Reset();
        TakeBoxes();
    }

    void programsTheRate_data()
    {
        QTest::addColumn<QString>("typed"); // empty leaves the field untouched
        QTest::addColumn<bool>("iss");
        QTest::addColumn<QString>("call");

        QTest::newRow("designed: empty, ICMS") << "" << false << "Tarvonix_FI_ProgramaAliquota(\"\", 0)";
        QTest::newRow("empty, ISS") << "" << true << "Tarvonix_FI_ProgramaAliquota(\"\", 1)";
        QTest::newRow("17,00 ICMS without the comma") << "1700" << false
                                                      << "Tarvonix_FI_ProgramaAliquota(\"1700\", 0)";
        QTest::newRow("17,00 ISS") << "1700" << true << "Tarvonix_FI_ProgramaAliquota(\"1700\", 1)";
        QTest::newRow("letters are refused") << "1a7b00" << false << "Tarvonix_FI_ProgramaAliquota(\"1700\", 0)";
        QTest::newRow("a fifth digit is refused") << "123456" << false
                                                  << "Tarvonix_FI_ProgramaAliquota(\"1234\", 0)";
    }

    // OK never closes: the field and the choice stay as they were.
    void programsTheRate()
    {
        QFETCH(QString, typed);
        QFETCH(bool, iss);
        QFETCH(QString, call);

        QString typedText;
        const Outcome outcome = Press("ProgramaAlquota1", ProgAliquotas->Button1, [&] {
            QCOMPARE(ProgAliquotas->Caption(), QString("Programação de Alíquotas"));
            if (!typed.isEmpty()) {
                ProgAliquotas->MaskEdit1->clear();
                Type(ProgAliquotas->MaskEdit1, typed);
            }
            if (iss)
                Click(ProgAliquotas->RadioButton2);
            typedText = ProgAliquotas->MaskEdit1->Text();
        });
        QVERIFY(outcome.open);
        QCOMPARE(ProgAliquotas->MaskEdit1->Text(), typedText);
        QCOMPARE(ProgAliquotas->RadioButton2->Checked(), iss);
        QCOMPARE(outcome.calls, QStringList{call});
        QVERIFY(outcome.boxes.isEmpty());
    }

    void radioButtonsExcludeEachOther()
    {
        Run("ProgramaAlquota1", [] { Click(ProgAliquotas->RadioButton2); });
        QVERIFY(!ProgAliquotas->RadioButton1->Checked());
        QVERIFY(ProgAliquotas->RadioButton2->Checked());
    }

    void failureKeepsTheDialogOpen_data()
    {
        QTest::addColumn<int>("retorno");
        QTest::addColumn<QString>("message");
        QTest::newRow("communication error") << 0 << "Erro de comunicação com a impressora";
        QTest::newRow("rate not programmed") << -3 << "Alíquota não programada";
    }

    void failureKeepsTheDialogOpen()
    {
        QFETCH(int, retorno);
        QFETCH(QString, message);
        RecordingDriver::SetReturn("Tarvonix_FI_ProgramaAliquota", retorno);
        const Outcome outcome = Press("ProgramaAlquota1", ProgAliquotas->Button1);
        QVERIFY(outcome.open);
        QCOMPARE(outcome.boxes, QList<Box>({{"Programação de Alíquotas", message}}));
    }

    // The command sets nothing: the next opening shows what was left.
    void keepsWhatWasLeft()
    {
        Press("ProgramaAlquota1", ProgAliquotas->Button2, [] {
            ProgAliquotas->MaskEdit1->clear();
            Type(ProgAliquotas->MaskEdit1, "0500");
            Click(ProgAliquotas->RadioButton2);
        });
        const Outcome outcome = Press("ProgramaAlquota1", ProgAliquotas->Button1);
        QCOMPARE(outcome.calls, QStringList{"Tarvonix_FI_ProgramaAliquota(\"0500\", 1)"});
    }

    // Tab enters the radio group at the button last clicked.
    void tabOrder()
    {
        QStringList order;
        Run("ProgramaAlquota1", [&] {
            Click(ProgAliquotas->RadioButton1);
            order = TabOrder(ProgAliquotas->MaskEdit1);
        });
        QCOMPARE(order, QStringList({"MaskEdit1", "RadioButton1", "Button1", "Button2"}));
    }

    void cancelClosesWithoutCalling()
    {
        const Outcome outcome = Press("ProgramaAlquota1", ProgAliquotas->Button2);
        QVERIFY(!outcome.open);
        QVERIFY(outcome.calls.isEmpty());
        QVERIFY(outcome.boxes.isEmpty());
    }

private:
    std::unique_ptr<DesignedState> designed_;
};

GUI_TEST_MAIN(TaxRateDialog)
#include "ProgramacaoAliquotas.moc"
