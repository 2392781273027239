// The non-fiscal receipt dialog, opened through "Re&cebimento não Fiscal".
#include "DialogRun.h"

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
        const Opening opening = Open("RecebimentonoFiscal1", [&] {
            TRecebimentosNaoFiscais* dialog = RecebimentosNaoFiscais;
            Retype({dialog->Edit1, dialog->Edit2, dialog->Edit3}, typed);
            Click(RecebimentosNaoFiscais->Button1);
        });
        QCOMPARE(opening.calls, QStringList{call});
        QVERIFY(opening.boxes.isEmpty());
        QVERIFY(opening.stayedOpen);
    }

    void failureKeepsTheDialogOpen()
    {
        RecordingDriver::SetReturn("Tarvonix_FI_RecebimentoNaoFiscal", 0);
        ExpectEachOkReported("RecebimentonoFiscal1", RecebimentosNaoFiscais->Button1,
                             "Tarvonix_FI_RecebimentoNaoFiscal(\"01\", \"Dinheiro\", \"50,00\")",
                             "Recebimento não Fiscal", "Erro de comunicação com a impressora");
    }

    void closeWithoutACall() { ExpectClosesWithoutACall("RecebimentonoFiscal1", RecebimentosNaoFiscais->Button2); }

    // The dialog keeps what the operator left in it for the next opening.
    void closedDialogKeepsWhatWasTyped()
    {
        Open("RecebimentonoFiscal1", [] {
            Retype(RecebimentosNaoFiscais->Edit2, "Cheque");
            Click(RecebimentosNaoFiscais->Button2);
        });
        QString shown;
        Open("RecebimentonoFiscal1", [&] { shown = RecebimentosNaoFiscais->Edit2->Text(); });
        QCOMPARE(shown, QString("Cheque"));
    }

    void tabOrder()
    {
        QStringList order;
        Open("RecebimentonoFiscal1", [&] { order = TabOrder(RecebimentosNaoFiscais->Edit1, 5); });
        QCOMPARE(order, (QStringList{"Edit1", "Edit2", "Edit3", "Button1", "Button2", "Edit1"}));
    }

private:
    const DesignedTexts designed_{RecebimentosNaoFiscais};
};

GUI_TEST_MAIN(NonFiscalReceiptDialog)
#include "Recebimentos.moc"
