// The printer's view, under the window: the paper roll as the real printer
// prints it, split into its documents; the day as the memory says; the call
// log kept bounded.
#include "emulator/view/CallLog.h"
#include "EmulatedPrinter.h"
#include "OtherPrograms.h"
#include "emulator/view/IniConditions.h"
#include "driver/Ondrixal.h"
#include "emulator/view/PrinterView.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using namespace ondrixal::view;
using ondrixal::recordOfCall;

namespace {

// The file name is relative, so the settings go to Ondrixal.ini in the working directory.
void setIni(const char* section, const char* key, const char* value)
{
    writeIniValue("Ondrixal.ini", section, key, value);
}

// The calls follow the order of a sale: open, item, start of closing, payment, end. The payment
// equals the total of 10,00, so no change is due. A failing QCOMPARE returns from this helper
// only, and the calling test runs on with the failure recorded.
void sellCoupon()
{
    QCOMPARE(Tarvonix_FI_AbreCupom(""), 1);
    QCOMPARE(Tarvonix_FI_VendeItem("001", "Arroz", "FF", "I", "1", 2, "10,00", "$", "0,00"), 1);
    QCOMPARE(Tarvonix_FI_IniciaFechamentoCupom("D", "$", "0,00"), 1);
    QCOMPARE(Tarvonix_FI_EfetuaFormaPagamento("Dinheiro", "10,00"), 1);
    QCOMPARE(Tarvonix_FI_TerminaFechamentoCupom("Obrigado"), 1);
}

} // namespace

class ViewTest : public QObject {
    Q_OBJECT

private slots:
    // A coupon, a reading, a cheque's face (which has no maker's line) and a
    // report still open: four documents, each whole, none cut inside.
    void paperRollSplitsIntoItsDocuments()
    {
        EmulatedPrinter printer;
        setIni("Printer", "ChequeStepSeconds", "0");
        sellCoupon();
        QCOMPARE(Tarvonix_FI_LeituraX(), 1);
        QCOMPARE(Tarvonix_FI_ImprimeCheque("001", "12,34", "Fulano", "Curitiba", "", ""), 1);
        QCOMPARE(Tarvonix_FI_RelatorioGerencial("Caixa 1\n\n\nfim do turno"), 1);

        const std::vector<PaperDocument> documents = PrinterView().paper();
        QCOMPARE(documents.size(), size_t(4));
        const struct {
            const char* title;
            int64_t coo;
            bool finished;
        } expected[] = {{"CUPOM FISCAL", 1, true},
                        {"LEITURA X", 2, true},
                        {"CHEQUE - BANCO 001", 0, true},
                        {"RELATÓRIO GERENCIAL", 3, false}};
        for (size_t i = 0; i < documents.size(); ++i) {
            const PaperDocument& d = documents[i];
            QCOMPARE(QString::fromStdString(d.title), QString::fromUtf8(expected[i].title));
            QCOMPARE(d.coo, expected[i].coo);
            QCOMPARE(d.finished, expected[i].finished);
            QVERIFY(!d.lines.front().empty() && !d.lines.back().empty());
        }
        QVERIFY(documents[0].lines.back().rfind("ONDRIXAL EMULADO", 0) == 0);
        // The report's own blank lines stay inside it.
        QCOMPARE(documents[3].lines.back(), std::string("fim do turno"));
    }

    // Walks the day through its states: a sale opens it, a clock one day ahead makes the reduction
    // due, and the reduction closes it.
    void dayFollowsTheMemoryAndTheClock()
    {
        EmulatedPrinter printer;
        PrinterView view;
        QCOMPARE(view.facts().day, DayState::NotOpened);
        sellCoupon();
        const PrinterFacts open = view.facts();
        QCOMPARE(open.day, DayState::Open);
        QCOMPARE(open.ccf, int64_t(1));
        // Amounts are whole hundredths, so 10,00 is 1000.
        QCOMPARE(open.grandTotal, int64_t(1000));
        setIni("Printer", "ClockOffsetDays", "1");
        QCOMPARE(view.facts().day, DayState::ReductionDue);
        // The clock goes back first, so that the reduction is made on the day of the sale.
        setIni("Printer", "ClockOffsetDays", "0");
        QCOMPARE(Tarvonix_FI_ReducaoZ("", ""), 1);
        QCOMPARE(view.facts().day, DayState::ReductionDone);
    }

