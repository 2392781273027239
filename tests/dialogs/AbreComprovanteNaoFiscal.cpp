// The opening dialog of the linked non-fiscal voucher, opened through
// "A&bre Comprovante não Fiscal Vinculado".
#include "GuiTest.h"
#include "Keyboard.h"

#include "dialogs/AbreComprovanteNaoFiscal.h"

#include <QTest>

using namespace GuiTest;

class VoucherOpeningDialog : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        RecordingDriver::Reset();
        TakeBoxes();
    }

    // Each row retypes the fields in the form's order (payment form, coupon
    // number, amount), or keeps the designed defaults when it types nothing.
    // The driver takes the amount before the coupon number.
    void ok_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("call");

        QTest::newRow("defaults: the number and the amount start empty")
            << QStringList{} << "Tarvonix_FI_AbreComprovanteNaoFiscalVinculado(\"Cartao\", \"\", \"\")";
        QTest::newRow("amount before coupon number") << QStringList{"Visa", "000123", "25,50"}
                                                      << "Tarvonix_FI_AbreComprovanteNaoFiscalVinculado(\"Visa\", \"25,50\", \"000123\")";
        QTest::newRow("typing stops at 16, 6 and 18 characters")
            << QStringList{"Cartao de Debito X", "1234567", "1234567890123456,789"}
            << "Tarvonix_FI_AbreComprovanteNaoFiscalVinculado(\"Cartao de Debito\", \"1234567890123456,7\", \"123456\")";
        QTest::newRow("emptied payment form") << QStringList{"", "1", "2"}
                                               << "Tarvonix_FI_AbreComprovanteNaoFiscalVinculado(\"\", \"2\", \"1\")";
    }

    void ok()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, call);

        bool open = false;
        Run("AbreComprovantenoFiscalVinculado1", [&] {
            TAbreCompNaoFiscal* dialog = AbreCompNaoFiscal;
            if (!typed.isEmpty()) {
                Retype(dialog->Edit1, typed[0]);
                Retype(dialog->Edit2, typed[1]);
                Retype(dialog->Edit3, typed[2]);
            }
            Click(dialog->Button1);
            open = dialog->isVisible();
            // Back to the designed defaults for the next row.
            dialog->Edit1->SetText("Cartao");
            dialog->Edit2->clear();
            dialog->Edit3->clear();
        });
        QCOMPARE(RecordingDriver::CommandCalls(), QStringList{call});
        QVERIFY(TakeBoxes().isEmpty());
        QVERIFY(open);
    }

    // A failure is reported under the dialog's title and the dialog stays
    // open; the next OK opens the voucher again with the same fields.
    void failureKeepsTheDialogOpen()
    {
        RecordingDriver::SetStatus({21, 0, 0});
        bool open = false;
        Run("AbreComprovantenoFiscalVinculado1", [&] {
            Click(AbreCompNaoFiscal->Button1);
            Click(AbreCompNaoFiscal->Button1);
            open = AbreCompNaoFiscal->isVisible();
        });
        QVERIFY(open);
        const QString call = "Tarvonix_FI_AbreComprovanteNaoFiscalVinculado(\"Cartao\", \"\", \"\")";
        QCOMPARE(RecordingDriver::CommandCalls(), (QStringList{call, call}));
        const QList<Box> boxes = TakeBoxes();
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes[0].caption, QString("Abertura do Comprovante não Fiscal Vinculado"));
        QCOMPARE(boxes[0].text, QString("Status da impressora: 21 \n Comando não executado"));
    }

    void cancelClosesWithoutACall()
    {
        bool closed = false;
        Run("AbreComprovantenoFiscalVinculado1", [&] {
            Click(AbreCompNaoFiscal->Button2);
            closed = !AbreCompNaoFiscal->isVisible();
        });
        QVERIFY(closed);
        QVERIFY(RecordingDriver::CommandCalls().isEmpty());
        QVERIFY(TakeBoxes().isEmpty());
    }

    void tabOrder()
    {
        QStringList order;
        Run("AbreComprovantenoFiscalVinculado1", [&] { order = TabOrder(AbreCompNaoFiscal->Edit1, 5); });
        QCOMPARE(order, (QStringList{"Edit1", "Edit2", "Edit3", "Button1", "Button2", "Edit1"}));
    }
};

GUI_TEST_MAIN(VoucherOpeningDialog)
#include "AbreComprovanteNaoFiscal.moc"
