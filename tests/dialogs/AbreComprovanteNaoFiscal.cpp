// The opening dialog of the linked non-fiscal voucher, opened through
// "A&bre Comprovante não Fiscal Vinculado".
#include "DialogTest.h"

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

    void cleanup() { designed_.Restore(); }

    // Each row retypes the fields in the form's order (payment form, coupon
    // number, amount), or keeps the designed defaults when it types nothing.
    // The driver takes the amount before the coupon number.
    void ok_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("call");

        QTest::newRow("defaults: the number and the amount start empty")
            << QStringList{} << "Tarvonix_FI_AbreComprovanteNaoFiscalVinculado(\"Cartao\", \"\", \"\")";
        QTest::newRow("amount before coupon number")
            << QStringList{"Visa", "000123", "25,50"}
            << "Tarvonix_FI_AbreComprovanteNaoFiscalVinculado(\"Visa\", \"25,50\", \"000123\")";
        QTest::newRow("typing stops at 16, 6 and 18 characters")
            << QStringList{"Cartão de Débito X", "1234567", "1234567890123456,789"}
            << "Tarvonix_FI_AbreComprovanteNaoFiscalVinculado(\"Cart\\xE3o de D\\xE9bito\", "
               "\"1234567890123456,7\", \"123456\")";
        QTest::newRow("emptied payment form") << QStringList{"", "1", "2"}
                                               << "Tarvonix_FI_AbreComprovanteNaoFiscalVinculado(\"\", \"2\", \"1\")";
    }

    void ok()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, call);
        const Outcome outcome = Press("AbreComprovantenoFiscalVinculado1", AbreCompNaoFiscal->Button1, [&] {
            Retype({AbreCompNaoFiscal->Edit1, AbreCompNaoFiscal->Edit2, AbreCompNaoFiscal->Edit3}, typed);
        });
        QCOMPARE(outcome.calls, QStringList{call});
        QVERIFY(outcome.boxes.isEmpty());
        QVERIFY(outcome.open);
    }

    // A refusal too leaves the dialog open; the next OK tries again.
    void refusalKeepsTheDialogOpen()
    {
        RecordingDriver::SetStatus({21, 0, 0});
        ExpectEachPressRepeats("AbreComprovantenoFiscalVinculado1", AbreCompNaoFiscal->Button1,
                               "Tarvonix_FI_AbreComprovanteNaoFiscalVinculado(\"Cartao\", \"\", \"\")",
                               {"Abertura do Comprovante não Fiscal Vinculado",
                                "Status da impressora: 21 \n Comando não executado"});
    }

    void cancelClosesWithoutACall()
    {
        ExpectClosesWithoutACall("AbreComprovantenoFiscalVinculado1", AbreCompNaoFiscal->Button2);
    }

    void tabOrder()
    {
        QStringList order;
        Run("AbreComprovantenoFiscalVinculado1", [&] { order = TabOrder(AbreCompNaoFiscal->Edit1); });
        QCOMPARE(order, (QStringList{"Edit1", "Edit2", "Edit3", "Button1", "Button2"}));
    }

private:
    const DesignedState designed_{AbreCompNaoFiscal};
};

GUI_TEST_MAIN(VoucherOpeningDialog)
#include "AbreComprovanteNaoFiscal.moc"
