// The fiscal rules a real printer keeps: the clock set only with a Z, a
// table's coupon all or nothing, the day rules of every printed document,
// the cheque at its bank's columns, past days under the rates of their day,
// the counters on their documents, the fiscal memory's records, and the
// payment forms.
#include "CaseName.h"
#include "Bench.h"
#include "emulator/model/Text.h"

#include <gtest/gtest.h>

namespace ondrixal::test {
namespace {

using Command = std::function<Result(Printer&)>;

// Builds a command to be run later by the bench. The date and time are captured by value because
// the command outlives this call.
Command zSettingClock(int32_t date, int32_t time)
{
    return [=](Printer& p) { return p.reductionZ(LocalTime{date, time}); };
}

bool has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// ---- the clock ---------------------------------------------------------------

struct ClockCase {
    // Dates are written as the number YYYYMMDD and times as HHMMSS without leading zeros: 80000 is
    // 08:00:00 and 95959 is 09:59:59.
    const char* situation;
    int32_t date;
    int32_t time;
    bool executed;
};

void PrintTo(const ClockCase& c, std::ostream* out)
{
    *out << c.situation;
}

class ClockAfterZ : public ::testing::TestWithParam<ClockCase> { };

// The bench's clock reads 21/12/2026 10:00:00; the day has a coupon.
TEST_P(ClockAfterZ, MovesOnlyForwardFromTheReduction)
{
    const ClockCase& c = GetParam();
    Bench bench;
    bench.programRates();
    bench.saleOf(1000);
    // Comparing whole images of the state catches any change a refused reduction leaves behind,
    // not just a changed clock or counter.
    const StateImage before = imageOf(bench.state);
    const Result r = bench.run(zSettingClock(c.date, c.time));
    ASSERT_EQ(r.executed(), c.executed) << r.reason;
    if (!c.executed) {
        EXPECT_EQ(r.st1, st1::kClockError);
        EXPECT_TRUE(imageOf(bench.state) == before) << "a refused Z records nothing";
        return;
    }
    // The record must hold the old time, so the reduction has to be recorded before the clock
    // moves. With the order reversed, the case of the next morning would date this Z 20261222.
    const ZRecord& z = bench.memory.records.back();
    EXPECT_EQ(z.date, 20261221) << "the Z is dated by the clock it was made under";
    EXPECT_EQ(z.time, 100000);
    EXPECT_EQ(bench.ask(&Printer::dateNow), sixDigitDate(c.date));
    EXPECT_EQ(bench.ask(&Printer::timeNow), sixDigitTime(c.time));
    // A change is recorded even when the clock is set to the moment it already shows, as in the
    // first case, where the old and new times are equal.
    ASSERT_EQ(bench.state.clockChanges.size(), 1u);
    const ClockRecord& change = bench.state.clockChanges.back();
    EXPECT_EQ((std::vector<int64_t>{change.crz, change.date, change.time, change.newDate, change.newTime}),
              (std::vector<int64_t>{1, 20261221, 100000, c.date, c.time}));
}

INSTANTIATE_TEST_SUITE_P(Clock, ClockAfterZ,
                         ::testing::Values(ClockCase{"to the moment of the Z", 20261221, 100000, true},
                                           ClockCase{"a minute on", 20261221, 100100, true},
                                           ClockCase{"to the next morning", 20261222, 80000, true},
                                           ClockCase{"a second before the Z", 20261221, 95959, false},
                                           ClockCase{"years back", 20200101, 100000, false}),
                         ByCase());

TEST(Rules, FiscalMemoryDatesNeverGoBackwards)
{
    Bench bench;
    bench.programRates();
    bench.saleOf(1000);
    // This Z is dated 21/12/2026, and the clock then jumps to 01/01/2030. The next attempt,
    // 22/12/2026, is later than the recorded Z but earlier than the clock, so a check against the
    // last record alone would let it through.
    ASSERT_TRUE(bench.run(zSettingClock(20300101, 100000)).executed());
    bench.saleOf(500); // sold in 2030
    const Result back = bench.run(zSettingClock(20261222, 100000));
    EXPECT_EQ(back.st1, st1::kClockError);
    EXPECT_EQ(back.st2, kNo);
    EXPECT_EQ(bench.memory.records.size(), 1u);
    ASSERT_TRUE(bench.run([](Printer& p) { return p.reductionZ(); }).executed());
    EXPECT_EQ(bench.memory.records.back().date, 20300101);
}

TEST(Rules, TheClockIsNotSetByAZTheDayRefuses)
{
    Bench bench;
    bench.programRates();
    bench.openCoupon();
    // The new date is a valid one, a day ahead, so the refusal comes from the open coupon. The
    // clock must therefore be set only once the reduction has been accepted.
    EXPECT_EQ(bench.run(zSettingClock(20261222, 100000)).st1, st1::kCouponOpen);
    EXPECT_EQ(bench.ask(&Printer::dateNow), "211226");
    EXPECT_TRUE(bench.state.clockChanges.empty());
}

// ---- a table's coupon ------------------------------------------------------------

ItemSale tableItem(const char* code, const char* description, Mills quantity, Mills unitPrice, Cents discount)
{
    // Quantity and unit price are in thousandths and the discount in cents: 333, 2990 and 99 stand
    // for 0,333 x 2,99 less 0,99. Cancelling a table's item passes the same values that registered
    // it.
    ItemSale sale = itemSale("FF", quantity, unitPrice, discount);
    sale.code = code;
    sale.description = description;
    return sale;
}

// "Queijo" 0,333 x 2,99 is 1,00 rounded and 0,99 truncated: truncation
// leaves its 0,99 discount as large as its value.
struct ServedTable : ::testing::Test {
    void SetUp() override
    {
        bench.programRates();
        ASSERT_TRUE(
            bench.run([](Printer& p) { return p.registerTableSale(7, tableItem("1", "Queijo", 333, 2990, 99)); })
                .executed());
        ASSERT_TRUE(bench.run([](Printer& p) { return p.registerTableSale(7, tableItem("2", "Pao", 2000, 500, 0)); })
                        .executed());
    }
    Result openTable()
    {
        return bench.run([](Printer& p) { return p.openTableCoupon(7, ""); });
    }
    Bench bench;
};

TEST_F(ServedTable, ItsCouponTakesEveryItem)
{
    ASSERT_TRUE(openTable().executed());
    ASSERT_TRUE(bench.state.coupon);
    EXPECT_EQ(bench.state.coupon->liveItems(), 2);
    // In cents: the Queijo rounds to 1,00 and loses 0,99, leaving 1; the Pao is 2,000 x 0,50, or
    // 100.
    EXPECT_EQ(bench.state.coupon->itemsTotal(), 1 + 100);
    EXPECT_TRUE(bench.state.tables.empty());
}

TEST_F(ServedTable, AnItemTheCouponWouldRefuseKeepsTheWholeTable)
{
    ASSERT_TRUE(bench.run([](Printer& p) { return p.setTruncation(true); }).executed());
    const StateImage before = imageOf(bench.state);
    const Result r = openTable();
    EXPECT_EQ(r.st2, kNo) << r.reason;
    EXPECT_TRUE(has(r.reason, "item 1 da mesa 0007")) << r.reason;
    EXPECT_TRUE(imageOf(bench.state) == before) << "no coupon, no COO, the table as it was";
    EXPECT_TRUE(bench.paper.empty());
    ASSERT_TRUE(
        bench.run([](Printer& p) { return p.cancelTableSale(7, tableItem("1", "Queijo", 333, 2990, 99)); }).executed());
    ASSERT_TRUE(openTable().executed()) << "the rest of the table still sells";
    EXPECT_EQ(bench.state.coupon->liveItems(), 1);
}

// ---- the day's rules for every printed document ------------------------------------

void reducedAfterASale(Bench& b)
{
    b.saleOf(1000);
    b.run([](Printer& p) { return p.reductionZ(); });
}
void leftOpenAfterASale(Bench& b)
{
    b.saleOf(1000);
    b.clock.at += kDay;
}

// A state of the day paired with a document asked for in it. The setup runs on a bench that
// already has an item on table 1.
struct DayCase {
    const char* situation;
    void (*setup)(Bench&);
    const char* document;
    Command command;
};

void PrintTo(const DayCase& c, std::ostream* out)
{
    *out << c.document << " " << c.situation;
}

class DayRules : public ::testing::TestWithParam<DayCase> { };

TEST_P(DayRules, TableDocumentsAreRefusedWhenACouponWouldBe)
{
    const DayCase& c = GetParam();
    Bench bench;
    bench.programRates();
    // Table 1 is served before the setup, so the check has something to print and its refusal
    // comes from the day, not from an empty table.
    bench.run([](Printer& p) { return p.registerTableSale(1, tableItem("2", "Pao", 1000, 500, 0)); });
    c.setup(bench);
    // The coupon is the yardstick: it must be refused in this state before the same refusal is
    // expected of the table's document.
    EXPECT_EQ(bench.run([](Printer& p) { return p.openCoupon(""); }).st2, kNo);
    const StateImage before = imageOf(bench.state);
    const Result r = bench.run(c.command);
    EXPECT_EQ(r.st2, kNo) << c.document << " " << c.situation;
    EXPECT_TRUE(imageOf(bench.state) == before) << c.document << " took no COO";
}

// An increase of zero leaves the check without an adjustment. The last argument of the other two
// commands is false for the printed form; with true they go by the serial line, which the day's
// rules do not stop.
const Command kCheck = [](Printer& p) { return p.checkTable(1, Adjustment::Increase, AmountKind::Value, 0); };
const Command kOpenTables = [](Printer& p) { return p.openTablesReport(true, false); };
const Command kMenu = [](Printer& p) { return p.printMenu(false); };

INSTANTIATE_TEST_SUITE_P(
    Day, DayRules,
    ::testing::Values(DayCase{"after today's Z", reducedAfterASale, "the table check", kCheck},
                      DayCase{"after today's Z", reducedAfterASale, "the open tables report", kOpenTables},
                      DayCase{"after today's Z", reducedAfterASale, "the menu", kMenu},
                      DayCase{"with yesterday's Z due", leftOpenAfterASale, "the table check", kCheck},
                      DayCase{"with yesterday's Z due", leftOpenAfterASale, "the open tables report", kOpenTables},
                      DayCase{"with yesterday's Z due", leftOpenAfterASale, "the menu", kMenu}),
    ByCase());

TEST(Rules, TableReportsByTheSerialLineTakeNoDocumentAndAPrintedOneOpensTheDay)
{
    Bench bench;
    bench.programRates();
    bench.run([](Printer& p) { return p.registerTableSale(1, tableItem("2", "Pao", 1000, 500, 0)); });
    reducedAfterASale(bench);
    EXPECT_TRUE(bench.run([](Printer& p) { return p.openTablesReport(true, true); }).executed());
    EXPECT_TRUE(bench.run([](Printer& p) { return p.printMenu(true); }).executed());
    bench.clock.at += kDay;
    ASSERT_TRUE(bench.run(kCheck).executed());
    EXPECT_EQ(bench.state.movementDate, 20261222);
}

// ---- the cheque ---------------------------------------------------------------

struct BankCase {
    const char* bank;
    ChequeLayout layout;
};

void PrintTo(const BankCase& c, std::ostream* out)
{
    *out << "bank " << c.bank;
}

class ChequeAtBank : public ::testing::TestWithParam<BankCase> { };

// The longest city a cheque takes (27), in the month with the longest name.
TEST_P(ChequeAtBank, EachFieldIsOnOneLineAtItsColumn)
{
    const BankCase& c = GetParam();
    Bench bench;
    bench.machine.chequeStepSeconds = 0;
    Cheque cheque;
    cheque.bank = c.bank;
    cheque.layout = c.layout;
    cheque.amount = 100000000;
    cheque.payee = std::string(45, 'P');
    cheque.city = "Sao Jose dos Campos do Leste";
    cheque.city.resize(27);
    cheque.date = 20260930;
    ASSERT_TRUE(bench.run([&](Printer& p) { return p.printCheque(cheque); }).executed());
    std::vector<std::string> face;
    for (const std::string& line : wrapped(bench.paper, 1000))
        if (!line.empty() && line.front() == '|')
            face.push_back(line.substr(1, line.size() - 2));
    ASSERT_EQ(face.size(), 5u) << bench.paper;
    const auto at = [](int column, const std::string& text) {
        return std::string(static_cast<size_t>(column - 1), ' ') + text;
    };
    EXPECT_EQ(face[0].rfind(at(c.layout.amountColumn, "R$ 1.000.000,00 "), 0), 0u) << face[0];
    EXPECT_EQ(face[1].rfind(at(c.layout.wordsColumn, "(um milhão de Reais) ***"), 0), 0u) << face[1];
    EXPECT_EQ(face[2], std::string(80, '*'));
    EXPECT_EQ(face[3].rfind(at(c.layout.payeeColumn, cheque.payee), 0), 0u) << face[3];
    EXPECT_EQ(face[4].rfind(at(c.layout.cityColumn, cheque.city + ", 30 de setembro de 2026 "), 0), 0u) << face[4];
    for (const std::string& line : face)
        EXPECT_EQ(columnsOf(line), 80u) << "the roll shows the cheque as wide as it is: " << line;
}

// The layouts of the banks Ondrixal.ini ships.
INSTANTIATE_TEST_SUITE_P(Banks, ChequeAtBank,
                         ::testing::Values(BankCase{"001", {36, 1, 5, 20}}, BankCase{"104", {34, 3, 3, 18}},
                                           BankCase{"237", {36, 2, 4, 22}}, BankCase{"341", {35, 1, 3, 20}}),
                         ByCase());

TEST(Rules, AChequeFieldBeyondTheChequesEdgeIsRefused)
{
    Bench bench;
    Cheque cheque;
    cheque.bank = "999";
    cheque.layout = ChequeLayout{36, 1, 40, 20};
    cheque.amount = 100;
    cheque.payee = std::string(45, 'P'); // from column 40 it would end at 84
    const Result r = bench.run([&](Printer& p) { return p.printCheque(cheque); });
    EXPECT_EQ(r.st2, st2::kParameterType | kNo);
    EXPECT_FALSE(bench.state.cheque);
    // From column 40, 41 characters end at column 80, the last one of the cheque, so this is the
    // longest payee the layout takes.
    cheque.payee.resize(41);
    EXPECT_TRUE(bench.run([&](Printer& p) { return p.printCheque(cheque); }).executed());
}

// ---- past days ------------------------------------------------------------------

// Rates 01 (18 %) and 02 (5 % ISS) in force on the 21st; 03 (12 %) is
// programmed after that day's Z.
struct TwoDays : ::testing::Test {
    void SetUp() override
    {
        bench.programRates();
        bench.openCoupon();
        bench.sell("01", 1000, 100000);
        bench.closeWith("Dinheiro", 10000);
        ASSERT_TRUE(bench.run([](Printer& p) { return p.reductionZ(); }).executed());
        // The rate is programmed after the Z but under the same clock, 21/12/2026 10:00:00. Its
        // date therefore cannot tell which day it belongs to; the reduction made before it does.
        ASSERT_TRUE(bench.run([](Printer& p) { return p.programTaxRate(1200, false); }).executed());
    }
    Bench bench;
};

TEST_F(TwoDays, TheReportsOfAPastDayListTheRatesInForceThatDay)
{
    bench.run([](Printer& p) { return p.summaryMap(); });
    EXPECT_TRUE(has(bench.serial, "T18,00%")) << bench.serial;
    EXPECT_FALSE(has(bench.serial, "T12,00%")) << bench.serial;
    // Reports add to the serial text, so it is cleared between them; otherwise a search could
    // match or trip over the report before.
    bench.serial.clear();
    bench.run([](Printer& p) { return p.type60Analytic(); });
    // The rate and its total run together: 1800 for 18,00 %, then 10000 cents in twelve digits,
    // the 100,00 sold by the setup.
    EXPECT_TRUE(has(bench.serial, "1800000000010000"));
    EXPECT_FALSE(has(bench.serial, "1200")) << bench.serial;
    bench.serial.clear();
    bench.run([](Printer& p) { return p.fiscalMemoryByReduction(1, 1, true); });
    EXPECT_TRUE(has(bench.serial, "  01 T18,00%")) << bench.serial;
    EXPECT_FALSE(has(bench.serial, "03 T12,00%")) << bench.serial;
}

TEST_F(TwoDays, TheNextDaysReportsTakeTheNewRate)
{
    bench.clock.at += kDay;
    bench.saleOf(500);
    ASSERT_TRUE(bench.run([](Printer& p) { return p.reductionZ(); }).executed());
    bench.run([](Printer& p) { return p.summaryMap(); });
    EXPECT_TRUE(has(bench.serial, "T12,00%")) << bench.serial;
    bench.serial.clear();
    bench.run([](Printer& p) { return p.fiscalMemoryByReduction(2, 2, true); });
    // The new rate is listed with a total of 0,00, since being in force that day is enough to list
    // it. Its programming is dated the 21st yet falls under Z 2, because it came after Z 1.
    EXPECT_TRUE(has(bench.serial, "  03 T12,00%                                0,00")) << bench.serial;
    EXPECT_TRUE(has(bench.serial, "ALTERAÇÕES DE ALÍQUOTAS\n  21/12/2026 10:00:00 03 T12,00%\n")) << bench.serial;
}

// ---- the counters ----------------------------------------------------------------

TEST(Rules, CountersArePrintedOnTheirDocumentsAndKeptByTheZ)
{
    Bench bench;
    bench.programRates();
    bench.openCoupon();
    bench.sell("FF", 1000, 10000);
    bench.closeWith("Cartao", 1000);
    EXPECT_TRUE(has(bench.paper, padLeft("CCF: 000001", kPaperColumns) + "\n                  CUPOM FISCAL\n"))
        << bench.paper;
    bench.paper.clear();
    ASSERT_TRUE(bench.run([](Printer& p) { return p.openLinkedVoucher("Cartao", 500, std::nullopt); }).executed());
    ASSERT_TRUE(bench.run([](Printer& p) { return p.closeLinkedVoucher(); }).executed());
    EXPECT_TRUE(has(bench.paper, padLeft("GNF: 000001  CDC: 0001", kPaperColumns) + "\n")) << bench.paper;
    bench.paper.clear();
    ASSERT_TRUE(bench.run([](Printer& p) { return p.managementReport("Caixa"); }).executed());
    ASSERT_TRUE(bench.run([](Printer& p) { return p.closeManagementReport(); }).executed());
    EXPECT_TRUE(has(bench.paper, padLeft("GNF: 000002  GRG: 000001", kPaperColumns) + "\n")) << bench.paper;
    bench.saleOf(300);
    bench.paper.clear();
    ASSERT_TRUE(bench.run([](Printer& p) { return p.reductionZ(); }).executed());
    EXPECT_TRUE(has(bench.paper, "  CCF: 000002  GNF: 000002\n  GRG: 000001  CDC: 0001\n")) << bench.paper;
    const ZRecord& z = bench.memory.records.back();
    EXPECT_EQ((std::vector<int64_t>{z.ccf, z.gnf, z.grg, z.cdc}), (std::vector<int64_t>{2, 2, 1, 1}));
}

// ---- the fiscal memory's records of changes ----------------------------------------------

TEST(Rules, TheCompleteReadingHoldsTheOwnerAndClockChangesOfItsPeriod)
{
    Bench bench;
    bench.saleOf(1000);
    ASSERT_TRUE(bench.run(zSettingClock(20261222, 80000)).executed());
    bench.machine.identity.owner = "PADARIA NOVA LTDA";
    bench.machine.identity.cnpj = "98.765.432/0001-10";
    bench.saleOf(200);
    ASSERT_EQ(bench.state.ownerChanges.size(), 2u);
    bench.run([](Printer& p) { return p.fiscalMemoryByDate(20261222, 20261222, true); });
    const std::string owners = "ALTERAÇÕES DO PROPRIETÁRIO\n  22/12/2026 08:00:00 PADARIA NOVA LTDA\n"
                               "    CNPJ: 98.765.432/0001-10\n    IE: 111.222.333.444\nALTERAÇÕES DO RELÓGIO\n";
    EXPECT_TRUE(has(bench.serial, owners)) << bench.serial;
    bench.serial.clear();
    bench.run([](Printer& p) { return p.fiscalMemoryByReduction(1, 1, true); });
    EXPECT_TRUE(has(bench.serial, "  21/12/2026 10:00:00 MERCADO EXEMPLO LTDA\n")) << bench.serial;
    EXPECT_TRUE(has(bench.serial, "ALTERAÇÕES DO RELÓGIO\n------")) << "the clock moved after Z 1, in the day of Z 2";
    bench.serial.clear();
    bench.run([](Printer& p) { return p.fiscalMemoryByReduction(2, 2, true); });
    EXPECT_TRUE(has(bench.serial, "ALTERAÇÕES DO RELÓGIO\n  21/12/2026 10:00:00 -> 22/12/2026 08:00:00\n"))
        << bench.serial;
}

TEST(Rules, TheSimplifiedReadingHasOneLineAReduction)
{
    Bench bench;
    bench.machine.simplifiedFiscalMemoryReading = true;
    bench.saleOf(1000);
    bench.run([](Printer& p) { return p.reductionZ(); });
    bench.run([](Printer& p) { return p.fiscalMemoryByReduction(1, 1, true); });
    // The coupon and then the reduction are the two documents made, hence 000002 after reduction
    // 0001.
    EXPECT_TRUE(has(bench.serial, spread("0001 000002 21/12/2026", "10,00", kPaperColumns))) << bench.serial;
    EXPECT_FALSE(has(bench.serial, "ALTERAÇÕES"));
}

// ---- payment forms --------------------------------------------------------------

TEST(Rules, APaymentFormIsOneNameWhateverItsCaseAndAccents)
{
    Bench bench;
    bench.openCoupon();
    bench.sell("FF", 1000, 30000);
    ASSERT_TRUE(
        bench.run([](Printer& p) { return p.startClosing(Adjustment::Discount, AmountKind::Value, 0); }).executed());
    for (const char* form : {"Cartão", "CARTAO", "cartao"})
        ASSERT_TRUE(bench.run([=](Printer& p) { return p.pay(form, 1000); }).executed());
    ASSERT_EQ(bench.state.paymentForms.size(), 2u);
    EXPECT_EQ(bench.state.paymentForms[1].name, "Cartão") << "the form keeps the name of its first use";
    EXPECT_EQ(bench.state.paymentForms[1].total, 3000);
    EXPECT_EQ(foldedName("ÁÉÍÓÚÇÃÕÂÊÔàü"), "aeioucaoaeoau");
}

TEST(Rules, ThePaymentFormTableIsBounded)
{
    Bench bench;
    bench.openCoupon();
    bench.sell("FF", 1000, 1000000);
    ASSERT_TRUE(
        bench.run([](Printer& p) { return p.startClosing(Adjustment::Discount, AmountKind::Value, 0); }).executed());
    for (int i = 1; i < kMaxPaymentForms; ++i)
        ASSERT_TRUE(bench.run([=](Printer& p) { return p.pay("Forma " + std::to_string(i), 1); }).executed());
    const StateImage full = imageOf(bench.state);
    EXPECT_EQ(bench.run([](Printer& p) { return p.pay("Mais uma", 1); }).st2, kNo);
    EXPECT_TRUE(imageOf(bench.state) == full);
    EXPECT_TRUE(bench.run([](Printer& p) { return p.pay("FORMA 1", 1); }).executed()) << "a known form still pays";
}

} // namespace
} // namespace ondrixal::test
