// The printer's books: every total, tax and record of the day agrees with
// what the customers paid, to the cent, and no total passes the widths the
// printer answers.
#include "CaseName.h"
#include "Bench.h"
#include "emulator/model/Text.h"

#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <tuple>

namespace ondrixal::test {
namespace {

using Command = std::function<Result(Printer&)>;

// "1.234,56" or "-0,50", the amount a printed line ends with, in cents.
Cents moneyAtEnd(const std::string& line)
{
    // When the line holds no space, find_last_of gives npos and adding 1 wraps it to 0, so the
    // whole line is taken as the number.
    std::string number = line.substr(line.find_last_of(' ') + 1);
    const bool negative = !number.empty() && number[0] == '-';
    std::string plain;
    // The sign and the thousands dots are dropped before parsing: "-1.234,56" becomes "1234,56",
    // and the sign is put back on return.
    for (const char c : number.substr(negative ? 1 : 0))
        if (c != '.')
            plain += c;
    const auto value = parseDecimal(plain, 2, 16);
    EXPECT_TRUE(value) << "no amount at the end of '" << line << "'";
    // A line without an amount has already failed the test above; value_or(0) lets the caller go
    // on without reading an empty optional.
    return negative ? -value.value_or(0) : value.value_or(0);
}

// The amount of the first line of `text` that starts with `label`.
Cents amountOf(const std::string& text, const std::string& label)
{
    std::istringstream lines(text);
    // rfind with position 0 can match only at the start of the line, so a label in the middle of
    // another line does not count.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(label, 0) == 0)
            return moneyAtEnd(line);
    // The failure is not fatal. The -1 returned also fails the caller's comparison, since the
    // amounts expected here are zero or more.
    ADD_FAILURE() << "no line '" << label << "' in\n" << text;
    return -1;
}

// Empty parts between two separators are kept, but a separator at the very end adds none: "a\nb\n"
// gives two parts. Fixed positions and record counts below rely on both.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        parts.push_back(part);
    return parts;
}

// The rates the bench programs (01 ICMS 18 %, 02 ISS 5 %) and the fixed ones,
// as the readings label them.
const std::vector<std::pair<std::string, std::string>> kRates = {
    {"01", "01 T18,00%"}, {"02", "02 S5,00%"}, {"FF", "FF"}, {"II", "II"}, {"NN", "NN"}};

// What one tax's sales lost and gained.
struct TaxExpected {
    Cents cancellations, discounts, increases;
};

struct DayExpected {
    Cents gross;
    TaxExpected icms, iss;
    std::map<std::string, Cents> byRate; // the rates not named are zero
    Cents icmsTax, issTax; // the taxes of rates 01 and 02
    Cents rate(const std::string& key) const { return byRate.count(key) ? byRate.at(key) : 0; }
    Cents cancellations() const { return icms.cancellations + iss.cancellations; }
    Cents discounts() const { return icms.discounts + iss.discounts; }
    Cents net() const { return gross - cancellations() - discounts(); }
    // The bench's one ISS rate is 02: its net, less what it lost, is its gross.
    Cents issGross() const { return rate("02") + iss.cancellations + iss.discounts; }
};

// A new printer whose books are checked after every step: net sales (gross
// less cancellations and discounts) are the sum of the rate totals, the
// grand total grew by the day's gross sales, nothing is negative, and the
// documents' COO and the reductions' CRZ follow one another.
class Books : public ::testing::Test {
public:
    // The rates have to be programmed before the first sale, since the scenarios sell at 01 and
    // 02.
    void SetUp() override { bench.programRates(); }

    void step(const Command& command)
    {
        const Result r = bench.run(command);
        ASSERT_TRUE(r.executed()) << r.reason;
        expectBalanced();
    }
    // What the step printed on the roll, or sent by the serial line.
    std::string printedBy(const Command& command)
    {
        const size_t before = bench.paper.size();
        step(command);
        return bench.paper.substr(before);
    }
    std::string sentBy(const Command& command)
    {
        const size_t before = bench.serial.size();
        step(command);
        return bench.serial.substr(before);
    }
    void sell(const char* rate, Cents value, Cents increase = 0)
    {
        ItemSale sale = itemSale(rate, 1000, value * 10);
        sale.increase = increase;
        step([sale](Printer& p) { return p.sellItem(sale); });
    }
    void adjust(Adjustment adjustment, Cents amount)
    {
        step([=](Printer& p) { return p.startClosing(adjustment, AmountKind::Value, amount); });
    }
    // A coupon of items (rate, value) with an increase or discount on its
    // subtotal, paid exactly in one form.
    void paidCoupon(const std::vector<std::pair<const char*, Cents>>& items, Adjustment adjustment, Cents amount,
                    const char* form)
    {
        step([](Printer& p) { return p.openCoupon(""); });
        for (const auto& [rate, value] : items)
            sell(rate, value);
        adjust(adjustment, amount);
        ASSERT_TRUE(bench.state.coupon);
        const Cents total = bench.state.coupon->total();
        step([=](Printer& p) { return p.pay(form, total); });
        step([](Printer& p) { return p.finishClosing(""); });
    }

