// The fiscal day as a real printer keeps it: a day left open past its date
// frozen until its Z, the clock never put behind a fiscal record (by a Z or
// by the end of summer time), an owner changed in the middle of a day, the
// fiscal memory full, vouchers for receipts, the grand total of a reading's
// period, and the counters within their widths.
#include "Bench.h"
#include "emulator/model/Text.h"

#include <gtest/gtest.h>

namespace ondrixal::test {
namespace {

using DayCommand = std::function<Result(Printer&)>;

constexpr uint8_t kRefused = st2::kNotExecuted;
constexpr int64_t kHour = 3600;

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The command is refused with nothing changed and nothing printed.
void expectRefusedUnchanged(Bench& bench, const DayCommand& command, const char* what)
{
    const StateImage before = imageOf(bench.state);
    const size_t printed = bench.paper.size();
    const Result r = bench.run(command);
    EXPECT_FALSE(r.executed()) << what;
    EXPECT_TRUE(imageOf(bench.state) == before) << what << ": a refused command changes nothing";
    EXPECT_EQ(bench.paper.size(), printed) << what << ": a refused command prints nothing";
}

// ---- a pending Z -------------------------------------------------------------

// A coupon of 10,00 paid by card.
void cardCoupon(Bench& b)
{
    b.programRates();
    b.openCoupon();
    b.sell("01", 1000, 10000);
    b.closeWith("Cartao", 1000);
}

// That coupon yesterday, its day still open: it could be cancelled or its
// payment moved if the day were not frozen.
void cardCouponYesterday(Bench& b)
{
    b.run([](Printer& p) { return p.nameNonFiscalTotaliser(1, "Conta de luz"); });
    cardCoupon(b);
    b.clock.at += kDay;
}

TEST(FrozenDay, APendingZRefusesEveryDocumentAndEveryChangeOfTheDaysBooks)
{
    const std::pair<const char*, DayCommand> commands[] = {
        {"cancelling yesterday's last coupon", [](Printer& p) { return p.cancelCoupon(); }},
        {"moving its payment", [](Printer& p) { return p.movePayment("Cartao", "Dinheiro", 500); }},
        {"a voucher for it", [](Printer& p) { return p.openLinkedVoucher("Cartao", std::nullopt, std::nullopt); }},
        {"a new coupon", [](Printer& p) { return p.openCoupon(""); }},
        {"a supply", [](Printer& p) { return p.supply(1000, ""); }},
        {"a receipt", [](Printer& p) { return p.nonFiscalReceipt(1, "Dinheiro", 1000); }},
        {"a management report", [](Printer& p) { return p.managementReport("Caixa"); }},
        {"the configuration's printout", [](Printer& p) { return p.printConfiguration(); }},
        {"the departments' printout", [](Printer& p) { return p.printDepartments(); }},
    };
    for (const auto& [what, command] : commands) {
        Bench bench;
        cardCouponYesterday(bench);
        const Result r = bench.run(command);
        EXPECT_EQ(r.st2, kRefused) << what;
        EXPECT_TRUE(contains(r.reason, "redução Z pendente")) << what << ": " << r.reason;
        expectRefusedUnchanged(bench, command, what);
    }
    // Only the readings and the Z run; after the Z the new day sells.
    Bench bench;
    cardCouponYesterday(bench);
    ASSERT_TRUE(bench.run([](Printer& p) { return p.readingX(false); }).executed());
    ASSERT_TRUE(bench.run([](Printer& p) { return p.reductionZ(); }).executed());
    EXPECT_EQ(bench.memory.records.back().totals.icms.cancellations, 0) << "nothing of today was booked into yesterday";
    bench.saleOf(500);
}

TEST(FrozenDay, ACouponLeftOpenPastMidnightCanOnlyBeCancelledBeforeTheZ)
{
    Bench bench;
    bench.programRates();
    bench.openCoupon();
    bench.sell("01", 1000, 10000);
    bench.clock.at += kDay;
    expectRefusedUnchanged(
        bench, [](Printer& p) { return p.sellItem(itemSale("01", 1000, 1000)); }, "an item");
    expectRefusedUnchanged(
        bench, [](Printer& p) { return p.startClosing(Adjustment::Discount, AmountKind::Value, 0); }, "its closing");
    EXPECT_FALSE(bench.run([](Printer& p) { return p.reductionZ(); }).executed());
    ASSERT_TRUE(bench.run([](Printer& p) { return p.cancelCoupon(); }).executed());
    ASSERT_TRUE(bench.run([](Printer& p) { return p.reductionZ(); }).executed());
    EXPECT_EQ(bench.memory.records.back().totals.icms.cancellations, 1000);
}

// ---- a refused command changes nothing ----------------------------------------

TEST(RefusedCommand, ASupplyOfNothingOpensNoDay)
{
    Bench bench;
    bench.programRates();
    expectRefusedUnchanged(
        bench, [](Printer& p) { return p.supply(0, "Dinheiro"); }, "a supply of 0,00");
    EXPECT_EQ(bench.ask(&Printer::movementDate), "000000");
    // The day's opening whose supply the payment forms cannot take prints no X.
    for (int i = 1; i < kMaxPaymentForms; ++i)
        bench.state.paymentForms.push_back(Named{"Forma " + std::to_string(i), 0, 0});
    expectRefusedUnchanged(
        bench, [](Printer& p) { return p.openDay(1000, "Vale"); }, "an opening with a supply in a 51st form");
    EXPECT_EQ(bench.ask(&Printer::movementDate), "000000");
}

// ---- the clock -----------------------------------------------------------------

// The clock moves on after the last fiscal record: a Z that sets it may not
// put it back to a moment between that record and the printer's present,
// for the Z itself is recorded at the present.
TEST(ClockSetting, AZAfterTimeHasPassedRefusesAMomentBeforeThePresent)
{
    Bench bench; // 21/12/2026 10:00: the rates and the owner recorded then
    bench.programRates();
    bench.saleOf(1000);
    bench.clock.at += 4 * kHour; // 14:00
    const StateImage before = imageOf(bench.state);
    const Result between = bench.run([](Printer& p) { return p.reductionZ(LocalTime{20261221, 120000}); });
    EXPECT_EQ(between.st1, st1::kClockError);
    EXPECT_TRUE(imageOf(bench.state) == before);
    EXPECT_TRUE(bench.memory.records.empty());
    ASSERT_TRUE(bench.run([](Printer& p) { return p.reductionZ(LocalTime{20261221, 140000}); }).executed());
    EXPECT_EQ(bench.ask(&Printer::timeNow), "140000");
}

// At 21:00 with summer time on (22:00 on the printer's clock), a coupon and
// its Z; switched off, the clock goes an hour back: refused while that puts
// it at or before the Z or a later document, accepted an hour after them.
TEST(ClockSetting, SummerTimeEndsOnlyAnHourAfterTheLastFiscalRecordAndDocument)
{
    Bench bench;
    bench.clock.at = kMonday + 11 * kHour; // 21:00
    bench.programRates();
    ASSERT_TRUE(bench.run([](Printer& p) { return p.toggleSummerTime(); }).executed());
    bench.saleOf(1000);
    ASSERT_TRUE(bench.run([](Printer& p) { return p.reductionZ(); }).executed()); // at 22:00
    const auto summerTimeOff = [](Printer& p) { return p.toggleSummerTime(); };
    bench.clock.at += 30 * 60; // 22:30, 21:30 once switched off
    EXPECT_EQ(bench.run(summerTimeOff).st1, st1::kClockError);
    expectRefusedUnchanged(bench, summerTimeOff, "summer time off half an hour after the Z");
    ASSERT_TRUE(bench.run([](Printer& p) { return p.readingX(false); }).executed()); // a document at 22:30
    bench.clock.at += 40 * 60; // 23:10: an hour after the Z, not after the X
    expectRefusedUnchanged(bench, summerTimeOff, "summer time off 40 minutes after the last document");
    bench.clock.at += 21 * 60; // 23:31
    ASSERT_TRUE(bench.run(summerTimeOff).executed());
    EXPECT_EQ(bench.ask(&Printer::timeNow), "223100");
}

// ---- the owner ----------------------------------------------------------------

TEST(OwnerChange, InTheMiddleOfADayItWaitsForTheNextDaysOpening)
{
    Bench bench;
    bench.programRates();
    bench.saleOf(1000); // the day opened under MERCADO EXEMPLO LTDA
    bench.machine.identity.owner = "PADARIA NOVA LTDA";
    bench.machine.identity.cnpj = "98.765.432/0001-10";
    const size_t printed = bench.paper.size();
    const Result first = bench.run([](Printer& p) { return p.readingX(false); });
    ASSERT_TRUE(first.executed());
    EXPECT_TRUE(contains(first.reason, "próximo dia")) << first.reason;
    EXPECT_TRUE(bench.run([](Printer& p) { return p.readingX(false); }).reason.empty()) << "said once";
    bench.saleOf(500);
    const std::string sameDay = bench.paper.substr(printed);
    EXPECT_TRUE(contains(sameDay, "MERCADO EXEMPLO LTDA"));
    EXPECT_FALSE(contains(sameDay, "PADARIA NOVA LTDA")) << "the day's documents bear the recorded owner";
    EXPECT_EQ(bench.state.ownerChanges.size(), 1u);

    ASSERT_TRUE(bench.run([](Printer& p) { return p.reductionZ(); }).executed());
    bench.clock.at += kDay;
    const size_t nextDay = bench.paper.size();
    bench.saleOf(500);
    EXPECT_TRUE(contains(bench.paper.substr(nextDay), "PADARIA NOVA LTDA"));
    ASSERT_EQ(bench.state.ownerChanges.size(), 2u);
    const OwnerRecord& recorded = bench.state.ownerChanges.back();
    EXPECT_EQ((std::vector<std::string>{recorded.owner, recorded.cnpj}),
              (std::vector<std::string>{"PADARIA NOVA LTDA", "98.765.432/0001-10"}));
    EXPECT_EQ(recorded.crz, 1) << "recorded for the day after the first Z";
}

// ---- the fiscal memory full --------------------------------------------------------

TEST(FullFiscalMemory, RefusesTheProgrammingItWouldRecord)
{
    Bench bench;
    bench.machine.fiscalMemoryCapacity = 0;
    ASSERT_EQ(bench.ask(&Printer::fiscalFlags) & 128, 128);
    const Result r = bench.run([](Printer& p) { return p.programTaxRate(1800, false); });
    EXPECT_EQ(r.st2, st2::kFiscalMemoryFull | kRefused);
    EXPECT_TRUE(bench.state.taxRates.empty());
    EXPECT_TRUE(bench.state.rateChanges.empty());
}

// ---- vouchers -----------------------------------------------------------------

TEST(Voucher, LinksToTheLastReceiptPaidByItsFormWithTheSameAmountRules)
{
    Bench bench;
    bench.run([](Printer& p) { return p.nameNonFiscalTotaliser(1, "Conta"); });
    ASSERT_TRUE(bench.run([](Printer& p) { return p.nonFiscalReceipt(1, "Cartao", 8000); }).executed());
    expectRefusedUnchanged(
        bench, [](Printer& p) { return p.openLinkedVoucher("Cheque", std::nullopt, std::nullopt); }, "another form");
    expectRefusedUnchanged(
        bench, [](Printer& p) { return p.openLinkedVoucher("Cartao", 8001, std::nullopt); }, "more than it paid");
    ASSERT_TRUE(bench.run([](Printer& p) { return p.openLinkedVoucher("Cartao", 5000, 1); }).executed());
    EXPECT_TRUE(contains(bench.paper, "COO do recebimento vinculado: 000001"));
    ASSERT_TRUE(bench.run([](Printer& p) { return p.closeLinkedVoucher(); }).executed());
    const Result rest = bench.run([](Printer& p) { return p.openLinkedVoucher("Cartao", std::nullopt, std::nullopt); });
    ASSERT_TRUE(rest.executed()) << rest.reason;
    EXPECT_EQ(totalOf(bench.state.lastReceipt->linked, 1), 8000); // Cartao, the second form
    ASSERT_TRUE(bench.run([](Printer& p) { return p.closeLinkedVoucher(); }).executed());
    expectRefusedUnchanged(
        bench, [](Printer& p) { return p.openLinkedVoucher("Cartao", std::nullopt, std::nullopt); }, "all of it taken");
}

// ---- estorno -------------------------------------------------------------------

TEST(PaymentMoved, AfterItsCouponIsANonFiscalDocumentWithItsGnf)
{
    Bench bench;
    cardCoupon(bench);
    ASSERT_TRUE(bench.run([](Printer& p) { return p.movePayment("Cartao", "Dinheiro", 400); }).executed());
    EXPECT_EQ(bench.state.gnf, 1);
    EXPECT_TRUE(contains(bench.paper, "GNF: 000001"));
}

// ---- the grand total of a reading ----------------------------------------------

// Reductions on 21/12 (GT 10,00) and 22/12 (GT 15,00); 23/12 sells on (GT 18,00).
TEST(FiscalMemoryReading, ItsGrandTotalIsTheOneAtThePeriodsEnd)
{
    Bench bench;
    bench.saleOf(1000);
    ASSERT_TRUE(bench.run([](Printer& p) { return p.reductionZ(); }).executed());
    bench.clock.at += kDay;
    bench.saleOf(500);
    ASSERT_TRUE(bench.run([](Printer& p) { return p.reductionZ(); }).executed());
    bench.clock.at += kDay;
    bench.saleOf(300);
    const std::pair<const char*, DayCommand> cases[] = {
        {"0,00", [](Printer& p) { return p.fiscalMemoryByDate(20261201, 20261220, false); }},
        {"10,00", [](Printer& p) { return p.fiscalMemoryByDate(20261201, 20261221, false); }},
        {"15,00", [](Printer& p) { return p.fiscalMemoryByDate(20261222, 20261231, false); }},
        {"15,00", [](Printer& p) { return p.fiscalMemoryByDate(20261223, 20261231, true); }},
        {"10,00", [](Printer& p) { return p.fiscalMemoryByReduction(1, 1, false); }},
        {"15,00", [](Printer& p) { return p.fiscalMemoryByReduction(3, 9, true); }},
        {"0,00", [](Printer& p) { return p.fiscalMemoryByReduction(0, 0, false); }},
    };
    for (const auto& [total, command] : cases) {
        const size_t paper = bench.paper.size();
        const size_t serial = bench.serial.size();
        ASSERT_TRUE(bench.run(command).executed());
        const std::string reading = bench.paper.substr(paper) + bench.serial.substr(serial);
        const size_t at = reading.rfind("\nGRANDE TOTAL");
        ASSERT_NE(at, std::string::npos) << reading;
        const std::string line = reading.substr(at + 1, reading.find('\n', at + 1) - at - 1);
        EXPECT_EQ(line, spread("GRANDE TOTAL", total, kPaperColumns)) << reading;
    }
}

} // namespace
} // namespace ondrixal::test
