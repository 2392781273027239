// The contracts every dialog keeps, in one table with a row for each dialog
// (each dialog's test file adds its row with AddContract): OK's driver call
// reported, whatever its outcome, under the command's title, the fields left
// as they were, the dialog closed only where the call returned 1 and the
// dialog closes on success; and, where the dialog stays open, a second OK
// repeating the same call.
#include "DialogTest.h"

using namespace GuiTest;

class DialogContracts : public QObject {
    Q_OBJECT

    // Each dialog made once, as its fields are designed, like its own file's.
    const std::vector<Dialog> dialogs_ = [] {
        std::vector<Dialog> dialogs;
        for (const Contract& contract : Contracts())
            dialogs.push_back(contract.dialog());
        return dialogs;
    }();

    const Dialog& rowDialog() const
    {
        QFETCH(int, contract);
        const Dialog& dialog = dialogs_[size_t(contract)];
        dialog.Restart();
        return dialog;
    }

private slots:
    void outcome_data()
    {
        QTest::addColumn<int>("contract");
        OutcomeColumns();
        for (size_t i = 0; i < Contracts().size(); ++i) {
            const Contract& contract = Contracts()[i];
            for (const DriverOutcome& outcome : DriverOutcomes(contract.failures))
                QTest::addRow("%s: %s", contract.name, qPrintable(outcome.row))
                    << int(i) << outcome.returnCode << outcome.status << outcome.message;
        }
    }

    void outcome()
    {
        const Dialog& dialog = rowDialog();
        QFETCH(int, contract);
        const Contract& row = Contracts()[size_t(contract)];
        (row.outcomeVia.isEmpty() ? dialog : dialog.Via(row.outcomeVia)).CheckOutcome(row.call, row.field, row.typed);
    }

    void secondOkRepeats_data()
    {
        QTest::addColumn<int>("contract");
        for (size_t i = 0; i < Contracts().size(); ++i)
            if (!Contracts()[i].repeatedCall.isEmpty())
                QTest::newRow(Contracts()[i].name) << int(i);
    }

    void secondOkRepeats()
    {
        const Dialog& dialog = rowDialog();
        QFETCH(int, contract);
        dialog.CheckSecondOkRepeats(Contracts()[size_t(contract)].repeatedCall);
    }
};

GUI_TEST_MAIN(DialogContracts)
#include "Contracts.moc"
