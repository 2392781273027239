// The opening dialog of the linked non-fiscal voucher, opened through
// "A&bre Comprovante não Fiscal Vinculado".
#include "DialogRun.h"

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
            << QStringList{"Cartao de Debito X", "1234567", "1234567890123456,789"}
            << "Tarvonix_FI_AbreComprovanteNaoFiscalVinculado(\"Cartao de Debito\", \"1234567890123456,7\", "
               "\"123456\")";
        QTest::newRow("emptied payment form") << QStringList{"", "1", "2"}
                                               << "Tarvonix_FI_AbreComprovanteNaoFiscalVinculado(\"\", \"2\", \"1\")";
    }

    void ok()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, call);
        const Opening opening = Open("AbreComprovantenoFiscalVinculado1", [&] {
            Retype({AbreCompNaoFiscal->Edit1, AbreCompNaoFiscal->Edit2, AbreCompNaoFiscal->Edit3}, typed);
            Click(AbreCompNaoFiscal->Button1);
        });
        QCOMPARE(opening.calls, QStringList{call});
        QVERIFY(opening.boxes.isEmpty());
        QVERIFY(opening.stayedOpen);
    }

    // A refusal too leaves the dialog open.
    void refusalKeepsTheDialogOpen()
    {
        RecordingDriver::SetStatus({21, 0, 0});
        ExpectEachOkReported("AbreComprovantenoFiscalVinculado1", AbreCompNaoFiscal->Button1,
                             "Tarvonix_FI_AbreComprovanteNaoFiscalVinculado(\"Cartao\", \"\", \"\")",
                             "Abertura do Comprovante não Fiscal Vinculado",
                             "Status da impressora: 21 \n Comando não executado");
    }

    void cancelClosesWithoutACall()
    {
        ExpectClosesWithoutACall("AbreComprovantenoFiscalVinculado1", AbreCompNaoFiscal->Button2);
    }

    void tabOrder()
    {
        QStringList order;
        Open("AbreComprovantenoFiscalVinculado1", [&] { order = TabOrder(AbreCompNaoFiscal->Edit1, 5); });
        QCOMPARE(order, (QStringList{"Edit1", "Edit2", "Edit3", "Button1", "Button2", "Edit1"}));
    }

private:
    const DesignedTexts designed_{AbreCompNaoFiscal};
};

GUI_TEST_MAIN(VoucherOpeningDialog)
#include "AbreComprovanteNaoFiscal.moc"
