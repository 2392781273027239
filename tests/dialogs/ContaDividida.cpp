// The split account closing dialog, opened through "Termina Fechamento com
// Conta &Dividida": the number of coupons, the values paid and a CGC or CPF;
// it closes on a return code of 1.
#include "DialogTest.h"

#include "dialogs/ContaDividida.h"

using namespace GuiTest;

namespace {

// Builds the expected call texts for the split account form and runs the form against them. The
// data slots pair what is typed with the call it must give, and CheckOk and CheckOutcome work
// through those rows. Qt Test runs init() before each row, so a row can count on the designed "02"
// and two empty texts whatever an earlier row typed into the same form.
QString divide(const QString& arguments)
{
    return QStringLiteral("Tarvonix_FIR_ContaDividida(%1)").arg(arguments);
}

const QString kDivideInicial = divide(R"("02", "", "")");

Dialog contaDivididaDialog()
{
    return Dialog{"FechaCupomcomContaDividida1",
                  FechamentoContaDividida,
                  FechamentoContaDividida->Button1,
                  FechamentoContaDividida->Button2,
                  "Tarvonix_FIR_ContaDividida",
                  "Conta Dividida",
                  OnSuccess::Closes};
}

// Its rows in the contracts every dialog keeps (Contracts.cpp).
const bool kContaDivididaContract = AddContract({"ContaDividida", contaDivididaDialog, kDivideInicial});

} // namespace

class SplitAccountClosing : public QObject {
    Q_OBJECT

    const Dialog dialog_ = contaDivididaDialog();

private slots:
    void init() { dialog_.Restart(); }

    void design()
    {
        QCOMPARE(FechamentoContaDividida->Caption(), QString("Fechamento do Cupom com Conta Dividida"));
        QCOMPARE(FechamentoContaDividida->centralWidget()->size(), QSize(392, 188));
        QCOMPARE(dialog_.TabOrderFrom(FechamentoContaDividida->Edit1),
                 (QStringList{"Edit1", "Edit2", "Edit3", "Button1", "Button2"}));
    }

    void ok_data()
    {
        OkColumns();
        QTest::newRow("designed values") << ""
                                         << "" << QStringList() << kDivideInicial;
        QTest::newRow("emptied coupons") << "Edit1"
                                         << "" << QStringList() << divide(R"("", "", "")");
        QTest::newRow("coupons stop at 2") << "Edit1"
                                           << "123" << QStringList() << divide(R"("12", "", "")");
        QTest::newRow("values as typed, no limit") << "Edit2"
                                                   << "100,00;200,00; 300,00;400,00;500,00" << QStringList()
                                                   << divide(R"("02", "100,00;200,00; 300,00;400,00;500,00", "")");
        QTest::newRow("CGC/CPF without a limit") << "Edit3"
                                                 << "12.345.678/0001-90 123.456.789-01" << QStringList()
                                                 << divide(R"("02", "", "12.345.678/0001-90 123.456.789-01")");
    }

    void ok() { dialog_.CheckOk(); }

    void cancelKeepsWhatWasTyped()
    {
        dialog_.CheckCloseKeepsWhatWasTyped("Edit2", "7,00", {}, divide(R"("02", "7,00", "")"));
    }

    void closeBoxCloses()
    {
        QVERIFY(!dialog_.Open([] { FechamentoContaDividida->close(); }).open);
    }
};

GUI_TEST_MAIN(SplitAccountClosing)
#include "ContaDividida.moc"
