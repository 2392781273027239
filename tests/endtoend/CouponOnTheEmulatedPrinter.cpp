// The program against our own libOndrixal.so: a whole coupon sold through the
// menus lands on the emulated printer's paper roll, and the printer's
// refusals reach the operator as the result report decodes them.
#include "EmulatedPrinter.h"
#include "GuiTest.h"

#include "dialogs/EfetuaFormaPagamento.h"
#include "dialogs/IniciaFechamentoCupom.h"
#include "dialogs/TerminaFechamentoCupom.h"
#include "dialogs/VendeItem.h"

#include <QTest>

using namespace GuiTest;

class CouponOnTheEmulatedPrinter : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TakeBoxes(); }

    // With no coupon open, cancelling an item is refused by the printer.
    void refusalIsDecoded()
    {
        Run("CancelaItemAnterior1");
        const QList<Box> boxes = TakeBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].caption, QString("Cancelamento de Item Anterior"));
        QVERIFY2(boxes[0].text.startsWith("Status da Impressora: 6,"), qPrintable(boxes[0].text));
        QVERIFY2(boxes[0].text.contains("Comando não executado\n"), qPrintable(boxes[0].text));
    }

    // Every step of a sale accepted in a normal state shows nothing at all.
    void wholeCouponSaysNothingAndPrints()
    {
        Run("AbreCupom1");
        Run("VendeItem1", [] { Click(VendaItem->BitBtn2); });
        Run("IniciaFechamentoCupo1", [] { Click(InicioFechamentoCupom->Button1); });
        Run("EfetuaFormadePagamento1", [] { Click(EfetuaFormaPagto->BitBtn2); });
        Run("TerminaFechamentoCupom1", [] { Click(TerminaFechamento->Button1); });
        const QList<Box> boxes = TakeBoxes();
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.value(0).caption + ": " + boxes.value(0).text));

        const QString roll = printer_.PaperRoll();
        QVERIFY2(roll.contains("Teste"), qPrintable(roll));
        QVERIFY2(roll.contains("Obrigado. Volte Sempre."), qPrintable(roll));
    }

    // The queries answer from the printer's state.
    void queriesAnswerFromTheState()
    {
        Run("NCupom1");
        const QList<Box> boxes = TakeBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].caption, QString("Informações da Impressora"));
        QVERIFY2(boxes[0].text.startsWith("\nNº do Cupom: "), qPrintable(boxes[0].text));
        QCOMPARE(boxes[0].text.size(), QString("\nNº do Cupom: 000000").size());
    }

private:
    EmulatedPrinter printer_;
};

GUI_TEST_MAIN(CouponOnTheEmulatedPrinter)
#include "CouponOnTheEmulatedPrinter.moc"