    void changedOnlyWhenAFileChanged()
    {
        EmulatedPrinter printer;
        PrinterView view;
        QVERIFY(view.changed());
        QVERIFY(!view.changed());
        QCOMPARE(Tarvonix_FI_LeituraX(), 1);
        const ViewChanges printed = view.changed();
        QVERIFY(printed.facts && printed.paper && printed.calls);
        QVERIFY(!view.changed());
        QCOMPARE(Tarvonix_FI_LeituraX(), 1);
        setIni("Conditions", "Paper", "low");
        const ViewChanges paperLow = view.changed();
        QVERIFY(paperLow.facts && paperLow.paper);
    }

    // The roll read on from where the last look ended gives the same
    // documents as the roll read whole, a document split across looks
    // included; a roll cut back is read again from its start.
    void paperFollowedInStepsIsThePaperReadWhole()
    {
        EmulatedPrinter printer;
        PrinterView view;
        PaperRoll roll;
        const std::string path = (printer.State() + "/Bobina.txt").toStdString();
        std::vector<PaperDocument> shown;
        const auto look = [&] {
            PaperUpdate update = roll.follow(path);
            QVERIFY(update.kept <= shown.size());
            shown.resize(update.kept);
            for (PaperDocument& d : update.documents)
                shown.push_back(std::move(d));
        };
        look();
        QCOMPARE(Tarvonix_FI_AbreCupom(""), 1);
        look();
        QCOMPARE(Tarvonix_FI_VendeItem("001", "Arroz", "FF", "I", "1", 2, "10,00", "$", "0,00"), 1);
        look();
        QCOMPARE(Tarvonix_FI_CancelaCupom(), 1);
        QCOMPARE(Tarvonix_FI_LeituraX(), 1);
        look();
        QCOMPARE(Tarvonix_FI_RelatorioGerencial("Caixa 1"), 1);
        QCOMPARE(Tarvonix_FI_RelatorioGerencial("Caixa 2"), 1);
        look();
        const std::vector<PaperDocument> whole = view.paper();
        QCOMPARE(shown.size(), whole.size());
        QCOMPARE(whole.size(), size_t(3));
        for (size_t i = 0; i < whole.size(); ++i) {
            QVERIFY(shown[i].lines == whole[i].lines);
            QCOMPARE(shown[i].finished, whole[i].finished);
            QCOMPARE(shown[i].title, whole[i].title);
        }
        // Cut back to its first document and printed on past its old end
        // before the next look: read again, from the start.
        QFile file(printer.State() + "/Bobina.txt");
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QByteArray all = file.readAll();
        QVERIFY(file.resize(all.indexOf("LEITURA X") - 200));
        file.close();
        QCOMPARE(Tarvonix_FI_FechaRelatorioGerencial(), 1);
        while (QFileInfo(file.fileName()).size() <= all.size())
            QCOMPARE(Tarvonix_FI_LeituraX(), 1);
        const PaperUpdate update = roll.follow(path);
        QCOMPARE(update.kept, size_t(0));
        QCOMPARE(update.documents.size(), view.paper().size());
        QCOMPARE(update.documents.back().lines, view.paper().back().lines);
    }

