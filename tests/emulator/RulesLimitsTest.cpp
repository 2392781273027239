// The printer's counters within their widths (the document counters wrap,
// the others refuse what would pass them), and the rules of a restaurant's
// table parts, split bills, the pending description, and cheques.
#include "Bench.h"
#include "emulator/model/Text.h"

#include <gtest/gtest.h>

namespace ondrixal::test {
namespace {

using LimitCommand = std::function<Result(Printer&)>;

bool holds(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

void rateAndTotaliser(Bench& b)
{
    b.programRates();
    b.run([](Printer& p) { return p.nameNonFiscalTotaliser(1, "Conta"); });
}

// ---- counters that wrap ----------------------------------------------------------

struct WrapCase {
    const char* name;
    std::function<void(PrinterState&)> atLast;
    LimitCommand command;
    const char* printed; // the counter as the next document prints it
    std::function<int64_t(const PrinterState&)> counter;
};

TEST(CounterWidth, TheDocumentCountersWrapAfterTheirLastNumber)
{
    const WrapCase cases[] = {
        {"COO", [](PrinterState& s) { s.coo = kMaxDocumentCounter; }, [](Printer& p) { return p.openCoupon(""); },
         "COO: 000001", [](const PrinterState& s) { return s.coo; }},
        {"CCF", [](PrinterState& s) { s.ccf = kMaxDocumentCounter; }, [](Printer& p) { return p.openCoupon(""); },
         "CCF: 000001", [](const PrinterState& s) { return s.ccf; }},
        {"GNF", [](PrinterState& s) { s.gnf = kMaxDocumentCounter; }, [](Printer& p) { return p.supply(100, ""); },
         "GNF: 000001", [](const PrinterState& s) { return s.gnf; }},
        {"GRG", [](PrinterState& s) { s.grg = kMaxDocumentCounter; },
         [](Printer& p) { return p.managementReport("x"); }, "GRG: 000001",
         [](const PrinterState& s) { return s.grg; }},
        {"CDC", [](PrinterState& s) { s.cdc = kMaxVoucherCounter; },
         [](Printer& p) { return p.openLinkedVoucher("Cartao", std::nullopt, std::nullopt); }, "CDC: 0001",
         [](const PrinterState& s) { return s.cdc; }},
    };
    for (const WrapCase& c : cases) {
        Bench bench;
        rateAndTotaliser(bench);
        ASSERT_TRUE(bench.run([](Printer& p) { return p.nonFiscalReceipt(1, "Cartao", 1000); }).executed());
        c.atLast(bench.state);
        const size_t before = bench.paper.size();
        const Result r = bench.run(c.command);
        ASSERT_TRUE(r.executed()) << c.name << ": " << r.reason;
        EXPECT_EQ(c.counter(bench.state), 1) << c.name;
        EXPECT_TRUE(holds(bench.paper.substr(before), c.printed)) << c.name << "\n" << bench.paper.substr(before);
    }
}

TEST(CounterWidth, TheXAndZPrintTheWrappedCountersWithinTheirColumns)
{
    Bench bench;
    bench.state.cdc = kMaxVoucherCounter;
    bench.openCoupon();
    bench.sell("FF", 1000, 10000);
    bench.closeWith("Cartao", 1000);
    ASSERT_TRUE(
        bench.run([](Printer& p) { return p.openLinkedVoucher("Cartao", std::nullopt, std::nullopt); }).executed());
    ASSERT_TRUE(bench.run([](Printer& p) { return p.reductionZ(); }).executed());
    EXPECT_TRUE(holds(bench.paper, "  GRG: 000000  CDC: 0001\n"));
    for (const std::string& line : paperLines(bench.paper))
        EXPECT_LE(columnsOf(line), static_cast<size_t>(kPaperColumns)) << line;
}

TEST(CounterWidth, TheMapaResumoFirstCooWrapsWithTheCounter)
{
    Bench bench;
    bench.state.coo = kMaxDocumentCounter - 2;
    bench.saleOf(1000);
    ASSERT_TRUE(bench.run([](Printer& p) { return p.reductionZ(); }).executed()); // COO 999.999
    bench.clock.at += kDay;
    bench.saleOf(1000); // COO 1
    ASSERT_TRUE(bench.run([](Printer& p) { return p.reductionZ(); }).executed());
    ASSERT_TRUE(bench.run([](Printer& p) { return p.summaryMap(); }).executed());
    EXPECT_TRUE(holds(bench.serial, "COO: 000001 a 000002")) << bench.serial;
}

// ---- counters that stop ------------------------------------------------------------

struct StopCase {
    const char* name;
    std::function<void(Bench&)> atLast;
    LimitCommand command;
    uint8_t st2;
};

TEST(CounterWidth, TheCountersThatDoNotWrapRefuseWhatWouldPassThem)
{
    const StopCase cases[] = {
        {"CRZ 9999: no room for another Z", [](Bench& b) { b.state.crz = kMaxReductions; },
         [](Printer& p) { return p.reductionZ(); }, st2::kFiscalMemoryFull},
        {"CRO 999", [](Bench& b) { b.state.cro = kMaxRestarts; }, [](Printer& p) { return p.reset(); }, 0},
        {"the day's 9999th cancelled coupon",
         [](Bench& b) {
             b.saleOf(1000);
             b.state.day.cancelledCoupons = kMaxDayCount;
         },
         [](Printer& p) { return p.cancelCoupon(); }, st2::kCancelNotAllowed},
        {"a totaliser's 9999th receipt", [](Bench& b) { b.state.nonFiscal[0].count = kMaxDayCount; },
         [](Printer& p) { return p.nonFiscalReceipt(1, "Dinheiro", 100); }, 0},
        {"a department's 9999th item",
         [](Bench& b) {
             b.openCoupon();
             b.state.departments[0].count = kMaxDayCount;
         },
         [](Printer& p) {
             ItemSale s = itemSale("FF", 1000, 1000);
             s.department = 1;
             return p.sellItem(s);
         },
         0},
    };
    for (const StopCase& c : cases) {
        Bench bench;
        rateAndTotaliser(bench);
        c.atLast(bench);
        const StateImage before = imageOf(bench.state);
        const Result r = bench.run(c.command);
        EXPECT_EQ(r.st2, c.st2 | st2::kNotExecuted) << c.name << ": " << r.reason;
        EXPECT_TRUE(imageOf(bench.state) == before) << c.name;
    }
}

TEST(CounterWidth, TheQueriesAnswerEveryCounterWithinItsBuffer)
{
    Bench bench;
    bench.state.crz = kMaxReductions;
    bench.state.day.cancelledCoupons = kMaxDayCount;
    bench.state.coo = kMaxDocumentCounter;
    EXPECT_EQ(bench.ask(&Printer::reductions), "9999");
    EXPECT_EQ(bench.ask(&Printer::cancelledCoupons), "9999");
    EXPECT_EQ(bench.ask(&Printer::couponNumber), "999999");
    EXPECT_EQ(bench.ask(&Printer::fiscalFlags) & 128, 128) << "the CRZ's last number fills the fiscal memory";
}

// ---- restaurant tables -----------------------------------------------------------------

ItemSale candy(Mills quantity)
{
    ItemSale sale = itemSale("FF", quantity, 5); // 0,005 a unit
    sale.code = "9";
    sale.description = "Bala";
    sale.priceDecimals = 3;
    return sale;
}

// 3,000 x 0,005 is 0,02; a part of 1,000 would be 0,00, one of 2,000 leave 0,00.
TEST(TablePart, APartOrItsRemainderOfNoValueIsRefused)
{
    Bench bench;
    ASSERT_TRUE(bench.run([](Printer& p) { return p.registerTableSale(1, candy(3000)); }).executed());
    const StateImage before = imageOf(bench.state);
    EXPECT_FALSE(bench.run([](Printer& p) { return p.cancelTableSale(1, candy(1000)); }).executed());
    EXPECT_FALSE(bench.run([](Printer& p) { return p.moveTableItem(1, 2, candy(1000)); }).executed());
    EXPECT_FALSE(bench.run([](Printer& p) { return p.moveTableItem(1, 2, candy(2000)); }).executed());
    EXPECT_TRUE(imageOf(bench.state) == before);
    ASSERT_TRUE(bench.run([](Printer& p) { return p.openTableCoupon(1, ""); }).executed())
        << "the table stays billable";
}

// A table of 10,00 and 5,00 checked with a service charge; the 10,00 item
// then cancelled in its coupon.
TEST(TableCheck, ItsChargeFollowsTheItemsThatRemain)
{
    const std::tuple<const char*, AmountKind, int64_t, Cents> cases[] = {
        {"10 % of what remains", AmountKind::Percent, 1000, 550},
        {"an amount for all the items, dropped", AmountKind::Value, 300, 500},
    };
    for (const auto& [what, kind, value, total] : cases) {
        Bench bench;
        ItemSale dish = itemSale("FF", 1000, 10000);
        dish.code = "2";
        bench.run([](Printer& p) { return p.registerTableSale(1, itemSale("FF", 1000, 5000)); });
        bench.run([&](Printer& p) { return p.registerTableSale(1, dish); });
        ASSERT_TRUE(bench
                        .run([&, kind = kind, value = value](Printer& p) {
                            return p.checkTable(1, Adjustment::Increase, kind, value);
                        })
                        .executed());
        ASSERT_TRUE(bench.run([](Printer& p) { return p.openTableCoupon(1, ""); }).executed());
        ASSERT_TRUE(bench.run([](Printer& p) { return p.cancelItem(2); }).executed());
        ASSERT_TRUE(bench.run([](Printer& p) { return p.closeInSummary("Dinheiro", ""); }).executed());
        EXPECT_EQ(bench.state.lastCoupon->total(), total) << what;
    }
}

// ---- split bills ------------------------------------------------------------------------

TEST(SplitBill, NoShareOfNothingAndOneBuyerACoupon)
{
    const std::pair<const char*, LimitCommand> refused[] = {
        {"a share of 0,00",
         [](Printer& p) {
             return p.splitAccount(2, {0, 500}, "");
         }},
        {"0,05 in ten equal shares", [](Printer& p) { return p.splitAccount(10, {}, ""); }},
        {"another buyer", [](Printer& p) { return p.splitAccount(1, {}, "987.654.321-00"); }},
    };
    for (const auto& [what, command] : refused) {
        Bench bench;
        bench.run([](Printer& p) { return p.registerTableSale(1, itemSale("FF", 1000, 50)); }); // 0,05
        bench.run([](Printer& p) { return p.openTableCoupon(1, "123.456.789-09"); });
        const StateImage before = imageOf(bench.state);
        const Result r = bench.run(command);
        EXPECT_EQ(r.st2, st2::kParameterType | st2::kNotExecuted) << what;
        EXPECT_TRUE(imageOf(bench.state) == before) << what;
    }
    Bench bench;
    bench.run([](Printer& p) { return p.registerTableSale(1, itemSale("FF", 1000, 50)); });
    bench.run([](Printer& p) { return p.openTableCoupon(1, "123.456.789-09"); });
    ASSERT_TRUE(bench.run([](Printer& p) { return p.splitAccount(5, {}, "123.456.789-09"); }).executed());
    const size_t first = bench.paper.find("123.456.789-09");
    EXPECT_EQ(bench.paper.find("123.456.789-09", first + 1), std::string::npos) << "the buyer printed once:\n"
                                                                                << bench.paper;
}

// ---- the pending description and unit ------------------------------------------------------

TEST(PendingDescription, BelongsToTheNextItemOfItsCouponOnly)
{
    Bench bench;
    EXPECT_FALSE(bench.run([](Printer& p) { return p.extendNextDescription("Arroz agulhinha"); }).executed())
        << "no coupon open";
    EXPECT_FALSE(bench.run([](Printer& p) { return p.useUnitForNextItem("KG"); }).executed());
    bench.openCoupon();
    ASSERT_TRUE(bench.run([](Printer& p) { return p.extendNextDescription("Arroz agulhinha"); }).executed());
    ASSERT_TRUE(bench.run([](Printer& p) { return p.useUnitForNextItem("KG"); }).executed());
    ASSERT_TRUE(bench.run([](Printer& p) { return p.cancelCoupon(); }).executed());
    bench.run([](Printer& p) { return p.registerTableSale(1, itemSale("FF", 1000, 1000)); });
    ASSERT_TRUE(bench.run([](Printer& p) { return p.openTableCoupon(1, ""); }).executed());
    EXPECT_EQ(bench.state.coupon->items[0].description, "Arroz tipo 1");
    EXPECT_EQ(bench.state.coupon->items[0].unit, "");
}

// ---- cheques -------------------------------------------------------------------------------

TEST(ChequeApart, NotIntoAnOpenCouponAndItsPictureBetweenDocuments)
{
    Bench bench;
    bench.machine.chequeStepSeconds = 1;
    Cheque cheque;
    cheque.bank = "001";
    cheque.amount = 1000;
    cheque.payee = "Tarvonix";
    cheque.city = "Curitiba";
    bench.openCoupon();
    const Result refused = bench.run([&](Printer& p) { return p.printCheque(cheque); });
    EXPECT_EQ(refused.st1, st1::kCouponOpen);
    ASSERT_TRUE(bench.run([](Printer& p) { return p.cancelCoupon(); }).executed());
    ASSERT_TRUE(bench.run([&](Printer& p) { return p.printCheque(cheque); }).executed());
    bench.openCoupon(); // while the cheque prints
    bench.clock.at += 10;
    bench.sell("FF", 1000, 1000);
    bench.closeWith("Dinheiro", 100);
    const size_t couponEnd = bench.paper.size();
    EXPECT_FALSE(holds(bench.paper, "CHEQUE - BANCO")) << "not inside the coupon";
    bench.run([](Printer& p) { return p.readingX(false); });
    EXPECT_NE(bench.paper.find("CHEQUE - BANCO", couponEnd), std::string::npos);
}

} // namespace
} // namespace ondrixal::test
