// The tax rate dialog, opened through "Programa Alíquota".
#include "DesignedState.h"
#include "GuiTest.h"
#include "TabOrder.h"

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

        bool open = false;
        bool issKept = false;
        Run("ProgramaAlquota1", [&] {
            QCOMPARE(ProgAliquotas->Caption(), QString("Programação de Alíquotas"));
            if (!typed.isEmpty()) {
                ProgAliquotas->MaskEdit1->clear();
                Type(ProgAliquotas->MaskEdit1, typed);
            }
            if (iss)
                Click(ProgAliquotas->RadioButton2);
            const QString before = ProgAliquotas->MaskEdit1->Text();
            Click(ProgAliquotas->Button1);
            open = ProgAliquotas->isVisible();
            QCOMPARE(ProgAliquotas->MaskEdit1->Text(), before);
            issKept = ProgAliquotas->RadioButton2->Checked();
        });
        QVERIFY(open);
        QCOMPARE(issKept, iss);
        QCOMPARE(RecordingDriver::CommandCalls(), QStringList{call});
        QVERIFY(TakeBoxes().isEmpty());
    }

    void radioButtonsExcludeEachOther()
    {
        bool icms = true, iss = false;
        Run("ProgramaAlquota1", [&] {
            Click(ProgAliquotas->RadioButton2);
            icms = ProgAliquotas->RadioButton1->Checked();
            iss = ProgAliquotas->RadioButton2->Checked();
        });
        QVERIFY(!icms);
        QVERIFY(iss);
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
        bool open = false;
        Run("ProgramaAlquota1", [&] {
            Click(ProgAliquotas->Button1);
            open = ProgAliquotas->isVisible();
        });
        QVERIFY(open);
        const QList<Box> boxes = TakeBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].caption, QString("Programação de Alíquotas"));
        QCOMPARE(boxes[0].text, message);
    }

    // The command sets nothing: the next opening shows what was left.
    void keepsWhatWasLeft()
    {
        Run("ProgramaAlquota1", [&] {
            ProgAliquotas->MaskEdit1->clear();
            Type(ProgAliquotas->MaskEdit1, "0500");
            Click(ProgAliquotas->RadioButton2);
            Click(ProgAliquotas->Button2);
        });
        Run("ProgramaAlquota1", [&] { Click(ProgAliquotas->Button1); });
        QCOMPARE(RecordingDriver::CommandCalls(), QStringList{"Tarvonix_FI_ProgramaAliquota(\"0500\", 1)"});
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
        bool open = true;
        Run("ProgramaAlquota1", [&] {
            Click(ProgAliquotas->Button2);
            open = ProgAliquotas->isVisible();
        });
        QVERIFY(!open);
        QVERIFY(RecordingDriver::CommandCalls().isEmpty());
        QVERIFY(TakeBoxes().isEmpty());
    }

private:
    std::unique_ptr<DesignedState> designed_;
};

GUI_TEST_MAIN(TaxRateDialog)
#include "ProgramacaoAliquotas.moc"