    // Each tax balances alone: its gross less its cancellations and
    // discounts is what its rates' totals add up to.
    void expectBalanced()
    {
        const PrinterState& s = bench.state;
        Cents icmsRates = 0;
        Cents issRates = 0;
        for (const auto& [key, total] : s.day.byTaxKey) {
            EXPECT_GE(total, 0) << "rate " << key;
            const bool iss = std::isdigit(static_cast<unsigned char>(key[0])) && s.taxRates[std::stoul(key) - 1].iss;
            (iss ? issRates : icmsRates) += total;
        }
        EXPECT_EQ(s.day.icms.net(), icmsRates);
        EXPECT_EQ(s.day.iss.net(), issRates);
        for (const SalesTotals* sales : {&s.day.icms, &s.day.iss})
            for (const Cents total : {sales->gross, sales->cancellations, sales->discounts, sales->increases})
                EXPECT_GE(total, 0);
        const Cents initialGrandTotal = bench.memory.records.empty() ? 0 : bench.memory.records.back().grandTotal;
        EXPECT_EQ(s.grandTotal - initialGrandTotal, s.day.gross());
        for (const Named& form : s.paymentForms)
            EXPECT_GE(form.total, 0) << form.name;
        expectCountersFollowOn();
    }
    void expectCountersFollowOn()
    {
        int64_t coo = 0;
        std::istringstream lines(bench.paper);
        for (std::string line; std::getline(lines, line);)
            if (documentsBegunIn(line) == 1) { // a heading, its COO last
                EXPECT_EQ(std::stoll(line.substr(line.size() - 6)), ++coo) << "documents out of order";
            }
        EXPECT_EQ(coo, bench.state.coo);
        for (size_t i = 0; i < bench.memory.records.size(); ++i)
            EXPECT_EQ(bench.memory.records[i].crz, static_cast<int64_t>(i) + 1);
        EXPECT_EQ(bench.state.crz, static_cast<int64_t>(bench.memory.records.size()));
    }

