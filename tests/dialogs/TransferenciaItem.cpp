// The item transfer dialog, opened through "Transferência de &Itens": an
// item moves from the origin table (first argument) to the destination table
// (last argument); it stays open whatever the outcome, and only Cancelar
// closes it.
#include "DialogTest.h"

#include "dialogs/TransferenciaItem.h"

using namespace GuiTest;

namespace {

// The call with the designed item, where argument `index` (from 0) is `value`.
QString transfere(int index = -1, const QString& value = {})
{
    QStringList arguments = {"0001", "1", "Coca", "FF", "1,000", "1,00", "A", "0,00", "0002"};
    if (index >= 0)
        arguments[index] = value;
    return "Tarvonix_FIR_TransferenciaItem(\"" + arguments.join("\", \"") + "\")";
}

Dialog transferenciaItemDialog()
{
    return Dialog{"TransferenciaItens1",
                  TransferenciaItens,
                  TransferenciaItens->Button1,
                  TransferenciaItens->Button2,
                  "Tarvonix_FIR_TransferenciaItem",
                  "Transferência de Itens",
                  OnSuccess::StaysOpen};
}

// Its rows in the contracts every dialog keeps (Contracts.cpp).
const bool kTransferenciaItemContract =
    AddContract({"TransferenciaItem", transferenciaItemDialog, transfere(), {}, {}, {}, transfere()});

} // namespace

class ItemTransfer : public QObject {
    Q_OBJECT

    const Dialog dialog_ = transferenciaItemDialog();

private slots:
    void init() { dialog_.Restart(); }

    // On screen and for Tab: origin, destination, the item, then the group.
    void design()
    {
        QCOMPARE(TransferenciaItens->Caption(), QString("Transferência de Itens entre Mesas"));
        QCOMPARE(TransferenciaItens->centralWidget()->size(), QSize(465, 317));
        QCOMPARE(dialog_.TabOrderFrom(TransferenciaItens->Edit1),
                 (QStringList{"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "RadioButton1", "Edit8",
                              "Button1", "Button2"}));
    }

    void ok_data()
    {
        OkColumns();
        QTest::newRow("designed item") << ""
                                       << "" << QStringList() << transfere();
        QTest::newRow("discount of zero") << ""
                                          << "" << QStringList{"RadioButton2"} << transfere(6, "D");
        QTest::newRow("same table both ends") << "Edit2"
                                              << "0001" << QStringList() << transfere(8, "0001");
        QTest::newRow("emptied origin") << "Edit1"
                                        << "" << QStringList() << transfere(0, "");
        QTest::newRow("description as typed") << "Edit4"
                                              << "Água " << QStringList() << transfere(2, R"(\xC1gua )");
        QTest::newRow("origin stops at 4") << "Edit1"
                                           << "123456" << QStringList() << transfere(0, "1234");
        QTest::newRow("destination stops at 4") << "Edit2"
                                                << "987654" << QStringList() << transfere(8, "9876");
        QTest::newRow("code stops at 14") << "Edit3"
                                          << "123456789012345678" << QStringList() << transfere(1, "12345678901234");
        QTest::newRow("description stops at 17")
            << "Edit4"
            << "Refrigerante Lata 350" << QStringList() << transfere(2, "Refrigerante Lata");
        QTest::newRow("tax rate stops at 5") << "Edit5"
                                             << "FF123456" << QStringList() << transfere(3, "FF123");
        QTest::newRow("quantity stops at 7") << "Edit6"
                                             << "123,456789" << QStringList() << transfere(4, "123,456");
        QTest::newRow("unit value stops at 9") << "Edit7"
                                               << "12345,6789012" << QStringList() << transfere(5, "12345,678");
        QTest::newRow("increase or discount without a limit")
            << "Edit8"
            << "1234567890,1234567890" << QStringList() << transfere(7, "1234567890,1234567890");
    }

    void ok() { dialog_.CheckOk(); }

    void cancelKeepsWhatWasTyped() { dialog_.CheckCloseKeepsWhatWasTyped("Edit2", "0009", {}, transfere(8, "0009")); }

    // Its one border icon, the maximize box, hangs on a system menu it does
    // not have: no box at all, and the window manager's close request leaves
    // it open.
    void closeRequestIsRefused()
    {
        QVERIFY(!(TransferenciaItens->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(TransferenciaItens->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(dialog_.Open([] { TransferenciaItens->close(); }).open);
    }
};

GUI_TEST_MAIN(ItemTransfer)
#include "TransferenciaItem.moc"
