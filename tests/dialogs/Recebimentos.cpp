// The non-fiscal receipt dialog, opened through "Re&cebimento não Fiscal".
#include "DialogTest.h"

#include "dialogs/Recebimentos.h"

#include <QTest>

using namespace GuiTest;

class NonFiscalReceiptDialog : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        RecordingDriver::Reset();
        TakeBoxes();
    }

    void cleanup() { designed_.Restore(); }

    // Each row retypes the three fields (index, payment form, amount), or
    // keeps the designed defaults when it types nothing.
    void ok_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("call");

        QTest::newRow("defaults") << QStringList{}
                                  << "Tarvonix_FI_RecebimentoNaoFiscal(\"01\", \"Dinheiro\", \"50,00\")";
        QTest::newRow("emptied fields pass empty texts")
            << QStringList{"", "", ""} << "Tarvonix_FI_RecebimentoNaoFiscal(\"\", \"\", \"\")";
        QTest::newRow("typing stops at 2, 16 and 18 characters")
            << QStringList{"123", "Cartao de Credito!", "1234567890123456,789"}
            << "Tarvonix_FI_RecebimentoNaoFiscal(\"12\", \"Cartao de Credito\", \"1234567890123456,7\")";
        QTest::newRow("texts as typed, blanks and all")
            << QStringList{" 1", " Vale ", "abc"} << "Tarvonix_FI_RecebimentoNaoFiscal(\" 1\", \" Vale \", \"abc\")";
    }

    void ok()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, call);
        TRecebimentosNaoFiscais* dialog = RecebimentosNaoFiscais;
        const Outcome outcome = Press("RecebimentonoFiscal1", dialog->Button1,
                                      [&] { Retype({dialog->Edit1, dialog->Edit2, dialog->Edit3}, typed); });
        QCOMPARE(outcome.calls, QStringList{call});
        QVERIFY(outcome.boxes.isEmpty());
        QVERIFY(outcome.open);
    }

    // A failure leaves the dialog open; the next OK registers the same
    // receipt again.
    void failureKeepsTheDialogOpen()
    {
        RecordingDriver::SetReturn("Tarvonix_FI_RecebimentoNaoFiscal", 0);
        ExpectEachPressRepeats("RecebimentonoFiscal1", RecebimentosNaoFiscais->Button1,
                               "Tarvonix_FI_RecebimentoNaoFiscal(\"01\", \"Dinheiro\", \"50,00\")",
                               {"Recebimento não Fiscal", "Erro de comunicação com a impressora"});
    }

    void closeWithoutACall()
    {
        ExpectClosesWithoutACall("RecebimentonoFiscal1", RecebimentosNaoFiscais->Button2);
    }

    // The dialog keeps what the operator left in it for the next opening.
    void closedDialogKeepsWhatWasTyped()
    {
        Press("RecebimentonoFiscal1", RecebimentosNaoFiscais->Button2,
              [] { Retype({RecebimentosNaoFiscais->Edit2}, {"Cheque"}); });
        QString shown;
        Run("RecebimentonoFiscal1", [&] { shown = RecebimentosNaoFiscais->Edit2->Text(); });
        QCOMPARE(shown, QString("Cheque"));
    }

    void tabOrder()
    {
        QStringList order;
        Run("RecebimentonoFiscal1", [&] { order = TabOrder(RecebimentosNaoFiscais->Edit1); });
        QCOMPARE(order, (QStringList{"Edit1", "Edit2", "Edit3", "Button1", "Button2"}));
    }

private:
    const DesignedState designed_{RecebimentosNaoFiscais};
};

GUI_TEST_MAIN(NonFiscalReceiptDialog)
#include "Recebimentos.moc"