    // The queries, the X, the Z with its record, the Mapa Resumo and the
    // Tipo 60 records all tell the same day.
    void expectEveryReportSays(const DayExpected& day)
    {
        expectQueriesSay(day);
        expectReadingSays(printedBy([](Printer& p) { return p.readingX(false); }), day);
        expectReadingSays(printedBy([](Printer& p) { return p.reductionZ(); }), day);
        expectRecordSays(day);
        expectFiscalMemoryReadingSays(day);
        expectSummaryMapSays(sentBy([](Printer& p) { return p.summaryMap(); }), day);
        expectType60Says(day);
    }
    void expectQueriesSay(const DayExpected& day)
    {
        const std::vector<std::string> partial = split(bench.ask(&Printer::partialTotals), ',');
        ASSERT_EQ(partial.size(), 25u);
        EXPECT_EQ(std::stoll(partial[0]), day.rate("01"));
        EXPECT_EQ(std::stoll(partial[1]), day.rate("02"));
        EXPECT_EQ(std::stoll(partial[16]), day.rate("FF"));
        EXPECT_EQ(std::stoll(partial[17]), day.rate("II"));
        EXPECT_EQ((std::vector<Cents>{std::stoll(partial[19]), std::stoll(partial[20]), std::stoll(partial[21]),
                                      std::stoll(partial[22]), std::stoll(partial[23]), std::stoll(partial[24])}),
                  (std::vector<Cents>{day.icms.cancellations, day.icms.discounts, day.icms.increases,
                                      day.iss.cancellations, day.iss.discounts, day.iss.increases}));
        EXPECT_EQ(std::stoll(bench.ask(&Printer::cancellations)), day.cancellations());
        EXPECT_EQ(std::stoll(bench.ask(&Printer::discounts)), day.discounts());
        EXPECT_EQ(std::stoll(bench.ask(&Printer::grandTotal)), day.gross);
    }
    // The sales from gross to net, ICMS and ISS apart, as every reading prints them.
    static void expectSalesSay(const std::string& text, const std::string& indent, const DayExpected& day)
    {
        EXPECT_EQ(amountOf(text, indent + "VENDA BRUTA"), day.gross);
        EXPECT_EQ(amountOf(text, indent + "CANCELAMENTOS ICMS"), day.icms.cancellations);
        EXPECT_EQ(amountOf(text, indent + "CANCELAMENTOS ISS"), day.iss.cancellations);
        EXPECT_EQ(amountOf(text, indent + "DESCONTOS ICMS"), day.icms.discounts);
        EXPECT_EQ(amountOf(text, indent + "DESCONTOS ISS"), day.iss.discounts);
        EXPECT_EQ(amountOf(text, indent + "ACRÉSCIMOS ICMS"), day.icms.increases);
        EXPECT_EQ(amountOf(text, indent + "ACRÉSCIMOS ISS"), day.iss.increases);
        EXPECT_EQ(amountOf(text, indent + "VENDA LÍQUIDA"), day.net());
    }
    static void expectReadingSays(const std::string& paper, const DayExpected& day)
    {
        EXPECT_EQ(amountOf(paper, "  GRANDE TOTAL"), day.gross);
        expectSalesSay(paper, "  ", day);
        for (const auto& [key, label] : kRates)
            EXPECT_EQ(amountOf(paper, "  " + label), day.rate(key)) << label;
    }
    void expectRecordSays(const DayExpected& day)
    {
        const std::vector<std::string> z = split(bench.ask(&Printer::lastReduction), ',');
        ASSERT_EQ(z.size(), 35u);
        EXPECT_EQ(std::stoll(z[6]), day.gross); // the grand total
        EXPECT_EQ(std::stoll(z[7]), day.gross);
        EXPECT_EQ(std::stoll(z[8]), day.icms.cancellations);
        EXPECT_EQ(std::stoll(z[9]), day.icms.discounts);
        EXPECT_EQ(std::stoll(z[10]), day.icms.increases);
        EXPECT_EQ(std::stoll(z[12]), day.rate("01"));
        EXPECT_EQ(std::stoll(z[13]), day.rate("02"));
        EXPECT_EQ(std::stoll(z[28]), day.rate("FF"));
        EXPECT_EQ((std::vector<Cents>{std::stoll(z[31]), std::stoll(z[32]), std::stoll(z[33]), std::stoll(z[34])}),
                  (std::vector<Cents>{day.issGross(), day.iss.cancellations, day.iss.discounts, day.iss.increases}));
    }
    void expectFiscalMemoryReadingSays(const DayExpected& day)
    {
        const int64_t crz = bench.state.crz;
        expectSalesSay(printedBy([crz](Printer& p) { return p.fiscalMemoryByReduction(crz, crz, false); }), "", day);
    }
    static void expectSummaryMapSays(const std::string& map, const DayExpected& day)
    {
        EXPECT_EQ(amountOf(map, "GRANDE TOTAL INICIAL"), 0);
        EXPECT_EQ(amountOf(map, "GRANDE TOTAL FINAL"), day.gross);
        expectSalesSay(map, "", day);
        // Each rate's line: its base, then its tax rounded by ABNT NBR 5891.
        for (const auto& [label, key, tax] : {std::tuple{"T18,00%", "01", day.icmsTax}, {"S5,00%", "02", day.issTax}}) {
            const size_t at = map.find(std::string("\n") + label);
            ASSERT_NE(at, std::string::npos) << label;
            const std::string line = map.substr(at + 1, map.find('\n', at + 1) - at - 1);
            EXPECT_EQ(moneyAtEnd(line), tax) << line;
            EXPECT_NE(line.find(" " + formatMoney(day.rate(key)) + " "), std::string::npos) << line;
        }
    }
    void expectType60Says(const DayExpected& day)
    {
        const std::vector<std::string> records = split(sentBy([](Printer& p) { return p.type60Master(); }) +
                                                           sentBy([](Printer& p) { return p.type60Analytic(); }),
                                                       '\n');
        ASSERT_EQ(records.size(), 8u); // 60M, then 1800, F, I, N, CANC, DESC, ISS
        EXPECT_EQ(std::stoll(records[0].substr(57, 16)), day.gross);
        Cents analytic = 0;
        for (size_t i = 1; i < records.size(); ++i)
            analytic += std::stoll(records[i].substr(35, 12));
        EXPECT_EQ(analytic, day.gross) << "the analytic records add up to the master's gross sales";
        const std::map<std::string, Cents> rows = {{"1800", day.rate("01")},
                                                   {"F   ", day.rate("FF")},
                                                   {"CANC", day.cancellations()},
                                                   {"DESC", day.discounts()},
                                                   {"ISS ", day.rate("02")}};
        for (const std::string& record : records)
            if (rows.count(record.substr(31, 4))) {
                EXPECT_EQ(std::stoll(record.substr(35, 12)), rows.at(record.substr(31, 4))) << record;
            }
    }

