// A percentage of an amount follows the printer's programmed calculation,
// rounding half up or truncating, for every kind of percentage it takes: an
// item's discount, the coupon's closing adjustment and a table's check.
#include "Bench.h"

#include <gtest/gtest.h>

namespace ondrixal::test {
namespace {

// 33,33 % of 10,05 is 3,349665: 3,35 rounded, 3,34 truncated.
constexpr Mills kUnitPrice = 10050;
constexpr int64_t kPercent = 3333;

enum class Kind { Item, Closing, TableCheck };

struct PercentCase {
    const char* what;
    Kind kind;
    bool truncate;
    const char* discounts; // the day's discounts afterwards
};

// Gives the percentage discount of `kind` on one item of 10,05, then closes
// what is open, so the discount is booked whatever its kind.
void discountByPercent(Bench& bench, Kind kind)
{
    const auto ok = [&](const std::function<Result(Printer&)>& command) {
        const Result r = bench.run(command);
        ASSERT_TRUE(r.executed()) << r.reason;
    };
    ItemSale sale = itemSale("FF", 1000, kUnitPrice);
    if (kind == Kind::TableCheck) {
        ok([&](Printer& p) { return p.registerTableSale(7, sale); });
        ok([](Printer& p) { return p.checkTable(7, Adjustment::Discount, AmountKind::Percent, kPercent); });
        ok([](Printer& p) { return p.openTableCoupon(7, ""); });
        ok([](Printer& p) { return p.closeInSummary("Dinheiro", ""); });
        return;
    }
    if (kind == Kind::Item) {
        sale.discountKind = AmountKind::Percent;
        sale.discount = kPercent;
    }
    bench.openCoupon();
    ok([&](Printer& p) { return p.sellItem(sale); });
    const int64_t closing = kind == Kind::Closing ? kPercent : 0;
    ok([&](Printer& p) { return p.startClosing(Adjustment::Discount, AmountKind::Percent, closing); });
    ok([](Printer& p) { return p.pay("Dinheiro", 1005); });
    ok([](Printer& p) { return p.finishClosing(""); });
}

TEST(Percent, EveryKindFollowsTheProgrammedCalculation)
{
    const PercentCase cases[] = {
        {"item, rounded", Kind::Item, false, "00000000000335"},
        {"item, truncated", Kind::Item, true, "00000000000334"},
        {"closing, rounded", Kind::Closing, false, "00000000000335"},
        {"closing, truncated", Kind::Closing, true, "00000000000334"},
        {"table check, rounded", Kind::TableCheck, false, "00000000000335"},
        {"table check, truncated", Kind::TableCheck, true, "00000000000334"},
    };
    for (const PercentCase& c : cases) {
        SCOPED_TRACE(c.what);
        Bench bench;
        ASSERT_TRUE(bench.run([&](Printer& p) { return p.setTruncation(c.truncate); }).executed());
        discountByPercent(bench, c.kind);
        EXPECT_EQ(bench.ask(&Printer::discounts), c.discounts);
    }
}

} // namespace
} // namespace ondrixal::test
