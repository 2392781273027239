// The table sale registration dialog, opened as registration through
// "Re&gistra Venda" and as cancellation through "Cance&la Venda"; it stays
// open whatever the outcome.
#include "DialogTest.h"

#include "dialogs/RegistraVenda.h"

using namespace GuiTest;

namespace {

const QString kRegistro = "Registro de Venda";
const QString kCancelamento = "Cancelamento de Venda";

// The call of `function` with the designed item, where argument `index`
// (from 0) is `value`.
QString venda(const QString& function, int index = -1, const QString& value = {})
{
    // The positions are what the rows below pass as `index`: 0 table, 1 code, 2 description, 3 tax
    // rate, 4 quantity, 5 unit value, 6 the A or D of the radio buttons, 7 the increase or
    // discount itself.
    QStringList arguments = {"0001", "1", "Coca", "FF", "1,000", "1,00", "A", "0,00"};
    // The index decides, not the value: registra(0, "") really expects an empty table, while
    // registra() keeps all eight arguments.
    if (index >= 0)
        arguments[index] = value;
    // The separator carries the inner quotes, so only the first and the last one are added here.
    return function + "(\"" + arguments.join("\", \"") + "\")";
}

QString registra(int index = -1, const QString& value = {})
{
    return venda("Tarvonix_FIR_RegistraVenda", index, value);
}

Dialog registraVendaDialog()
{
    return Dialog{RegistroVenda,
                  RegistroVenda->Button1,
                  RegistroVenda->Button2,
                  OnSuccess::StaysOpen,
                  {{"RegistraVenda1", "Tarvonix_FIR_RegistraVenda", kRegistro},
                   {"CancelaVenda1", "Tarvonix_FIR_CancelaVenda", kCancelamento}}};
}

// Its rows in the contracts every dialog keeps (Contracts.cpp).
const bool kRegistraVendaContract =
    AddContract({"RegistraVenda", registraVendaDialog, registra(), {}, {}, {}, registra()});

} // namespace

class TableSaleRegistration : public QObject {
    Q_OBJECT

    const Dialog dialog_ = registraVendaDialog();

private slots:
    void init() { dialog_.Restart(); }

    void design()
    {
        QCOMPARE(RegistroVenda->centralWidget()->size(), QSize(465, 277));
        QCOMPARE(dialog_.TabOrderFrom(RegistroVenda->Edit1),
                 (QStringList{"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "RadioButton1", "Edit7", "Button1",
                              "Button2"}));
    }

    void ok_data()
    {
        OkColumns();
        QTest::newRow("designed item") << ""
                                       << "" << QStringList() << registra();
        QTest::newRow("discount of zero") << ""
                                          << "" << QStringList{"RadioButton2"} << registra(6, "D");
        QTest::newRow("emptied table") << "Edit1"
                                       << "" << QStringList() << registra(0, "");
        QTest::newRow("description as typed") << "Edit3"
                                              << "Açaí " << QStringList() << registra(2, R"(A\xE7a\xED )");
        QTest::newRow("table stops at 4") << "Edit1"
                                          << "123456" << QStringList() << registra(0, "1234");
        QTest::newRow("code stops at 14") << "Edit2"
                                          << "123456789012345678" << QStringList() << registra(1, "12345678901234");
        QTest::newRow("description stops at 17")
            << "Edit3"
            << "Refrigerante Lata 350" << QStringList() << registra(2, "Refrigerante Lata");
        QTest::newRow("tax rate stops at 5") << "Edit4"
                                             << "FF123456" << QStringList() << registra(3, "FF123");
        QTest::newRow("quantity stops at 7") << "Edit5"
                                             << "123,456789" << QStringList() << registra(4, "123,456");
        QTest::newRow("unit value stops at 9") << "Edit6"
                                               << "12345,6789012" << QStringList() << registra(5, "12345,678");
        QTest::newRow("increase or discount without a limit")
            << "Edit7"
            << "1234567890,1234567890" << QStringList() << registra(7, "1234567890,1234567890");
    }

    void ok() { dialog_.CheckOk(); }

    // Each command writes the caption afresh, whichever came before: the
    // caption picks the function and is the report's title.
    void captionFollowsTheCommand()
    {
        RecordingDriver::SetReturn("Tarvonix_FIR_RegistraVenda", 0);
        RecordingDriver::SetReturn("Tarvonix_FIR_CancelaVenda", 0);
        const Command commands[] = {{"CancelaVenda1", "Tarvonix_FIR_CancelaVenda", kCancelamento},
                                    {"RegistraVenda1", "Tarvonix_FIR_RegistraVenda", kRegistro},
                                    {"CancelaVenda1", "Tarvonix_FIR_CancelaVenda", kCancelamento}};
        for (const Command& command : commands) {
            const Outcome outcome = dialog_.Via(command.menuItem).PressOk();
            QCOMPARE(outcome.calls.last(), venda(command.function));
            QCOMPARE(outcome.boxes, (QList<Box>{{command.title, "Erro de comunicação com a impressora"}}));
            QVERIFY(outcome.open);
        }
        QCOMPARE(RecordingDriver::CommandCalls().size(), 3);
    }

    // No command writes another caption; should one stand there, nothing is
    // called and the report, under that caption, is of return code 0.
    void unknownCaptionCallsNothing() { dialog_.CheckUnknownCaption("Registro de venda"); }

    void cancelKeepsWhatWasTyped()
    {
        // The expected call is written out because venda() replaces one argument at a time, and
        // here two differ: the description and the "D" of the radio button. Both must outlast the
        // closing.
        dialog_.CheckCloseKeepsWhatWasTyped(
            "Edit3", "Guaraná", {"RadioButton2"},
            R"(Tarvonix_FIR_RegistraVenda("0001", "1", "Guaran\xE1", "FF", "1,000", "1,00", "D", "0,00"))");
    }

    void closeBoxCloses()
    {
        QVERIFY(!dialog_.Open([] { RegistroVenda->close(); }).open);
    }
};

GUI_TEST_MAIN(TableSaleRegistration)
#include "RegistraVenda.moc"
