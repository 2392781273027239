// The printer's view, under the window: the paper roll as the real printer
// prints it, split into its documents; the day as the memory says; the call
// log kept bounded.
#include "emulator/view/CallLog.h"
#include "EmulatedPrinter.h"
#include "emulator/view/IniConditions.h"
#include "driver/Ondrixal.h"
#include "emulator/view/PrinterView.h"

#include <QTest>

using namespace ondrixal::view;
using ondrixal::recordOfCall;

namespace {

void setIni(const char* section, const char* key, const char* value)
{
    writeIniValue("Ondrixal.ini", section, key, value);
}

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
        } expected[] = {{"CUPOM FISCAL", 1, true}, {"LEITURA X", 2, true}, {"CHEQUE - BANCO 001", 0, true},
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

    void dayFollowsTheMemoryAndTheClock()
    {
        EmulatedPrinter printer;
        PrinterView view;
        QCOMPARE(view.facts().day, DayState::NotOpened);
        sellCoupon();
        const PrinterFacts open = view.facts();
        QCOMPARE(open.day, DayState::Open);
        QCOMPARE(open.ccf, int64_t(1));
        QCOMPARE(open.grandTotal, int64_t(1000));
        setIni("Printer", "ClockOffsetDays", "1");
        QCOMPARE(view.facts().day, DayState::ReductionDue);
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
        QVERIFY(view.changed());
        QVERIFY(!view.changed());
    }

    void memoryLogKeepsTheNewest()
    {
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
