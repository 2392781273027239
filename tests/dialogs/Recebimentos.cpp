// The non-fiscal receipt dialog, opened through "Re&cebimento não Fiscal".
#include "GuiTest.h"
#include "Keyboard.h"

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

        bool open = false;
        Run("RecebimentonoFiscal1", [&] {
            TRecebimentosNaoFiscais* dialog = RecebimentosNaoFiscais;
            if (!typed.isEmpty()) {
                Retype(dialog->Edit1, typed[0]);
                Retype(dialog->Edit2, typed[1]);
                Retype(dialog->Edit3, typed[2]);
            }
            Click(dialog->Button1);
            open = dialog->isVisible();
        });
        QCOMPARE(RecordingDriver::CommandCalls(), QStringList{call});
        QVERIFY(TakeBoxes().isEmpty());
        QVERIFY(open);
    }

    // A failure is reported under the dialog's title and the dialog stays
    // open; the next OK registers the same receipt again.
    void failureKeepsTheDialogOpen()
    {
        RecordingDriver::SetReturn("Tarvonix_FI_RecebimentoNaoFiscal", 0);
        bool open = false;
        Run("RecebimentonoFiscal1", [&] {
            Click(RecebimentosNaoFiscais->Button1);
            Click(RecebimentosNaoFiscais->Button1);
            open = RecebimentosNaoFiscais->isVisible();
        });
        QVERIFY(open);
        QCOMPARE(RecordingDriver::CommandCalls().size(), 2);
        QCOMPARE(RecordingDriver::CommandCalls()[0], RecordingDriver::CommandCalls()[1]);
        const QList<Box> boxes = TakeBoxes();
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes[0].caption, QString("Recebimento não Fiscal"));
        QCOMPARE(boxes[0].text, QString("Erro de comunicação com a impressora"));
    }

    // "&Fechar" closes without a call; what was typed shows at the next opening.
    void closeKeepsWhatWasTyped()
    {
        bool closed = false;
        Run("RecebimentonoFiscal1", [&] {
            Retype(RecebimentosNaoFiscais->Edit2, "Cheque");
            Click(RecebimentosNaoFiscais->Button2);
            closed = !RecebimentosNaoFiscais->isVisible();
        });
        QVERIFY(closed);
        QString shown;
        Run("RecebimentonoFiscal1", [&] {
            shown = RecebimentosNaoFiscais->Edit2->Text();
            Retype(RecebimentosNaoFiscais->Edit2, "Dinheiro");
        });
        QCOMPARE(shown, QString("Cheque"));
        QVERIFY(RecordingDriver::CommandCalls().isEmpty());
        QVERIFY(TakeBoxes().isEmpty());
    }

    void tabOrder()
    {
        QStringList order;
        Run("RecebimentonoFiscal1", [&] { order = TabOrder(RecebimentosNaoFiscais->Edit1, 5); });
        QCOMPARE(order, (QStringList{"Edit1", "Edit2", "Edit3", "Button1", "Button2", "Edit1"}));
    }
};

GUI_TEST_MAIN(NonFiscalReceiptDialog)
#include "Recebimentos.moc"
