// The program against our own libOndrixal.so: a whole coupon sold through the
// menus lands on the emulated printer's paper roll, and the printer's
// refusals reach the operator as the result report decodes them.
#include "GuiTest.h"

#include "dialogs/EfetuaFormaPagamento.h"
#include "dialogs/IniciaFechamentoCupom.h"
#include "dialogs/TerminaFechamentoCupom.h"
#include "dialogs/VendeItem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace GuiTest;

namespace {

// A printer of its own for this test: the project's Ondrixal.ini, with the
// printer's memory, paper roll and answer files in a fresh folder, found in
// the working directory as the program finds it.
QString preparePrinter(const QTemporaryDir& folder)
{
    QFile shipped(QStringLiteral(ONDRIXAL_INI));
    if (!shipped.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", ONDRIXAL_INI);
    QString ini = QString::fromUtf8(shipped.readAll());
    const QString state = folder.filePath("printer");
    QDir().mkpath(state);
    ini.replace(QStringLiteral("\nStateDir=\n"), "\nStateDir=" + state + "\n");

    QFile local(folder.filePath("Ondrixal.ini"));
    if (!local.open(QIODevice::WriteOnly) || local.write(ini.toUtf8()) < 0)
        qFatal("cannot write the test's Ondrixal.ini");
    QDir::setCurrent(folder.path());
    return state;
}

QString paperRoll(const QString& state)
{
    QFile roll(state + "/Bobina.txt");
    return roll.open(QIODevice::ReadOnly) ? QString::fromUtf8(roll.readAll()) : QString();
}

} // namespace

class CouponOnTheEmulatedPrinter : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        state_ = preparePrinter(folder_);
        TakeBoxes();
    }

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

        const QString roll = paperRoll(state_);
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
    QTemporaryDir folder_;
    QString state_;
};

GUI_TEST_MAIN(CouponOnTheEmulatedPrinter)
#include "CouponOnTheEmulatedPrinter.moc"