    // The last call as Retorno.txt says it, for every kind of answer.
    void lastCallReadsRetorno()
    {
        EmulatedPrinter printer;
        PrinterView view;
        QCOMPARE(Tarvonix_FI_CancelaItemAnterior(), 1);
        std::optional<LastCall> last = view.facts().lastAnswer;
        QVERIFY(last);
        QCOMPARE(last->function, std::string("Tarvonix_FI_CancelaItemAnterior"));
        QCOMPARE(last->returnCode, 1);
        QVERIFY(last->status && last->status->st2 == 1);
        QVERIFY(!last->reason.empty());
        setIni("Conditions", "Power", "off");
        QCOMPARE(Tarvonix_FI_LeituraX(), -6);
        last = view.facts().lastAnswer;
        QVERIFY(last && last->returnCode == -6 && !last->status);
        QCOMPARE(last->reason, std::string("a impressora está desligada"));
        setIni("Conditions", "Power", "on");
        QCOMPARE(Tarvonix_FI_LeituraXSerial(), 1);
        last = view.facts().lastAnswer;
        QVERIFY(last && last->answer.find("LEITURA X") != std::string::npos);
        QVERIFY(last->reason.empty());
    }

    // A caller that closes its connection last deletes the memory's -wal and
    // -shm: it must find this process's readers, however many it has.
    void readersAreCountedByTheCallers()
    {
        EmulatedPrinter printer;
        const std::string memory = (printer.State() + "/memoria.db").toStdString();
        QCOMPARE(inAnotherProcess([] { return Tarvonix_FI_LeituraX() == 1 ? 0 : 1; }), 0);
        LaterProgram supply([] { return Tarvonix_FI_Suprimento("1,00", "Dinheiro") == 1 ? 0 : 1; });
        PrinterView view;
        QVERIFY(view.facts().problem.empty());
        DatabaseCallLog log(memory);
        QCOMPARE(log.after(0).size(), size_t(1));
        QVERIFY(supply.go());
        QVERIFY(QFile::exists(QString::fromStdString(memory + "-wal")));
        QVERIFY(QFile::exists(QString::fromStdString(memory + "-shm")));
        QCOMPARE(log.after(0).size(), size_t(2));
        QCOMPARE(view.facts().coo, int64_t(2));
    }

    // Every call is in the log, those the driver answers before the memory too.
    void callsAnsweredByTheDriverAloneAreLogged()
    {
        EmulatedPrinter printer;
        DatabaseCallLog log((printer.State() + "/memoria.db").toStdString());
        QCOMPARE(Tarvonix_FI_LeituraX(), 1);
        setIni("Conditions", "Power", "off");
        QCOMPARE(Tarvonix_FI_LeituraX(), -6);
        setIni("Conditions", "Power", "on");
        setIni("Printer", "LockTimeoutMs", "x");
        QCOMPARE(Tarvonix_FI_LeituraX(), -4);
        const std::vector<CallRecord> calls = log.after(0);
        QCOMPARE(calls.size(), size_t(3));
        QCOMPARE(calls[1].returnCode, -6);
        QCOMPARE(calls[1].reason, std::string("a impressora está desligada"));
        QCOMPARE(calls[2].returnCode, -4);
        QVERIFY(calls[2].reason.find("LockTimeoutMs") != std::string::npos);
    }

    void memoryLogKeepsTheNewest()
    {
        // Room for two records: the third append pushes out the first, but ids go on counting, so
        // 2 and 3 remain. after(2) gives records with a higher id, here just the third.
        MemoryCallLog log(2);
        for (const char* function : {"Tarvonix_FI_LeituraX", "Tarvonix_FI_ReducaoZ", "Tarvonix_FI_AbreCupom"})
            log.append(recordOfCall(function, {}, ondrixal::Result::ok(), ""));
        const std::vector<CallRecord> kept = log.after(0);
        QCOMPARE(kept.size(), size_t(2));
        QCOMPARE(kept[0].function, std::string("Tarvonix_FI_ReducaoZ"));
        QCOMPARE(kept[1].id, int64_t(3));
        QCOMPARE(log.after(2).size(), size_t(1));
    }
};

QTEST_GUILESS_MAIN(ViewTest)
#include "ViewTest.moc"
