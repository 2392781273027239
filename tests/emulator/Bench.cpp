#include "Bench.h"

#include <gtest/gtest.h>

namespace ondrixal::test {

ItemSale itemSale(const char* rate, Mills quantity, Mills unitPrice, Cents discount)
{
    ItemSale sale;
    sale.code = "7891000100103";
    sale.description = "Arroz tipo 1";
    sale.rate = rate;
    sale.quantity = quantity;
    sale.unitPrice = unitPrice;
    sale.discount = discount;
    return sale;
}

void Bench::programRates()
{
    ASSERT_TRUE(run([](Printer& p) { return p.programTaxRate(1800, false); }).executed());
    ASSERT_TRUE(run([](Printer& p) { return p.programTaxRate(500, true); }).executed());
}

void Bench::openCoupon()
{
    ASSERT_TRUE(run([](Printer& p) { return p.openCoupon(""); }).executed());
}

void Bench::sell(const char* rate, Mills quantity, Mills unitPrice, Cents discount)
{
    const Result r = run([&](Printer& p) { return p.sellItem(itemSale(rate, quantity, unitPrice, discount)); });
    ASSERT_TRUE(r.executed()) << r.reason;
}

void Bench::closeWith(const char* form, Cents amount)
{
    // The closing starts with a discount of zero, so the total is unchanged.
    ASSERT_TRUE(run([](Printer& p) { return p.startClosing(Adjustment::Discount, AmountKind::Value, 0); }).executed());
    ASSERT_TRUE(run([&](Printer& p) { return p.pay(form, amount); }).executed());
    ASSERT_TRUE(run([](Printer& p) { return p.finishClosing(""); }).executed());
}

// A whole coupon of one item of `cents`, paid in cash.
void Bench::saleOf(Cents cents)
{
    openCoupon();
    // Quantity and price are in thousandths: 1000 is one unit, and 1250 cents become a price of
    // 12500.
    sell("FF", 1000, cents * 10);
    closeWith("Dinheiro", cents);
}

} // namespace ondrixal::test
