// The table sales reading dialog, opened through "Leitura dos Registros de
// &Vendas pela Serial": one table number, as typed; it closes on a return
// code of 1.
#include "DialogTest.h"

#include "dialogs/LeituraRegVendaSerial.h"

using namespace GuiTest;

namespace {

// The call as the recording shows it, with the text between quotes; an empty text leaves just the
// pair of quotes, as in le("").
QString le(const QString& mesa)
{
    return QStringLiteral("Tarvonix_FIR_RegistroVendaSerial(\"%1\")").arg(mesa);
}

const QString kLeInicial = le("0001");

Dialog leituraRegVendaSerialDialog()
{
    return Dialog{"LeituraRegistrosVendasSerial1",
                  RegistroVendaSerial,
                  RegistroVendaSerial->Button1,
                  RegistroVendaSerial->Button2,
                  "Tarvonix_FIR_RegistroVendaSerial",
                  "Leitura dos Registros de Venda pela Serial",
                  OnSuccess::Closes};
}

// Its rows in the contracts every dialog keeps (Contracts.cpp).
const bool kLeituraRegVendaSerialContract =
    AddContract({"LeituraRegVendaSerial", leituraRegVendaSerialDialog, kLeInicial});

} // namespace

class TableSalesReading : public QObject {
    Q_OBJECT

    const Dialog dialog_ = leituraRegVendaSerialDialog();

private slots:
    // Qt Test runs this before each test function and before each data row, so each of them starts
    // from Restart().
    void init() { dialog_.Restart(); }

    void design()
    {
        QCOMPARE(RegistroVendaSerial->Caption(), QString("Leitura dos Registros de Venda pela Serial"));
        QCOMPARE(RegistroVendaSerial->centralWidget()->size(), QSize(296, 85));
        QCOMPARE(dialog_.TabOrderFrom(RegistroVendaSerial->Edit1), (QStringList{"Edit1", "Button1", "Button2"}));
    }

    void ok_data()
    {
        OkColumns();
        QTest::newRow("designed table") << ""
                                        << "" << QStringList() << kLeInicial;
        QTest::newRow("emptied") << "Edit1"
                                 << "" << QStringList() << le("");
        QTest::newRow("as typed") << "Edit1"
                                  << " 7a" << QStringList() << le(" 7a");
        QTest::newRow("stops at 4") << "Edit1"
                                    << "000123" << QStringList() << le("0001");
    }

    void ok() { dialog_.CheckOk(); }

    // 0031 differs from the designed 0001, so text that was kept can be told from text set afresh.
    void cancelKeepsWhatWasTyped() { dialog_.CheckCloseKeepsWhatWasTyped("Edit1", "0031", {}, le("0031")); }

    void closeBoxCloses()
    {
        QVERIFY(!dialog_.Open([] { RegistroVendaSerial->close(); }).open);
    }
};

GUI_TEST_MAIN(TableSalesReading)
#include "LeituraRegVendaSerial.moc"
