// The table transfer dialog, opened through "Tr&ansferência de Mesa": the
// origin and the destination table; it stays open whatever the outcome.
#include "DialogTest.h"

#include "dialogs/TransferenciaMesa.h"

using namespace GuiTest;

namespace {

// The caller supplies both tables already quoted: R"("0001", "0042")" becomes
// Tarvonix_FIR_TransferenciaMesa("0001", "0042").
QString transfere(const QString& arguments)
{
    return QStringLiteral("Tarvonix_FIR_TransferenciaMesa(%1)").arg(arguments);
}

// Origin first, destination second. Rows that change one table keep the other at the value given
// here.
const QString kTransfereInicial = transfere(R"("0001", "0002")");

Dialog transferenciaMesaDialog()
{
    return Dialog{"TransferenciaMesa1",
                  TransferenciaMesas,
                  TransferenciaMesas->Button1,
                  TransferenciaMesas->Button2,
                  "Tarvonix_FIR_TransferenciaMesa",
                  "Transferência de Mesas",
                  OnSuccess::StaysOpen};
}

// Its rows in the contracts every dialog keeps (Contracts.cpp).
const bool kTransferenciaMesaContract =
    AddContract({"TransferenciaMesa", transferenciaMesaDialog, kTransfereInicial, {}, {}, {}, kTransfereInicial});

} // namespace

class TableTransfer : public QObject {
    Q_OBJECT

    const Dialog dialog_ = transferenciaMesaDialog();

private slots:
    void init() { dialog_.Restart(); }

    void design()
    {
        QCOMPARE(TransferenciaMesas->Caption(), QString("Transferência de Mesas"));
        QCOMPARE(TransferenciaMesas->centralWidget()->size(), QSize(281, 99));
        QCOMPARE(dialog_.TabOrderFrom(TransferenciaMesas->Edit1),
                 (QStringList{"Edit1", "Edit2", "Button1", "Button2"}));
    }

    void ok_data()
    {
        OkColumns();
        QTest::newRow("designed tables") << ""
                                         << "" << QStringList() << kTransfereInicial;
        QTest::newRow("same table both ends") << "Edit2"
                                              << "0001" << QStringList() << transfere(R"("0001", "0001")");
        QTest::newRow("emptied origin") << "Edit1"
                                        << "" << QStringList() << transfere(R"("", "0002")");
        QTest::newRow("origin as typed") << "Edit1"
                                         << " 1" << QStringList() << transfere(R"(" 1", "0002")");
        QTest::newRow("origin stops at 4") << "Edit1"
                                           << "123456" << QStringList() << transfere(R"("1234", "0002")");
        QTest::newRow("destination stops at 4") << "Edit2"
                                                << "98765" << QStringList() << transfere(R"("0001", "9876")");
    }

    void ok() { dialog_.CheckOk(); }

    void cancelKeepsWhatWasTyped()
    {
        // The destination is the field changed, so the expected call pairs the designed "0001"
        // with "0042".
        dialog_.CheckCloseKeepsWhatWasTyped("Edit2", "0042", {}, transfere(R"("0001", "0042")"));
    }

    void closeBoxCloses()
    {
        QVERIFY(!dialog_.Open([] { TransferenciaMesas->close(); }).open);
    }
};

GUI_TEST_MAIN(TableTransfer)
#include "TransferenciaMesa.moc"
