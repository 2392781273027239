// The restaurant coupon opening dialog, opened through "A&bre Cupom" under
// "R&estaurante": a table and a CGC or CPF; it closes on a return code of 1.
#include "DialogTest.h"

#include "dialogs/AbreCupomRestaurante.h"

using namespace GuiTest;

namespace {

QString abre(const QString& arguments)
{
    return QStringLiteral("Tarvonix_FIR_AbreCupomRestaurante(%1)").arg(arguments);
}

// The form comes with table "0001" and an empty CGC or CPF. The row for the designed values and
// the outcome checks both rest on this call.
const QString kAbreInicial = abre(R"("0001", "")");

Dialog abreCupomRestauranteDialog()
{
    return Dialog{"AbreCupom2",
                  AberturaCupomRestaurante,
                  AberturaCupomRestaurante->Button1,
                  AberturaCupomRestaurante->Button2,
                  "Tarvonix_FIR_AbreCupomRestaurante",
                  "Abertura do Cupom Fiscal",
                  OnSuccess::Closes};
}

// Its rows in the contracts every dialog keeps (Contracts.cpp).
const bool kAbreCupomRestauranteContract =
    AddContract({"AbreCupomRestaurante", abreCupomRestauranteDialog, kAbreInicial});

} // namespace

class RestaurantCouponOpening : public QObject {
    Q_OBJECT

    const Dialog dialog_ = abreCupomRestauranteDialog();

private slots:
    void init() { dialog_.Restart(); }

    void design()
    {
        QCOMPARE(AberturaCupomRestaurante->Caption(), QString("Abertura do Cupom Fiscal"));
        QCOMPARE(AberturaCupomRestaurante->centralWidget()->size(), QSize(281, 148));
        QCOMPARE(dialog_.TabOrderFrom(AberturaCupomRestaurante->Edit1),
                 (QStringList{"Edit1", "Edit2", "Button1", "Button2"}));
    }

    void ok_data()
    {
        OkColumns();
        QTest::newRow("designed values") << ""
                                         << "" << QStringList() << kAbreInicial;
        QTest::newRow("emptied table") << "Edit1"
                                       << "" << QStringList() << abre(R"("", "")");
        QTest::newRow("table as typed") << "Edit1"
                                        << " 12" << QStringList() << abre(R"(" 12", "")");
        QTest::newRow("table stops at 4") << "Edit1"
                                          << "000123" << QStringList() << abre(R"("0001", "")");
        // The CGC/CPF field is wide, yet it keeps its limit of four.
        QTest::newRow("CGC/CPF stops at 4") << "Edit2"
                                            << "123.456.789-01" << QStringList() << abre(R"("0001", "123.")");
    }

    void ok() { dialog_.CheckOk(); }

    void cancelKeepsWhatWasTyped() { dialog_.CheckCloseKeepsWhatWasTyped("Edit1", "0077", {}, abre(R"("0077", "")")); }

    void closeBoxCloses()
    {
        QVERIFY(!dialog_.Open([] { AberturaCupomRestaurante->close(); }).open);
    }
};

GUI_TEST_MAIN(RestaurantCouponOpening)
#include "AbreCupomRestaurante.moc"