    // Public like the methods, because the scenarios' lambdas drive the fixture from outside the
    // class.
    Bench bench;
};

// Each scenario from a new printer, through to its Z.
struct Scenario {
    const char* name;
    // Receives the running test's own fixture, so each step a scenario takes goes through the same
    // balance checks.
    std::function<void(Books&)> steps;
    DayExpected day;
};

void PrintTo(const Scenario& c, std::ostream* out)
{
    *out << c.name;
}

class BookScenario : public Books, public ::testing::WithParamInterface<Scenario> { };

TEST_P(BookScenario, EveryTotalTaxAndRecordAgreesWithWhatWasPaid)
{
    GetParam().steps(*this);
    // After a refused step the day is incomplete, and comparing every report would only bury the
    // first failure under others.
    if (HasFatalFailure())
        return;
    expectEveryReportSays(GetParam().day);
}

const Scenario kScenarios[] = {
    {"a discount shared over two rates",
     [](Books& b) {
         b.paidCoupon({{"01", 1000}, {"FF", 500}}, Adjustment::Discount, 150, "Dinheiro");
     },
     {1500, {0, 150, 0}, {0, 0, 0}, {{"01", 900}, {"FF", 450}}, 162, 0}},
    {"an increase shared over an ICMS and an ISS rate",
     [](Books& b) {
         b.paidCoupon({{"01", 1000}, {"02", 500}}, Adjustment::Increase, 300, "Cartao");
     },
     {1800, {0, 0, 200}, {0, 0, 100}, {{"01", 1200}, {"02", 600}}, 216, 30}},
    // 2,99 over three rates of 1,00: 0,9967 each; the two cents left over go
    // to the later rates, and none is left below zero.
    {"a discount whose cents are left over",
     [](Books& b) {
         b.paidCoupon({{"01", 100}, {"02", 100}, {"FF", 100}}, Adjustment::Discount, 299, "Dinheiro");
     },
     {300, {0, 199, 0}, {0, 100, 0}, {{"01", 1}}, 0, 0}},
    // The coupon cancels what it added: its items, their increase and its
    // own, never more than the gross sales.
    {"an item increase, an item cancelled and the open coupon cancelled",
     [](Books& b) {
         b.step([](Printer& p) { return p.openCoupon(""); });
         b.sell("01", 2000, 3000);
         b.sell("FF", 1000);
         b.step([](Printer& p) { return p.cancelItem(2); });
         b.adjust(Adjustment::Increase, 500);
         b.step([](Printer& p) { return p.cancelCoupon(); });
     },
     {6500, {6500, 0, 3500}, {0, 0, 0}, {}, 0, 0}},
    {"the last coupon cancelled after its increase",
     [](Books& b) {
         b.paidCoupon({{"01", 1000}, {"FF", 500}}, Adjustment::Discount, 150, "Dinheiro");
         b.paidCoupon({{"01", 400}, {"02", 200}}, Adjustment::Increase, 3, "Dinheiro");
         b.step([](Printer& p) { return p.cancelCoupon(); });
     },
     {2103, {402, 150, 2}, {201, 0, 1}, {{"01", 900}, {"FF", 450}}, 162, 0}},
    // 0,25 at 18 % is 0,045 of tax: 0,04 by ABNT NBR 5891, not 0,05.
    {"a tax of an exact half cent",
     [](Books& b) {
         b.paidCoupon({{"01", 25}}, Adjustment::Discount, 0, "Dinheiro");
     },
     {25, {0, 0, 0}, {0, 0, 0}, {{"01", 25}}, 4, 0}},
    // 10,03 at 18 % is 1,8054: the digits after the half round it up, to 1,81.
    {"a tax just above the half cent",
     [](Books& b) {
         b.paidCoupon({{"01", 1003}}, Adjustment::Discount, 0, "Dinheiro");
     },
     {1003, {0, 0, 0}, {0, 0, 0}, {{"01", 1003}}, 181, 0}},
    // ISS books its own: an ISS item's discount, then the ICMS item cancelled.
    {"an ISS item's discount and an ICMS item cancelled",
     [](Books& b) {
         b.step([](Printer& p) { return p.openCoupon(""); });
         b.sell("01", 1000);
         b.step([](Printer& p) { return p.sellItem(itemSale("02", 1000, 5000, 50)); });
         b.step([](Printer& p) { return p.cancelItem(1); });
         b.adjust(Adjustment::Discount, 0);
         b.step([](Printer& p) { return p.pay("Dinheiro", 450); });
         b.step([](Printer& p) { return p.finishClosing(""); });
     },
     {1500, {1000, 0, 0}, {0, 50, 0}, {{"02", 450}}, 0, 22}},
    {"a coupon of both taxes cancelled after its increase",
     [](Books& b) {
         b.paidCoupon({{"01", 1000}, {"02", 1000}}, Adjustment::Increase, 200, "Dinheiro");
         b.step([](Printer& p) { return p.cancelCoupon(); });
     },
     {2200, {1100, 0, 100}, {1100, 0, 100}, {}, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Day, BookScenario, ::testing::ValuesIn(kScenarios), ByCase());

// ---- change -----------------------------------------------------------------

struct ChangeCase {
    const char* name;
    std::vector<std::pair<const char*, Cents>> payments; // for a coupon of 30,00, after a supply of 100,00
    // What is expected once the coupon is closed, in cents; cash includes the supply of 100,00.
    Cents change, cash, card;
};

void PrintTo(const ChangeCase& c, std::ostream* out)
{
    *out << c.name;
}

class Change : public Books, public ::testing::WithParamInterface<ChangeCase> { };

// Change is given in cash: every other form keeps what it was charged, and
// a voucher can take all of it.
TEST_P(Change, ComesOutOfTheCashAndTheCardKeepsWhatItWasCharged)
{
    const ChangeCase& c = GetParam();
    step([](Printer& p) { return p.supply(10000, "Dinheiro"); });
    step([](Printer& p) { return p.openCoupon(""); });
    sell("FF", 3000);
    adjust(Adjustment::Discount, 0);
    for (const auto& [form, amount] : c.payments)
        step([form = form, amount = amount](Printer& p) { return p.pay(form, amount); });
    step([](Printer& p) { return p.finishClosing(""); });
    if (c.change > 0) {
        EXPECT_EQ(amountOf(bench.paper, "TROCO"), c.change);
    }
    EXPECT_EQ(bench.state.paymentForms[0].total, c.cash);
    const int card = static_cast<int>(bench.state.paymentForms.size()) - 1;
    EXPECT_EQ(card > 0 ? bench.state.paymentForms[static_cast<size_t>(card)].total : 0, c.card);
    if (c.card > 0) {
        EXPECT_FALSE(
            bench.run([&](Printer& p) { return p.openLinkedVoucher("Cartao", c.card + 1, std::nullopt); }).executed());
        step([&](Printer& p) { return p.openLinkedVoucher("Cartao", c.card, std::nullopt); });
    }
}

// Cash is the supply plus the cash paid less the change. In the first case 20,00 + 100,00 for
// 30,00 gives 90,00 of change, so the till ends at 100,00 + 20,00 - 90,00 = 30,00. In the last,
// 130,00 on the card takes out all 100,00 and leaves exactly zero.
const ChangeCase kChangeCases[] = {
    {"card over the total", {{"Dinheiro", 2000}, {"Cartao", 10000}}, 9000, 3000, 10000},
    {"cash over the total", {{"Cartao", 1000}, {"Dinheiro", 5000}}, 3000, 12000, 1000},
    {"exact, in two forms", {{"Cartao", 1000}, {"Dinheiro", 2000}}, 0, 12000, 1000},
    {"all the change the till holds", {{"Cartao", 13000}}, 10000, 0, 13000},
};

INSTANTIATE_TEST_SUITE_P(Payments, Change, ::testing::ValuesIn(kChangeCases), ByCase());

TEST_F(Books, ChangeBeyondTheTillsCashIsRefusedAndCancellingGivesItBack)
{
    step([](Printer& p) { return p.openCoupon(""); });
    sell("FF", 3000);
    adjust(Adjustment::Discount, 0);
    step([](Printer& p) { return p.pay("Dinheiro", 2000); });
    const StateImage before = imageOf(bench.state);
    const Result refused =
        bench.run([](Printer& p) { return p.pay("Cartao", 10000); }); // 90,00 of change, 20,00 in the till
    EXPECT_EQ(refused.st2, st2::kParameterType | st2::kNotExecuted);
    EXPECT_TRUE(imageOf(bench.state) == before);
    step([](Printer& p) { return p.pay("Cartao", 2000); }); // 10,00 of change
    step([](Printer& p) { return p.finishClosing(""); });
    EXPECT_EQ(bench.state.paymentForms[0].total, 1000);
    step([](Printer& p) { return p.cancelCoupon(); });
    EXPECT_EQ(bench.state.paymentForms[0].total, 0);
    EXPECT_EQ(bench.state.paymentForms[1].total, 0);
}

// ---- the split account --------------------------------------------------------

TEST_F(Books, EachSplitShareIsWhatThatCustomerPaidAndTheRestIsChange)
{
    step([](Printer& p) { return p.registerTableSale(1, itemSale("FF", 1000, 50000)); }); // 50,00
    step([](Printer& p) { return p.openTableCoupon(1, ""); });
    // The shares come to 70,00 for an account of 50,00, so 20,00 is change. Each payment keeps
    // what its customer handed over; the change comes out of the form's total, 70,00 - 20,00 =
    // 50,00, which counts two payments.
    step([](Printer& p) { return p.splitAccount(2, {6000, 1000}, ""); });
    EXPECT_EQ(amountOf(bench.paper, "  CLIENTE 01"), 6000);
    EXPECT_EQ(amountOf(bench.paper, "  CLIENTE 02"), 1000);
    EXPECT_EQ(amountOf(bench.paper, "TROCO"), 2000);
    const Coupon& coupon = *bench.state.lastCoupon;
    ASSERT_EQ(coupon.payments.size(), 2u);
    EXPECT_EQ(coupon.payments[0].amount, 6000);
    EXPECT_EQ(coupon.payments[1].amount, 1000);
    EXPECT_EQ(bench.state.paymentForms[0].total, 5000);
    EXPECT_EQ(bench.state.paymentForms[0].count, 2);
}

// ---- the widths the printer answers ----------------------------------------------

constexpr Mills kMaxItemPrice = kMaxItemValue * 10; // 999.999.999,99 in mills

// The setup brings a fresh printer close to a limit; the command then lands exactly on it or just
// past it.
struct LimitCase {
    const char* name;
    std::function<void(Bench&)> setup;
    Command command;
    bool accepted;
};

void PrintTo(const LimitCase& c, std::ostream* out)
{
    *out << c.name;
}

void couponOpen(Bench& b)
{
    b.openCoupon();
}
void tenItemsAtMost(Bench& b) // 9.999.999.999,90, a day's total but 0,09
{
    b.openCoupon();
    for (int i = 0; i < 10; ++i)
        b.sell("FF", 1000, kMaxItemPrice);
}
void grandTotalNearlyFull(Bench& b)
{
    b.state.grandTotal = kMaxGrandTotal - 100;
    b.openCoupon();
}
void couponToPay(Bench& b)
{
    b.openCoupon();
    b.sell("FF", 1000, 10000);
    b.run([](Printer& p) { return p.startClosing(Adjustment::Discount, AmountKind::Value, 0); });
}
void cashInTillAndCouponToPay(Bench& b)
{
    b.run([](Printer& p) { return p.supply(1, "Dinheiro"); });
    couponToPay(b);
}
void nothing(Bench&) { }
void tillFull(Bench& b)
{
    b.run([](Printer& p) { return p.supply(kMaxAnswerAmount, "Dinheiro"); });
}
void totaliserNamed(Bench& b)
{
    b.run([](Printer& p) { return p.nameNonFiscalTotaliser(1, "Conta de luz"); });
}
void receiptsFull(Bench& b)
{
    totaliserNamed(b);
    b.run([](Printer& p) { return p.nonFiscalReceipt(1, "Cartao", kMaxAnswerAmount); });
}
void tableOfTen(Bench& b)
{
    b.run([](Printer& p) { return p.registerTableSale(1, itemSale("FF", 1000, 10000)); });
}
// Two items of 100,00 on table 1, with room left in the grand total for `left`.
void tableOfTwoHundredWith(Bench& b, Cents left)
{
    b.state.grandTotal = kMaxGrandTotal - left;
    for (int i = 0; i < 2; ++i)
        b.run([](Printer& p) { return p.registerTableSale(1, itemSale("FF", 1000, 100000)); });
}
void tableOfTwoHundredAtMost(Bench& b)
{
    tableOfTwoHundredWith(b, 20000);
}
void tableOfTwoHundredBeyond(Bench& b)
{
    tableOfTwoHundredWith(b, 19999);
}
void tableCoupon(Bench& b)
{
    tableOfTen(b);
    b.run([](Printer& p) { return p.openTableCoupon(1, ""); });
}
Command sellWith(Mills price, Cents increase)
{
    return [=](Printer& p) {
        ItemSale sale = itemSale("FF", 1000, price);
        sale.increase = increase;
        return p.sellItem(sale);
    };
}
Command increaseBy(AmountKind kind, int64_t value)
{
    return [=](Printer& p) { return p.startClosing(Adjustment::Increase, kind, value); };
}

class Limit : public ::testing::TestWithParam<LimitCase> { };

// At each amount's limit the command goes through; one cent beyond, the
// printer refuses it (ST2 bit 7) and nothing changes.
TEST_P(Limit, AmountsStayWithinTheWidthsThePrinterAnswers)
{
    const LimitCase& c = GetParam();
    Bench bench;
    c.setup(bench);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    const StateImage before = imageOf(bench.state);
    bench.paper.clear();
    const Result r = bench.run(c.command);
    EXPECT_EQ(r.executed(), c.accepted) << r.reason;
    if (!c.accepted) {
        EXPECT_EQ(r.st2, st2::kParameterType | st2::kNotExecuted);
        EXPECT_TRUE(imageOf(bench.state) == before);
        EXPECT_EQ(bench.paper, "");
    }
    EXPECT_GE(bench.state.day.gross(), 0);
    EXPECT_LE(bench.state.day.gross(), kMaxDayTotal);
    EXPECT_LE(bench.state.grandTotal, kMaxGrandTotal);
    for (const Named& form : bench.state.paymentForms)
        EXPECT_LE(form.total, kMaxAnswerAmount);
}

const LimitCase kLimits[] = {
    {"an item at its most", couponOpen, sellWith(kMaxItemPrice, 0), true},
    {"an item's increase beyond it", couponOpen, sellWith(kMaxItemPrice, 1), false},
    {"an increase of 999.999.999.999,99 on an item", couponOpen, sellWith(10000, 99999999999999), false},
    {"a quantity times a price beyond an item's value", couponOpen,
     [](Printer& p) { return p.sellItem(itemSale("FF", 9999999, kMaxItemPrice)); }, false},
    {"the day's gross sales at their most", tenItemsAtMost, increaseBy(AmountKind::Value, 9), true},
    {"the day's gross sales beyond", tenItemsAtMost, increaseBy(AmountKind::Value, 10), false},
    {"an eleventh item beyond the day", tenItemsAtMost, sellWith(100, 0), false},
    {"a 99,99 % increase on a full coupon", tenItemsAtMost, increaseBy(AmountKind::Percent, 9999), false},
    {"the grand total at its most", grandTotalNearlyFull, sellWith(1000, 0), true},
    {"the grand total beyond", grandTotalNearlyFull, sellWith(1010, 0), false},
    {"a payment form at its most", couponToPay, [](Printer& p) { return p.pay("Dinheiro", kMaxAnswerAmount); }, true},
    {"a payment form beyond", cashInTillAndCouponToPay, [](Printer& p) { return p.pay("Dinheiro", kMaxAnswerAmount); },
     false},
    {"a table's check at its most", tableOfTen,
     [](Printer& p) { return p.checkTable(1, Adjustment::Increase, AmountKind::Value, kMaxAnswerAmount - 1000); },
     true},
    {"a table's check beyond", tableOfTen,
     [](Printer& p) { return p.checkTable(1, Adjustment::Increase, AmountKind::Value, kMaxAnswerAmount - 999); },
     false},
    {"a table's items together at their most", tableOfTwoHundredAtMost,
     [](Printer& p) { return p.openTableCoupon(1, ""); }, true},
    {"a table's items together beyond, each within", tableOfTwoHundredBeyond,
     [](Printer& p) { return p.openTableCoupon(1, ""); }, false},
    {"a supply at its most", nothing, [](Printer& p) { return p.supply(kMaxAnswerAmount, ""); }, true},
    {"a supply beyond the cash's total", tillFull, [](Printer& p) { return p.supply(1, ""); }, false},
    {"a receipt at its most", totaliserNamed,
     [](Printer& p) { return p.nonFiscalReceipt(1, "Cheque", kMaxAnswerAmount); }, true},
    {"a receipt beyond the day's receipts", receiptsFull, [](Printer& p) { return p.nonFiscalReceipt(1, "Cheque", 1); },
     false},
    {"split shares beyond a form's total", tableCoupon,
     [](Printer& p) {
         return p.splitAccount(2, {kMaxAnswerAmount, 1}, "");
     },
     false},
};

INSTANTIATE_TEST_SUITE_P(Amounts, Limit, ::testing::ValuesIn(kLimits), ByCase());

// ---- rounding and sharing ---------------------------------------------------------

TEST(BooksArithmetic, RoundsByAbntNbr5891OrTruncates)
{
    struct Row {
        int64_t value, divisor;
        bool truncate;
        int64_t expected;
    };
    const Row rows[] = {
        {25, 10, false, 2}, {35, 10, false, 4},   {251, 100, false, 3}, {249, 100, false, 2},
        {26, 10, false, 3}, {-25, 10, false, -2}, {-35, 10, false, -4}, {-26, 10, false, -3},
        {39, 10, true, 3},  {-39, 10, true, -3},  {0, 10, false, 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(scaleDown(r.value, r.divisor, r.truncate), r.expected)
            << r.value << "/" << r.divisor << (r.truncate ? " truncated" : "");
    EXPECT_FALSE(scaledProduct(INT64_MAX / 2, 3, 1, false));
    EXPECT_EQ(digits(-150, 14), "-0000000000150"); // a negative total shows, it is not printed as zero
}

TEST(BooksArithmetic, ItemsAndDiscountsRoundAnExactHalfToTheEvenCent)
{
    Bench bench;
    bench.openCoupon();
    bench.sell("FF", 2500, 10); // 2,500 x 0,01 = 0,025 -> 0,02
    bench.sell("FF", 3500, 10); // 3,500 x 0,01 = 0,035 -> 0,04
    ItemSale half = itemSale("FF", 1000, 50); // 50 % of 0,05 = 0,025 -> 0,02 off
    half.discountKind = AmountKind::Percent;
    half.discount = 5000;
    ASSERT_TRUE(bench.run([&](Printer& p) { return p.sellItem(half); }).executed());
    const auto& items = bench.state.coupon->items;
    EXPECT_EQ(items[0].gross, 2);
    EXPECT_EQ(items[1].gross, 4);
    EXPECT_EQ(items[2].discount, 2);
}

TEST(BooksArithmetic, SharesAddUpExactlyAndNoneIsAboveItsWeight)
{
    struct Row {
        Cents amount;
        std::vector<Cents> weights, expected;
    };
    // The odd cents go to the later weights: 200 over 100, 100 and 1 is about 99,5, 99,5 and
    // 0,995, and comes out as 99, 100 and 1. The row with kMaxDayTotal multiplies two numbers near
    // 1e12, too much for 64 bits, so it also checks the width of the intermediate product.
    const Row rows[] = {
        {150, {1000, 500}, {100, 50}},
        {-150, {1000, 500}, {-100, -50}},
        {1, {100, 100, 100}, {0, 0, 1}},
        {-299, {100, 100, 100}, {-99, -100, -100}},
        {200, {100, 100, 1}, {99, 100, 1}},
        {kMaxDayTotal - 1, {kMaxDayTotal, 1}, {kMaxDayTotal - 2, 1}},
        {0, {5, 5}, {0, 0}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(shareOut(r.amount, r.weights), r.expected) << r.amount;
}

} // namespace
} // namespace ondrixal::test
