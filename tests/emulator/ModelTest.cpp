// The printer model's rules: which command each state accepts or refuses,
// with which status bits, and the arithmetic and counters behind them.
#include "CaseName.h"
#include "Bench.h"
#include "Golden.h"
#include "emulator/model/Layout.h"
#include "emulator/model/StateFile.h"
#include "emulator/model/Text.h"
#include "emulator/model/Words.h"

#include <gtest/gtest.h>
#include <tuple>

namespace ondrixal::test {
namespace {

using Setup = std::function<void(Bench&)>;
using Command = std::function<Result(Printer&)>;

void ratesProgrammed(Bench& b)
{
    b.programRates();
}
void couponSelling(Bench& b)
{
    b.programRates();
    b.openCoupon();
    b.sell("FF", 1000, 10000);
}
void couponTotalised(Bench& b)
{
    couponSelling(b);
    b.run([](Printer& p) { return p.startClosing(Adjustment::Discount, AmountKind::Value, 0); });
}
// A coupon of `count` items, the first sold and the rest its copies.
void couponOfItems(Bench& b, size_t count)
{
    couponSelling(b);
    RowList<Item>& items = b.state.coupon->items;
    while (items.size() < count) {
        Item copy = items[0];
        copy.number = static_cast<int>(items.size()) + 1;
        items.push_back(copy);
    }
}
void coupon998Items(Bench& b)
{
    couponOfItems(b, 998);
}
void coupon999Items(Bench& b)
{
    couponOfItems(b, 999);
}
// A coupon in payment, its payments entries all taken by cents.
void paymentsFull(Bench& b)
{
    couponTotalised(b);
    b.state.coupon->payments.assign(kMaxPayments, Payment{0, 1});
}
// A table's coupon in payment, all its payment entries but one taken by cents.
void tableCouponWithOneEntryLeft(Bench& b)
{
    b.programRates();
    b.run([](Printer& p) { return p.registerTableSale(1, itemSale("FF", 1000, 10000)); });
    b.run([](Printer& p) { return p.openTableCoupon(1, ""); });
    b.run([](Printer& p) { return p.startClosing(Adjustment::Discount, AmountKind::Value, 0); });
    b.state.coupon->payments.assign(kMaxPayments - 1, Payment{0, 1});
}
void couponPaid(Bench& b)
{
    couponTotalised(b);
    b.run([](Printer& p) { return p.pay("Dinheiro", 1000); });
}
void lastCouponClosed(Bench& b)
{
    b.programRates();
    b.saleOf(1000);
}
void cardCouponClosed(Bench& b)
{
    b.programRates();
    b.openCoupon();
    b.sell("FF", 1000, 10000);
    b.closeWith("Cartao", 1000);
}
void reducedToday(Bench& b)
{
    lastCouponClosed(b);
    b.run([](Printer& p) { return p.reductionZ(); });
}
void dayLeftOpen(Bench& b)
{
    lastCouponClosed(b);
    b.clock.at += kDay;
}
void clockBehind(Bench& b)
{
    lastCouponClosed(b);
    b.clock.at -= kDay;
}
void rateTableFull(Bench& b)
{
    for (int i = 1; i <= kMaxTaxRates; ++i)
        b.run([i](Printer& p) { return p.programTaxRate(100 * i, false); });
}
void ownerUnknown(Bench& b)
{
    b.machine.identity.cnpj.clear();
}
void memoryFull(Bench& b)
{
    b.machine.fiscalMemoryCapacity = 0;
}
void thermalHead(Bench& b)
{
    b.machine.thermalHead = true;
}
Cheque chequeOf(Cents amount)
{
    Cheque c;
    c.bank = "001";
    c.amount = amount;
    c.payee = "Tarvonix";
    c.city = "Curitiba";
    return c;
}
void chequeInPrinter(Bench& b)
{
    b.run([](Printer& p) { return p.printCheque(chequeOf(15000)); });
}
ItemSale coke(Mills quantity = 1000)
{
    ItemSale sale = itemSale("FF", quantity, 5000);
    sale.code = "1";
    sale.description = "Coca";
    return sale;
}
void tableServed(Bench& b)
{
    b.run([](Printer& p) { return p.registerTableSale(1, coke(2000)); });
}
void tableCouponOpen(Bench& b)
{
    tableServed(b);
    b.run([](Printer& p) { return p.checkTable(1, Adjustment::Increase, AmountKind::Percent, 1000); });
    b.run([](Printer& p) { return p.openTableCoupon(1, ""); });
}
void reportOpen(Bench& b)
{
    b.run([](Printer& p) { return p.managementReport("Caixa 1"); });
}
void totaliserNamed(Bench& b)
{
    b.run([](Printer& p) { return p.nameNonFiscalTotaliser(1, "Conta de luz"); });
}
void authenticatedFourTimes(Bench& b)
{
    lastCouponClosed(b);
    for (int i = 0; i < kMaxAuthentications; ++i)
        b.run([](Printer& p) { return p.authenticate(); });
}
Command voucher(const char* form, std::optional<Cents> amount, std::optional<int64_t> coupon = std::nullopt)
{
    return [=](Printer& p) { return p.openLinkedVoucher(form, amount, coupon); };
}

// Sells one unit of 10,00 at the given rate. A discount of 1000 therefore equals the whole value
// of the item, which is refused because nothing would be left to sell.
Command sale(const char* rate, Cents discount = 0)
{
    return [=](Printer& p) { return p.sellItem(itemSale(rate, 1000, 10000, discount)); };
}

// One row of the table: a state to reach, one command to run in it, and the answer expected. The
// text in `situation` labels the failures of the test that compares states.
struct Case {
    const char* situation;
    Setup setup;
    Command command;
    // This is 1 even when the printer refuses the command; the refusal is told by the status
    // bytes. A rate that cannot be matched to any known one gives -3 with both bytes zero.
    int32_t code;
    uint8_t st1;
    uint8_t st2;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.situation;
}

class StateOperation : public ::testing::TestWithParam<Case> { };

TEST_P(StateOperation, AnswersAsAPrinterWould)
{
    const Case& c = GetParam();
    Bench bench;
    c.setup(bench);
    const StateImage before = imageOf(bench.state);
    const size_t printed = bench.paper.size();
    const Result r = bench.run(c.command);
    EXPECT_EQ(r.code, c.code) << r.reason;
    EXPECT_EQ(r.st1, c.st1) << r.reason;
    EXPECT_EQ(r.st2, c.st2) << r.reason;
    EXPECT_EQ(r.ack, kAck);
    if (!r.executed()) {
        EXPECT_TRUE(imageOf(bench.state) == before) << "a refused command changes nothing";
        EXPECT_EQ(bench.paper.size(), printed) << "a refused command prints nothing";
    }
}

const Case kCases[] = {
    {"a coupon opens on a fresh printer", ratesProgrammed, [](Printer& p) { return p.openCoupon("123.456.789-09"); }, 1, 0, 0},
    {"a second coupon while one is open", couponSelling, [](Printer& p) { return p.openCoupon(""); }, 1, st1::kCouponOpen, kNo},
    {"an item with no coupon open", ratesProgrammed, sale("FF"), 1, 0, kNo},
    {"an item by a programmed index", couponSelling, sale("01"), 1, 0, 0},
    {"an item by a programmed value", couponSelling, sale("0500"), 1, 0, 0},
    {"the 999th item of a coupon", coupon998Items, sale("FF"), 1, 0, 0},
    {"the 1000th item of a coupon", coupon999Items, sale("FF"), 1, 0, kNo},
    {"the 999th item cancelled by its number", coupon999Items, [](Printer& p) { return p.cancelItem(999); }, 1, 0, 0},
    {"a payment beyond the coupon's entries", paymentsFull, [](Printer& p) { return p.pay("Dinheiro", 100); }, 1, 0, kNo},
    {"a split account taking the coupon's last entry", tableCouponWithOneEntryLeft, [](Printer& p) { return p.splitAccount(1, {}, ""); }, 1, 0, 0},
    {"a split account beyond the coupon's entries", tableCouponWithOneEntryLeft, [](Printer& p) { return p.splitAccount(2, {}, ""); }, 1, 0, kNo},
    {"a payment moved beyond the coupon's entries", paymentsFull, [](Printer& p) { return p.movePayment("Dinheiro", "Cheque", 1); }, 1, 0, kNo},
    {"an item exempt", couponSelling, sale("II"), 1, 0, 0},
    {"an item by an index not programmed", couponSelling, sale("07"), 1, 0, st2::kRateNotProgrammed | kNo},
    {"an item by a value not programmed", couponSelling, sale("1234"), -3, 0, 0},
    {"an item by an unknown code", couponSelling, sale("XY"), -3, 0, 0},
    {"an item worth more than the printer totals", couponSelling, [](Printer& p) { return p.sellItem(itemSale("FF", 9999999, 999999999999)); }, 1, 0, st2::kParameterType | kNo},
    {"an item whose discount is its whole value", couponSelling, sale("FF", 1000), 1, 0, kNo},
    {"an item after the closing started", couponTotalised, sale("FF"), 1, 0, kNo},
    {"a payment before the closing started", couponSelling, [](Printer& p) { return p.pay("Dinheiro", 100); }, 1, 0, kNo},
    {"a payment of zero", couponTotalised, [](Printer& p) { return p.pay("Dinheiro", 0); }, 1, 0, st2::kParameterType | kNo},
    {"a payment after the total is paid", couponPaid, [](Printer& p) { return p.pay("Dinheiro", 100); }, 1, 0, kNo},
    {"the closing started twice", couponTotalised, [](Printer& p) { return p.startClosing(Adjustment::Increase, AmountKind::Value, 0); }, 1, 0, kNo},
    {"a discount of the whole subtotal", couponSelling, [](Printer& p) { return p.startClosing(Adjustment::Discount, AmountKind::Value, 1000); }, 1, 0, kNo},
    {"the closing ended before payment", couponTotalised, [](Printer& p) { return p.finishClosing(""); }, 1, 0, kNo},
    {"the closing ended with a message of 9 lines", couponPaid, [](Printer& p) { return p.finishClosing("1\n2\n3\n4\n5\n6\n7\n8\n9"); }, 1, st1::kParameterCount, kNo},
    {"the previous item cancelled", couponSelling, [](Printer& p) { return p.cancelLastItem(); }, 1, 0, 0},
    {"an item that does not exist cancelled", couponSelling, [](Printer& p) { return p.cancelItem(2); }, 1, 0, st2::kCancelNotAllowed | kNo},
    {"a coupon cancelled with none ever made", ratesProgrammed, [](Printer& p) { return p.cancelCoupon(); }, 1, 0, st2::kCancelNotAllowed | kNo},
    {"the open coupon cancelled", couponPaid, [](Printer& p) { return p.cancelCoupon(); }, 1, 0, 0},
    {"the last coupon cancelled", lastCouponClosed, [](Printer& p) { return p.cancelCoupon(); }, 1, 0, 0},
    {"the last coupon cancelled after a reduction", reducedToday, [](Printer& p) { return p.cancelCoupon(); }, 1, 0, st2::kCancelNotAllowed | kNo},
    {"an X reading with a coupon open", couponSelling, [](Printer& p) { return p.readingX(false); }, 1, st1::kCouponOpen, kNo},
    {"a Z reduction with a coupon open", couponSelling, [](Printer& p) { return p.reductionZ(); }, 1, st1::kCouponOpen, kNo},
    {"a coupon after today's Z", reducedToday, [](Printer& p) { return p.openCoupon(""); }, 1, 0, kNo},
    {"a second Z on the same day", reducedToday, [](Printer& p) { return p.reductionZ(); }, 1, 0, kNo},
    {"an X reading after today's Z", reducedToday, [](Printer& p) { return p.readingX(false); }, 1, 0, 0},
    {"a coupon with yesterday's day still open", dayLeftOpen, [](Printer& p) { return p.openCoupon(""); }, 1, 0, kNo},
    {"the Z due from yesterday", dayLeftOpen, [](Printer& p) { return p.reductionZ(); }, 1, 0, 0},
    {"a coupon with the clock behind the last document", clockBehind, [](Printer& p) { return p.openCoupon(""); }, 1, st1::kClockError, kNo},
    {"a coupon with the owner's CNPJ missing", ownerUnknown, [](Printer& p) { return p.openCoupon(""); }, 1, 0, st2::kOwnerNotProgrammed | kNo},
    {"a coupon with the fiscal memory full", memoryFull, [](Printer& p) { return p.openCoupon(""); }, 1, 0, st2::kFiscalMemoryFull | kNo},
    {"a Z with the fiscal memory full", memoryFull, [](Printer& p) { return p.reductionZ(); }, 1, 0, st2::kFiscalMemoryFull | kNo},
    {"a 17th tax rate", rateTableFull, [](Printer& p) { return p.programTaxRate(1700, false); }, 1, 0, st2::kRateTableFull | kNo},
    {"a tax rate of zero", ratesProgrammed, [](Printer& p) { return p.programTaxRate(0, false); }, 1, 0, st2::kParameterType | kNo},
    {"a tax rate with the day in movement", lastCouponClosed, [](Printer& p) { return p.programTaxRate(700, false); }, 1, 0, kNo},
    {"a tax rate after today's Z", reducedToday, [](Printer& p) { return p.programTaxRate(700, false); }, 1, 0, 0},
    {"truncation with the day in movement", lastCouponClosed, [](Printer& p) { return p.setTruncation(true); }, 1, 0, kNo},
    {"summer time with the day in movement", lastCouponClosed, [](Printer& p) { return p.toggleSummerTime(); }, 1, 0, kNo},
    {"a department named with a coupon open", couponSelling, [](Printer& p) { return p.nameDepartment(1, "Bebidas"); }, 1, st1::kCouponOpen, kNo},
    {"the needle force on a thermal head", thermalHead, [](Printer& p) { return p.setNeedleForce(1); }, 1, st1::kUnknownCommand, kNo},
    {"a needle force out of range", ratesProgrammed, [](Printer& p) { return p.setNeedleForce(3); }, 1, 0, st2::kParameterType | kNo},
    {"a line spacing out of range", ratesProgrammed, [](Printer& p) { return p.setLineSpacing(256); }, 1, 0, st2::kParameterType | kNo},
    {"the day opened twice", lastCouponClosed, [](Printer& p) { return p.openDay(1000, ""); }, 1, 0, kNo},
    {"the day opened after its Z", reducedToday, [](Printer& p) { return p.openDay(1000, ""); }, 1, 0, kNo},
    {"a payment moved with no coupon", ratesProgrammed, [](Printer& p) { return p.movePayment("Dinheiro", "Cartao", 100); }, 1, 0, kNo},
    {"a payment moved while the coupon takes items", couponSelling, [](Printer& p) { return p.movePayment("Dinheiro", "Cartao", 100); }, 1, 0, kNo},
    {"a payment moved within the coupon being paid", couponPaid, [](Printer& p) { return p.movePayment("Dinheiro", "Cartao", 400); }, 1, 0, 0},
    {"more moved than the form paid", lastCouponClosed, [](Printer& p) { return p.movePayment("Dinheiro", "Cartao", 1001); }, 1, 0, st2::kParameterType | kNo},
    {"a management report with a coupon open", couponSelling, [](Printer& p) { return p.managementReport("x"); }, 1, st1::kCouponOpen, kNo},
    {"a coupon with a management report open", reportOpen, [](Printer& p) { return p.openCoupon(""); }, 1, 0, kNo},
    {"an X reading with a management report open", reportOpen, [](Printer& p) { return p.readingX(false); }, 1, 0, kNo},
    {"a management report after today's Z", reducedToday, [](Printer& p) { return p.managementReport("x"); }, 1, 0, kNo},
    {"a management report closed with none open", ratesProgrammed, [](Printer& p) { return p.closeManagementReport(); }, 1, 0, kNo},
    {"a receipt on a totaliser not named", ratesProgrammed, [](Printer& p) { return p.nonFiscalReceipt(2, "Dinheiro", 100); }, 1, 0, kNo},
    {"a receipt on a named totaliser", totaliserNamed, [](Printer& p) { return p.nonFiscalReceipt(1, "Dinheiro", 100); }, 1, 0, 0},
    {"a receipt of zero", totaliserNamed, [](Printer& p) { return p.nonFiscalReceipt(1, "Dinheiro", 0); }, 1, 0, st2::kParameterType | kNo},
    {"a withdrawal of the cash there is", lastCouponClosed, [](Printer& p) { return p.withdrawal(1000); }, 1, 0, 0},
    {"a withdrawal of more than the cash", lastCouponClosed, [](Printer& p) { return p.withdrawal(1001); }, 1, 0, st2::kParameterType | kNo},
    {"a supply with a coupon open", couponSelling, [](Printer& p) { return p.supply(100, ""); }, 1, st1::kCouponOpen, kNo},
    {"a voucher for the last coupon's card", cardCouponClosed, voucher("Cartao", 1000), 1, 0, 0},
    {"a voucher for the last coupon's cash", lastCouponClosed, voucher("Dinheiro", 1000), 1, 0, st2::kParameterType | kNo},
    {"a voucher with no coupon made", ratesProgrammed, voucher("Cartao", 100), 1, 0, kNo},
    {"a voucher for a form the coupon was not paid with", lastCouponClosed, voucher("Cartao", std::nullopt), 1, 0, st2::kParameterType | kNo},
    {"a voucher beyond what the form paid", cardCouponClosed, voucher("Cartao", 1001), 1, 0, st2::kParameterType | kNo},
    {"a voucher for a coupon other than the last", cardCouponClosed, voucher("Cartao", 100, 7), 1, 0, kNo},
    {"a voucher with the coupon still open", couponPaid, voucher("Cartao", 100), 1, st1::kCouponOpen, kNo},
    {"a voucher for yesterday's coupon with its Z due", dayLeftOpen, voucher("Cartao", 100), 1, 0, kNo},
    {"voucher text with no voucher open", reportOpen, [](Printer& p) { return p.useLinkedVoucher("x"); }, 1, 0, kNo},
    {"an authentication before any document", ratesProgrammed, [](Printer& p) { return p.authenticate(); }, 1, 0, kNo},
    {"an authentication of the last coupon", lastCouponClosed, [](Printer& p) { return p.authenticate(); }, 1, 0, 0},
    {"a fifth authentication of one document", authenticatedFourTimes, [](Printer& p) { return p.authenticate(); }, 1, 0, kNo},
    {"a cheque", ratesProgrammed, [](Printer& p) { return p.printCheque(chequeOf(100)); }, 1, 0, 0},
    {"a cheque of zero", ratesProgrammed, [](Printer& p) { return p.printCheque(chequeOf(0)); }, 1, 0, st2::kParameterType | kNo},
    {"a cheque while another is printing", chequeInPrinter, [](Printer& p) { return p.printCheque(chequeOf(100)); }, 1, 0, kNo},
    {"a cheque's printing cancelled", chequeInPrinter, [](Printer& p) { return p.cancelCheque(); }, 1, 0, 0},
    {"a cheque's printing cancelled with none", ratesProgrammed, [](Printer& p) { return p.cancelCheque(); }, 1, 0, st2::kCancelNotAllowed | kNo},
    {"a passenger ticket", ratesProgrammed, [](Printer& p) { return p.openTicket(Journey{}); }, 1, 0, 0},
    {"a passenger ticket with a coupon open", couponSelling, [](Printer& p) { return p.openTicket(Journey{}); }, 1, st1::kCouponOpen, kNo},
    {"a passenger ticket after today's Z", reducedToday, [](Printer& p) { return p.openTicket(Journey{}); }, 1, 0, kNo},
    {"a table sale", ratesProgrammed, [](Printer& p) { return p.registerTableSale(1, coke()); }, 1, 0, 0},
    {"a table sale by a rate not programmed", ratesProgrammed, [](Printer& p) { ItemSale s = coke(); s.rate = "2500"; return p.registerTableSale(1, s); }, -3, 0, 0},
    {"a table sale whose discount is its value", ratesProgrammed, [](Printer& p) { ItemSale s = coke(); s.discount = 500; return p.registerTableSale(1, s); }, 1, 0, kNo},
    {"a table sale cancelled in part", tableServed, [](Printer& p) { return p.cancelTableSale(1, coke()); }, 1, 0, 0},
    {"a sale the table does not have cancelled", tableServed, [](Printer& p) { return p.cancelTableSale(2, coke()); }, 1, 0, st2::kCancelNotAllowed | kNo},
    {"more of an item cancelled than the table has", tableServed, [](Printer& p) { return p.cancelTableSale(1, coke(3000)); }, 1, 0, st2::kCancelNotAllowed | kNo},
    {"an item moved to another table", tableServed, [](Printer& p) { return p.moveTableItem(1, 2, coke()); }, 1, 0, 0},
    {"an item moved to its own table", tableServed, [](Printer& p) { return p.moveTableItem(1, 1, coke()); }, 1, 0, st2::kParameterType | kNo},
    {"an item moved from a table without it", tableServed, [](Printer& p) { return p.moveTableItem(3, 1, coke()); }, 1, 0, kNo},
    {"a table moved to itself", tableServed, [](Printer& p) { return p.moveTable(1, 1); }, 1, 0, st2::kParameterType | kNo},
    {"a table with no items moved", ratesProgrammed, [](Printer& p) { return p.moveTable(1, 2); }, 1, 0, kNo},
    {"the check of a table with no items", ratesProgrammed, [](Printer& p) { return p.checkTable(1, Adjustment::Increase, AmountKind::Value, 0); }, 1, 0, kNo},
    {"a table's check with a coupon open", couponSelling, [](Printer& p) { return p.checkTable(1, Adjustment::Increase, AmountKind::Value, 0); }, 1, st1::kCouponOpen, kNo},
    {"a table's check discounting its whole total", tableServed, [](Printer& p) { return p.checkTable(1, Adjustment::Discount, AmountKind::Value, 1000); }, 1, 0, kNo},
    {"the coupon of a table with no items", ratesProgrammed, [](Printer& p) { return p.openTableCoupon(1, ""); }, 1, 0, kNo},
    {"a table's coupon with a coupon open", couponSelling, [](Printer& p) { return p.openTableCoupon(1, ""); }, 1, st1::kCouponOpen, kNo},
    {"a table's coupon after today's Z", [](Bench& b) { reducedToday(b); tableServed(b); }, [](Printer& p) { return p.openTableCoupon(1, ""); }, 1, 0, kNo},
    {"a summary closing with no coupon", ratesProgrammed, [](Printer& p) { return p.closeInSummary("Dinheiro", ""); }, 1, 0, kNo},
    {"a summary closing of a table's coupon", tableCouponOpen, [](Printer& p) { return p.closeInSummary("Cartao", ""); }, 1, 0, 0},
    {"a split account with the customers paying less", tableCouponOpen, [](Printer& p) { return p.splitAccount(2, {500, 500}, ""); }, 1, 0, st2::kParameterType | kNo},
    {"a split account with one amount short", tableCouponOpen, [](Printer& p) { return p.splitAccount(3, {500, 600}, ""); }, 1, 0, st2::kParameterType | kNo},
    {"the sales of a table with no items by serial", ratesProgrammed, [](Printer& p) { return p.tableSalesBySerial(1); }, 1, 0, kNo},
    {"the menu with a coupon open", couponSelling, [](Printer& p) { return p.printMenu(false); }, 1, st1::kCouponOpen, kNo},
    {"the Mapa Resumo before any reduction", lastCouponClosed, [](Printer& p) { return p.summaryMap(); }, 1, 0, kNo},
    {"the Tipo 60 records before any reduction", lastCouponClosed, [](Printer& p) { return p.type60Master(); }, 1, 0, kNo},
    {"the Tipo 60 records of the last reduction", reducedToday, [](Printer& p) { return p.type60Analytic(); }, 1, 0, 0},
    {"a reduction range reversed", ratesProgrammed, [](Printer& p) { return p.fiscalMemoryByReduction(2, 1, false); }, 1, 0, st2::kParameterType | kNo},
    {"a supply of 0,00 on a fresh printer", ratesProgrammed, [](Printer& p) { return p.supply(0, "Dinheiro"); }, 1, 0, st2::kParameterType | kNo},
    {"the day's opening with a supply of more than a form totals", ratesProgrammed, [](Printer& p) { return p.openDay(kMaxAnswerAmount + 1, ""); }, 1, 0, st2::kParameterType | kNo},
    {"a longer description with no coupon open", ratesProgrammed, [](Printer& p) { return p.extendNextDescription("Arroz"); }, 1, 0, kNo},
    {"a rate programmed with the fiscal memory full", memoryFull, [](Printer& p) { return p.programTaxRate(1800, false); }, 1, 0, st2::kFiscalMemoryFull | kNo},
    {"a cheque with a coupon open", couponSelling, [](Printer& p) { return p.printCheque(chequeOf(1000)); }, 1, st1::kCouponOpen, kNo},
    {"cancelling yesterday's last coupon, its Z pending", dayLeftOpen, [](Printer& p) { return p.cancelCoupon(); }, 1, 0, kNo},
    {"moving yesterday's last payment, its Z pending", dayLeftOpen, [](Printer& p) { return p.movePayment("Dinheiro", "Cartao", 100); }, 1, 0, kNo},
};

INSTANTIATE_TEST_SUITE_P(Table, StateOperation, ::testing::ValuesIn(kCases), ByCase());

// Runs the same table again with a different question: a refusal must not leave half of its work
// behind. A new row for kCases is covered here without further code.
TEST(Model, RefusedCommandsLeaveTheStateAsItWas)
{
    for (const Case& c : kCases) {
        Bench bench;
        c.setup(bench);
        // Taken after the setup, so the comparison sees only what the command did. The fiscal
        // memory is not part of the state and needs its own count.
        const StateImage before = imageOf(bench.state);
        const int64_t records = bench.memory.count();
        const Result r = bench.run(c.command);
        // Rows whose command is carried out are expected to change the state and are passed over.
        if (!r.executed()) {
            EXPECT_TRUE(imageOf(bench.state) == before) << c.situation;
            EXPECT_EQ(bench.memory.count(), records) << c.situation;
        }
    }
}

// The coupon paid 10,00 by card, and its vouchers draw on that sum: 6,00, then the remaining 4,00,
// then nothing. The lower-case "cartao" of the first voucher finds the form registered as
// "Cartao".
TEST(Model, VouchersShareWhatTheirFormPaidAndEndTheCouponsCancelling)
{
    Bench bench;
    cardCouponClosed(bench);
    ASSERT_TRUE(bench.run(voucher("cartao", 600)).executed());
    EXPECT_FALSE(bench.run([](Printer& p) { return p.cancelCoupon(); }).executed()); // a voucher is open
    ASSERT_TRUE(bench.run([](Printer& p) { return p.closeLinkedVoucher(); }).executed());
    // 6,00 are already taken, so 4,01 would bring the vouchers to 10,01, one cent over what the
    // card paid.
    EXPECT_EQ(bench.run(voucher("Cartao", 401)).st2, st2::kParameterType | kNo);
    ASSERT_TRUE(bench.run(voucher("Cartao", std::nullopt, 1)).executed()); // the remaining 4,00
    ASSERT_TRUE(bench.run([](Printer& p) { return p.closeLinkedVoucher(); }).executed());
    EXPECT_EQ(bench.run(voucher("Cartao", std::nullopt)).st2, st2::kParameterType | kNo);
    // No voucher is open any more, so this refusal comes from the vouchers already made for the
    // coupon; without them the last coupon could be cancelled, as its row in the table shows.
    EXPECT_EQ(bench.run([](Printer& p) { return p.cancelCoupon(); }).st2, st2::kCancelNotAllowed | kNo);
    // Two vouchers were made. The ones refused above add nothing to the counter.
    EXPECT_EQ(bench.state.cdc, 2);
    // The coupon took number 1 and the two vouchers 2 and 3: a voucher is a document with a number
    // of its own, a refused one is not.
    EXPECT_EQ(bench.ask(&Printer::couponNumber), "000003");
}

// An open report refuses an X reading or a coupon, but it must not stand in the way of the Z.
// Numbers show the sequence: the report is document 1 and the Z document 2.
TEST(Model, AReportLeftOpenIsEndedByTheReductionOrWhenOneIsDue)
{
    Bench bench;
    reportOpen(bench);
    ASSERT_TRUE(bench.run([](Printer& p) { return p.reductionZ(); }).executed());
    EXPECT_FALSE(bench.state.document);
    EXPECT_EQ(bench.ask(&Printer::couponNumber), "000002");
    // After the Z no report can be opened on the same date, so the second one needs the next day.
    // It becomes document 3.
    bench.clock.at += kDay;
    reportOpen(bench);
    bench.clock.at += kDay; // the report's day is over: a Z is due
    // This is a refusal that does change the state: the command is not carried out, yet the
    // overdue report is closed and its ending printed. The table has no row for this combination,
    // which would break the rule that refused commands leave the state alone.
    EXPECT_FALSE(bench.run([](Printer& p) { return p.managementReport("mais texto"); }).executed());
    EXPECT_FALSE(bench.state.document);
    EXPECT_NE(bench.paper.rfind("FIM DO DOCUMENTO 000003"), std::string::npos);
}

TEST(Model, ReceiptsAndWithdrawalsMoveTheTillAndReachTheFiscalMemory)
{
    Bench bench;
    totaliserNamed(bench);
    ASSERT_TRUE(bench.run([](Printer& p) { return p.nonFiscalReceipt(1, "Dinheiro", 3000); }).executed());
    ASSERT_TRUE(bench.run([](Printer& p) { return p.nonFiscalReceipt(1, "Cheque", 1550); }).executed());
    ASSERT_TRUE(bench.run([](Printer& p) { return p.withdrawal(2000); }).executed());
    EXPECT_EQ(bench.ask(&Printer::nonFiscalTotals).substr(0, 37), "000200000000004550Conta de luz       ");
    EXPECT_EQ(bench.ask(&Printer::paymentForms),
              padRight("Dinheiro", 16) + "00000000001000," + padRight("Cheque", 16) + "00000000001550");
    EXPECT_EQ(bench.ask(&Printer::grandTotal), "000000000000000000"); // not a sale
    ASSERT_TRUE(bench.run([](Printer& p) { return p.reductionZ(); }).executed());
    const ZRecord& z = bench.memory.records.back();
    EXPECT_EQ(z.totals.receipts, 4550);
    EXPECT_EQ(z.totals.withdrawals, 2000);
    ASSERT_EQ(z.nonFiscal.size(), 1u);
    EXPECT_EQ(z.nonFiscal[0].name, "01 Conta de luz");
    EXPECT_EQ(z.nonFiscal[0].count, 2);
    EXPECT_EQ(bench.ask(&Printer::nonFiscalTotals).substr(0, 18), "000000000000000000");
}

TEST(Model, AChequeGoesThroughItsStepsAndPrintsWhenDone)
{
    Bench bench;
    chequeInPrinter(bench);
    std::vector<ChequeStatus> seen;
    for (int second = 0; second <= 3 * bench.machine.chequeStepSeconds; ++second, ++bench.clock.at) {
        bench.run([&](Printer& p) {
            seen.push_back(p.chequeStatus());
            return Result::ok();
        });
        EXPECT_EQ(bench.paper.find("CHEQUE") != std::string::npos, seen.back() == ChequeStatus::Done) << second;
    }
    EXPECT_EQ(seen,
              (std::vector<ChequeStatus>{ChequeStatus::Waiting, ChequeStatus::Waiting, ChequeStatus::Positioned,
                                         ChequeStatus::Positioned, ChequeStatus::Printing, ChequeStatus::Printing,
                                         ChequeStatus::Done}));
    EXPECT_NE(bench.paper.find("(cento e cinquenta Reais) ****"), std::string::npos);
    chequeInPrinter(bench);
    ASSERT_TRUE(bench.run([](Printer& p) { return p.cancelCheque(); }).executed());
    bench.clock.at += kDay;
    bench.run([](Printer&) { return Result::ok(); });
    EXPECT_EQ(bench.paper.find("CHEQUE", bench.paper.find("CHEQUE") + 1), std::string::npos)
        << "a cancelled cheque is not printed";
}

TEST(Words, AmountsInPortuguese)
{
    const std::pair<Cents, const char*> cases[] = {
        {100, "um Real"},
        {1, "um centavo"},
        {15000, "cento e cinquenta Reais"},
        {10000, "cem Reais"},
        {10150, "cento e um Reais e cinquenta centavos"},
        {100105, "mil e um Reais e cinco centavos"},
        {123400, "mil duzentos e trinta e quatro Reais"},
        {2120000, "vinte e um mil e duzentos Reais"},
        {200000000, "dois milhões de Reais"},
        {120000000, "um milhão e duzentos mil Reais"},
        {100000099, "um milhão de Reais e noventa e nove centavos"},
        {99999999999,
         "novecentos e noventa e nove milhões novecentos e noventa e nove mil novecentos e noventa e nove Reais e noventa e nove centavos"},
        {100000000000, "um bilhão de Reais"},
    };
    for (const auto& [cents, words] : cases)
        EXPECT_EQ(amountInWords(cents, "Real", "Reais"), words) << cents;
    EXPECT_EQ(dateInWords(20260301), "1 de março de 2026");
}

TEST(Model, TableItemsAreTakenWholeOrInPartAndTheCheckIsDroppedByAChange)
{
    Bench bench;
    tableServed(bench);
    ItemSale discounted = coke(3000);
    discounted.discount = 100;
    ASSERT_TRUE(bench.run([&](Printer& p) { return p.registerTableSale(1, discounted); }).executed());
    ASSERT_TRUE(
        bench.run([](Printer& p) { return p.checkTable(1, Adjustment::Discount, AmountKind::Value, 200); }).executed());
    EXPECT_EQ(bench.state.tables[0].adjustment, -200);
    ASSERT_TRUE(bench.run([](Printer& p) { return p.moveTableItem(1, 2, coke()); }).executed()); // one of the two
    EXPECT_EQ(bench.state.tables[0].adjustment, 0);
    ItemSale partOfDiscounted = discounted;
    partOfDiscounted.quantity = 1000;
    EXPECT_FALSE(bench.run([&](Printer& p) { return p.moveTableItem(1, 2, partOfDiscounted); }).executed());
    ASSERT_TRUE(bench.run([&](Printer& p) { return p.moveTableItem(1, 2, discounted); }).executed());
    ASSERT_TRUE(
        bench.run([](Printer& p) { return p.moveTableItem(1, 2, coke()); }).executed()); // table 1 is left empty
    ASSERT_EQ(bench.state.tables.size(), 1u);
    EXPECT_EQ(bench.state.tables[0].number, 2);
    EXPECT_EQ(bench.state.tables[0].items.size(), 3u);
    ASSERT_TRUE(bench.run([](Printer& p) { return p.moveTable(2, 7); }).executed());
    EXPECT_EQ(bench.state.tables[0].number, 7);
    ASSERT_TRUE(bench.run([](Printer& p) { return p.openTableCoupon(7, ""); }).executed());
    EXPECT_TRUE(bench.state.tables.empty());
    EXPECT_EQ(bench.ask(&Printer::subtotal), "00000000002400"); // 2 x 5,00 + 3 x 5,00 - 1,00
    EXPECT_EQ(bench.state.menu.size(), 1u);
}

TEST(Model, SplitAccountSharesTheRestInCashToTheCent)
{
    Bench bench;
    tableServed(bench); // 10,00 + 10 % = 11,00
    bench.run([](Printer& p) { return p.checkTable(1, Adjustment::Increase, AmountKind::Percent, 1000); });
    bench.run([](Printer& p) { return p.openTableCoupon(1, ""); });
    ASSERT_TRUE(bench.run([](Printer& p) { return p.splitAccount(3, {}, "123.456.789-09"); }).executed());
    const std::string shares = spread("  CLIENTE 01", "3,67", kPaperColumns) + "\n" +
        spread("  CLIENTE 02", "3,67", kPaperColumns) + "\n" + spread("  CLIENTE 03", "3,66", kPaperColumns) +
        "\nCPF/CNPJ: 123.456.789-09\n";
    EXPECT_NE(bench.paper.find(shares), std::string::npos);
    EXPECT_EQ(bench.state.paymentForms[0].total, 1100);
    EXPECT_EQ(bench.state.day.increases(), 100);
    EXPECT_FALSE(bench.state.coupon);
}

// Two days are needed to tell the day's figures from the running ones: the first day's 10,00 must
// appear in the grand total and nowhere else. Documents 1 and 2 belong to the first day, 3 and 4
// to the second.
TEST(Model, Type60RecordsAre126CharactersOfTheLastReductionsDay)
{
    Bench bench;
    bench.programRates();
    bench.saleOf(1000);
    bench.run([](Printer& p) { return p.reductionZ(); });
    bench.clock.at += kDay;
    bench.openCoupon();
    // 2,000 x 10,00 = 20,00 at the 18,00 % rate, and the next line adds 5,00 at the ISS rate,
    // which makes the 25,00 paid.
    bench.sell("01", 2000, 10000);
    bench.sell("02", 1000, 5000);
    bench.closeWith("Dinheiro", 2500);
    bench.run([](Printer& p) { return p.reductionZ(); });
    ASSERT_TRUE(bench.run([](Printer& p) { return p.type60Master(); }).executed());
    ASSERT_TRUE(bench.run([](Printer& p) { return p.type60Analytic(); }).executed());
    std::vector<std::string> records;
    // Cuts the serial output at its line ends and leaves them out, so the length checked below is
    // that of the record alone. Text after the last line end would not be counted.
    for (size_t at = 0, end; (end = bench.serial.find('\n', at)) != std::string::npos; at = end + 1)
        records.push_back(bench.serial.substr(at, end - at));
    ASSERT_EQ(records.size(), 8u); // 60M, then 1800, F, I, N, CANC, DESC, ISS
    for (const std::string& record : records)
        EXPECT_EQ(record.size(), 126u) << record;
    // After the type come the date, the serial number padded to 20 columns, then among the
    // counters the day's first document 3, its last document 4 (the Z itself) and the reduction's
    // number 2.
    EXPECT_EQ(records[0].substr(0, 57), "60M20261222OX0000000000001     0012D000003000004000002001");
    // Two amounts of 16 digits: the day's gross 25,00 and the grand total 35,00, which includes
    // the first day's 10,00.
    EXPECT_EQ(records[0].substr(57, 32), "00000000000025000000000000003500");
    // Each analytic record has a key of 4 columns and an amount of 12 digits at this place. The
    // 18,00 % record holds 20,00 and not 25,00.
    EXPECT_EQ(records[1].substr(31, 16), "1800000000002000");
    // The 5,00 sold at index "02" are gathered under ISS and do not get a record by their rate.
    EXPECT_EQ(records[7].substr(31, 16), "ISS 000000000500");
}

TEST(Model, ItemValueIsRoundedOrTruncatedAsProgrammed)
{
    // 1,500 x 0,333 = 0,4995: 0,50 rounded, 0,49 truncated.
    for (const bool truncate : {false, true}) {
        // A printer for each mode, because truncation cannot be changed once the day is in
        // movement. For the same reason it is set before the coupon is opened.
        Bench bench;
        bench.run([truncate](Printer& p) { return p.setTruncation(truncate); });
        bench.openCoupon();
        ItemSale sale = itemSale("FF", 1500, 333);
        // The price of 0,333 has one decimal more than a cent can hold, which is what makes the
        // product fall between two cents.
        sale.priceDecimals = 3;
        ASSERT_TRUE(bench.run([&](Printer& p) { return p.sellItem(sale); }).executed());
        EXPECT_EQ(bench.ask(&Printer::subtotal), truncate ? "00000000000049" : "00000000000050");
    }
}

TEST(Model, PercentDiscountsAreExactCents)
{
    Bench bench;
    bench.openCoupon();
    ItemSale sale = itemSale("FF", 3000, 3330); // 3 x 3,33 = 9,99
    sale.discountKind = AmountKind::Percent;
    sale.discount = 1000; // 10,00% of 9,99 = 0,999 -> 1,00
    ASSERT_TRUE(bench.run([&](Printer& p) { return p.sellItem(sale); }).executed());
    EXPECT_EQ(bench.ask(&Printer::subtotal), "00000000000899");
    ASSERT_TRUE(bench.run([](Printer& p) { return p.startClosing(Adjustment::Increase, AmountKind::Percent, 1050); })
                    .executed());
    EXPECT_EQ(bench.ask(&Printer::subtotal), "00000000000993"); // + 10,50% of 8,99 = 0,94395 -> 0,94
    EXPECT_EQ(bench.ask(&Printer::discounts), "00000000000100");
}

// 25,00 are due, the card pays 10,00 and 20,00 in cash leave 5,00 of change. That is taken from
// the cash, so the forms add up to 25,00, the value of the sale, and not to the 30,00 handed over.
TEST(Model, PaymentsCoverTheTotalAndTheChangeComesOutOfTheLastForm)
{
    Bench bench;
    bench.openCoupon();
    bench.sell("FF", 1000, 25000);
    bench.run([](Printer& p) { return p.startClosing(Adjustment::Discount, AmountKind::Value, 0); });
    ASSERT_TRUE(bench.run([](Printer& p) { return p.pay("Cartao", 1000); }).executed());
    EXPECT_EQ(bench.ask(&Printer::fiscalFlags) & 3, 3); // open, payments started
    ASSERT_TRUE(bench.run([](Printer& p) { return p.pay("Dinheiro", 2000); }).executed());
    ASSERT_TRUE(bench.run([](Printer& p) { return p.finishClosing("Volte sempre"); }).executed());
    const std::string forms = bench.ask(&Printer::paymentForms);
    // Dinheiro comes first though the card paid first: the answer follows the printer's list of
    // forms, not the order of payment. Each form is a name of 16 columns and an amount of 14
    // digits, parted by a comma.
    EXPECT_EQ(forms, padRight("Dinheiro", 16) + "00000000001500," + padRight("Cartao", 16) + "00000000001000");
}

// Both settings are given before the sale and used up by it. The second, identical sale shows the
// Bench's own description and an empty unit again, so nothing stays behind for later items.
TEST(Model, NextDescriptionAndUnitApplyToOneItemOnly)
{
    Bench bench;
    bench.openCoupon();
    bench.run([](Printer& p) { return p.extendNextDescription("Arroz agulhinha tipo 1, pacote de cinco quilos"); });
    bench.run([](Printer& p) { return p.useUnitForNextItem("KG"); });
    bench.sell("FF", 1000, 1000);
    bench.sell("FF", 1000, 1000);
    const auto& items = bench.state.coupon->items;
    EXPECT_EQ(items[0].description, "Arroz agulhinha tipo 1, pacote de cinco quilos");
    EXPECT_EQ(items[0].unit, "KG");
    EXPECT_EQ(items[1].description, "Arroz tipo 1");
    EXPECT_EQ(items[1].unit, "");
}

// A sale of 10,00, then a coupon of 5,00 + 3,00 whose first item and then the whole are cancelled.
// What was sold stays in the grand total; cancelling is counted beside it.
TEST(Model, CancellingKeepsTheGrandTotalAndCountsTheCancellation)
{
    Bench bench;
    bench.saleOf(1000);
    bench.openCoupon();
    bench.sell("FF", 1000, 5000);
    bench.sell("FF", 1000, 3000);
    ASSERT_TRUE(bench.run([](Printer& p) { return p.cancelItem(1); }).executed());
    // The item keeps its place in the coupon after being cancelled, but a second cancellation is
    // refused, so its value cannot be counted twice.
    EXPECT_EQ(bench.run([](Printer& p) { return p.cancelItem(1); }).st2, st2::kCancelNotAllowed | kNo);
    ASSERT_TRUE(bench.run([](Printer& p) { return p.cancelCoupon(); }).executed());
    // 10,00 + 5,00 + 3,00 = 18,00, with nothing taken back for the cancellations.
    EXPECT_EQ(bench.ask(&Printer::grandTotal), "000000000000001800");
    // 5,00 from the item plus the 3,00 that were left when the coupon was cancelled. Cancelling
    // the coupon does not count the item again, or this would be 13,00.
    EXPECT_EQ(bench.ask(&Printer::cancellations), "00000000000800");
    EXPECT_EQ(bench.ask(&Printer::cancelledCoupons), "0001");
    // Cancelling the open coupon takes no new document number: it is still the second document.
    EXPECT_EQ(bench.ask(&Printer::couponNumber), "000002");
    // The total by rate, unlike the grand total, does fall: only the first sale remains in it.
    EXPECT_EQ(bench.state.day.byTaxKey["FF"], 1000);
    EXPECT_EQ(bench.ask(&Printer::fiscalFlags) & 32, 0); // the cancelled coupon cannot be cancelled again
}

TEST(Model, ReductionRecordsTheDayAndStartsAFreshOne)
{
    Bench bench;
    bench.programRates();
    bench.saleOf(1000);
    bench.openCoupon();
    bench.sell("01", 2000, 10000);
    bench.closeWith("Dinheiro", 2000);
    ASSERT_TRUE(bench.run([](Printer& p) { return p.reductionZ(); }).executed());
    ASSERT_EQ(bench.memory.records.size(), 1u);
    const ZRecord& z = bench.memory.records.back();
    EXPECT_EQ(z.crz, 1);
    EXPECT_EQ(z.coo, 3);
    EXPECT_EQ(z.movementDate, 20261221);
    EXPECT_EQ(z.grandTotal, 3000);
    EXPECT_EQ(z.totals.gross(), 3000);
    EXPECT_EQ(z.totals.byTaxKey.at("01"), 2000);
    EXPECT_EQ(bench.ask(&Printer::partialTotals).substr(0, 14), "00000000000000");
    EXPECT_EQ(bench.ask(&Printer::fiscalFlags) & 8, 8);
    EXPECT_EQ(bench.ask(&Printer::movementDate), "000000");
    bench.clock.at += kDay;
    EXPECT_EQ(bench.ask(&Printer::fiscalFlags) & 8, 0);
    bench.saleOf(500);
    EXPECT_EQ(bench.ask(&Printer::movementDate), "221226");
    EXPECT_EQ(bench.ask(&Printer::grandTotal), "000000000000003500");
}

TEST(Model, AReductionDueFromYesterdayLetsTodaySell)
{
    Bench bench;
    bench.saleOf(1000);
    bench.clock.at += kDay;
    ASSERT_TRUE(bench.run([](Printer& p) { return p.reductionZ(); }).executed());
    // The record has two dates: the day the sales belong to and the day the reduction was made.
    // Here they differ by one, since the Z ran a day late.
    EXPECT_EQ(bench.memory.records.back().movementDate, 20261221);
    EXPECT_EQ(bench.memory.records.back().date, 20261222);
    // The late Z closes the 21st, so the 22nd is still free and takes coupons, unlike a date whose
    // own Z has been made.
    bench.openCoupon();
}

// One command makes two documents, in this order, and sets the day in movement without any sale.
// The empty form stands for cash, so the 10,00 arrive at index 0.
TEST(Model, OpeningTheDayReadsXAndSuppliesTheCash)
{
    Bench bench;
    ASSERT_TRUE(bench.run([](Printer& p) { return p.openDay(1000, ""); }).executed());
    EXPECT_EQ(bench.ask(&Printer::couponNumber), "000002"); // the X, then the supply
    EXPECT_EQ(bench.state.day.supplies, 1000);
    EXPECT_EQ(bench.state.paymentForms[0].total, 1000);
    EXPECT_EQ(bench.ask(&Printer::movementDate), "211226");
}

// Moves 4,00 of a coupon that is already closed: 6,00 stay in cash, 4,00 go to the card and the
// sum remains 10,00. "dinheiro" finds "Dinheiro", as names of forms are matched without regard to
// case.
TEST(Model, PaymentMovedBetweenFormsOfTheLastCoupon)
{
    Bench bench;
    bench.saleOf(1000);
    ASSERT_TRUE(bench.run([](Printer& p) { return p.movePayment("dinheiro", "Cartao", 400); }).executed());
    EXPECT_EQ(bench.state.paymentForms[0].total, 600);
    EXPECT_EQ(bench.state.paymentForms[1].total, 400);
    // Moving the payment of a closed coupon makes a document of its own, number 2 after the
    // coupon.
    EXPECT_EQ(bench.ask(&Printer::couponNumber), "000002");
}

// Run on a printer with no sales, since the change is refused while the day is in movement. The
// same command turns it on and off, and the bench's clock stays at 10:00 throughout; the printer
// adds the hour.
TEST(Model, SummerTimeMovesTheClockAnHour)
{
    Bench bench;
    ASSERT_TRUE(bench.run([](Printer& p) { return p.toggleSummerTime(); }).executed());
    EXPECT_EQ(bench.ask(&Printer::timeNow), "110000");
    EXPECT_EQ(bench.ask(&Printer::fiscalFlags) & 4, 4);
    ASSERT_TRUE(bench.run([](Printer& p) { return p.toggleSummerTime(); }).executed());
    EXPECT_EQ(bench.ask(&Printer::timeNow), "100000");
}

TEST(Model, DrawerReadsOpenForItsSeconds)
{
    Bench bench;
    EXPECT_FALSE(bench.ask(&Printer::drawerOpen));
    bench.run([](Printer& p) { return p.openDrawer(); });
    EXPECT_TRUE(bench.ask(&Printer::drawerOpen));
    // Goes to the exact end of the period, where the drawer must already read closed: the last
    // second open is the one before.
    bench.clock.at += bench.machine.drawerOpenSeconds;
    EXPECT_FALSE(bench.ask(&Printer::drawerOpen));
}

// The longest answer of each list query fits the caller's buffer, terminator included.
TEST(Model, FullTablesFitTheQueryBuffers)
{
    Bench bench;
    for (int i = 1; i <= kMaxTaxRates; ++i)
        bench.run([i](Printer& p) { return p.programTaxRate(100 * i, i % 2 == 0); });
    for (int i = 1; i <= kDepartments; ++i)
        bench.run([i](Printer& p) { return p.nameDepartment(i, "Departamento longo"); });
    for (int i = 1; i <= kNonFiscalTotalisers; ++i)
        bench.run([i](Printer& p) { return p.nameNonFiscalTotaliser(i, "Recebimento longo"); });
    bench.openCoupon();
    bench.sell("FF", 1000, 10000);
    bench.run([](Printer& p) { return p.startClosing(Adjustment::Discount, AmountKind::Value, 0); });
    for (int i = 1; i < kMaxPaymentForms; ++i)
        bench.run([i](Printer& p) { return p.pay("Forma numero " + digits(i, 3), 1); });
    EXPECT_EQ(bench.state.paymentForms.size(), static_cast<size_t>(kMaxPaymentForms));
    bench.run([](Printer& p) { return p.reductionZ(); });
    const std::pair<std::string (Printer::*)() const, size_t> queries[] = {
        {&Printer::issRateIndexes, 49}, {&Printer::lastReduction, 632},    {&Printer::departments, 1020},
        {&Printer::paymentForms, 3016}, {&Printer::nonFiscalTotals, 2201}, {&Printer::partialTotals, 446},
        {&Printer::grandTotal, 19},     {&Printer::couponNumber, 7},       {&Printer::cancellations, 15}};
    for (const auto& [query, capacity] : queries)
        EXPECT_LT(bench.ask(query).size(), capacity);
    Printer printer(bench.state, bench.memory, bench.clock, bench.machine);
    EXPECT_EQ(printer.taxRates(false).size(), 79u);
}

// Why a state file's text is refused; empty when it loads.
std::string refusalOf(const std::string& text)
{
    // Other kinds of exception are not caught and fail the calling test: a bad file must be
    // refused with this error and no other.
    try {
        decodeState(text);
        return {};
    } catch (const StateFileError& e) {
        return e.what();
    }
}

// The text with `from` replaced by `to` and its checksum made right again,
// so that only what the edit means can refuse it.
std::string edited(const std::string& text, const std::string& from, const std::string& to)
{
    // Searches from the end, as the checksum is the last line of the file, and cuts it off so the
    // new one is worked out over the edited text alone.
    std::string body = text.substr(0, text.rfind("checksum "));
    const size_t at = body.find(from);
    // An expectation that ends the function cannot be used in one that returns a value. If the
    // text is missing, the replacement that follows throws, so the test stops anyway.
    EXPECT_NE(at, std::string::npos) << from;
    // Replaces the first occurrence only. Give enough of the surrounding text to reach the right
    // field, as the row with "payments 1\nform 1" does.
    body.replace(at, from.size(), to);
    return body + checksumLine(body);
}

TEST(Model, StateFileRefusesDamageAndUnknownVersions)
{
    const std::string text = golden("state-version-2.dat");
    ASSERT_EQ(refusalOf(text), "");
    std::string damaged = text;
    damaged[damaged.find("grandTotal 1728") + 11] = '9';
    const struct {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"a changed digit", damaged, "a soma de verificação não confere"},
        {"cut short", text.substr(0, text.size() / 2), "a soma de verificação não confere"},
        {"a newer version", edited(text, "ONDRIXAL-STATE 2", "ONDRIXAL-STATE 4"),
         "versão desconhecida do arquivo de estado"},
        {"empty", "", "não é um arquivo de estado"},
        {"a payment of a form it does not have", edited(text, "payments 1\nform 1", "payments 1\nform 9"),
         "a forma de um pagamento"},
        {"a line of no field", edited(text, "nextUnit ~\n", "nextUnit ~\nnoSuchField 1\n"), "linhas inesperadas"},
        {"a coupon of 1000 items", edited(text, "items 2", "items 1000"), "contagem inválida para items"},
        {"a phase no coupon has", edited(text, "phase 2", "phase 7"), "valor inválido para phase"},
    };
    for (const auto& c : cases)
        EXPECT_NE(refusalOf(c.text).find(c.reason), std::string::npos) << c.what << ": " << refusalOf(c.text);
}

// A state file of the format's first version, written before non-fiscal
// documents, cheques and tables: it loads with those parts empty, and the
// printer goes on from it.
TEST(Model, AStateOfTheFirstVersionLoadsAndGoesOn)
{
    // The file is put into the bench in two parts, since the state and the fiscal memory's records
    // are kept apart there. Without the records the printer would go on with an empty fiscal
    // memory.
    const StateFileContents file = decodeState(golden("state-version-1.dat"));
    Bench bench;
    bench.state = file.state;
    bench.memory.records = file.fiscalMemory;
    // The clock must stand on the file's day: a day earlier would be a clock error, and a day
    // later would make a Z due.
    bench.clock.at += kDay; // the day it was written, with a coupon open
    EXPECT_EQ(bench.state.coo, 4);
    EXPECT_EQ(bench.state.grandTotal, 2750);
    ASSERT_TRUE(bench.state.coupon);
    EXPECT_EQ(bench.state.coupon->kind, CouponKind::Sale);
    EXPECT_TRUE(bench.state.lastCoupon->linked.empty());
    EXPECT_FALSE(bench.state.document);
    EXPECT_TRUE(bench.state.tables.empty());
    EXPECT_EQ(file.fiscalMemory.at(0).totals.receipts, 0);
    // Finishing the open coupon shows that the state can be worked with and not just read. The
    // voucher then asks for "CARTAO", which finds "Cartão": the match ignores accents as well as
    // case.
    bench.closeWith("Cartão", 250);
    ASSERT_TRUE(bench.run(voucher("CARTAO", 250)).executed());
}

// Checks values from each part of the file, the coupon in progress, tables, menu, fiscal memory
// and paper, so a field read out of its place would show.
TEST(Model, AStateOfTheSecondVersionLoadsWhole)
{
    const StateFileContents file = decodeState(golden("state-version-2.dat"));
    const PrinterState& s = file.state;
    EXPECT_EQ(s.coo, 5);
    EXPECT_EQ(s.grandTotal, 1728);
    EXPECT_EQ(s.departments[2].name, "Bebidas");
    ASSERT_TRUE(s.coupon);
    // All is paid and the closing is not ended: a file may be written in the middle of a coupon
    // and has to bring back the exact phase.
    EXPECT_EQ(s.coupon->phase, CouponPhase::Paid);
    ASSERT_EQ(s.coupon->items.size(), 2u);
    EXPECT_EQ(s.coupon->items[1].discount, 20);
    ASSERT_EQ(s.tables.size(), 1u);
    EXPECT_EQ(s.tables[0].items.size(), 2u);
    EXPECT_EQ(s.menu.size(), 2u);
    ASSERT_EQ(file.fiscalMemory.size(), 1u);
    EXPECT_EQ(file.fiscalMemory[0].totals.supplies, 500);
    EXPECT_EQ(file.paperLength, 4232);
    // The printout has line ends inside it, which must survive in a file that is itself made of
    // lines.
    EXPECT_EQ(file.lastPrintout, "linha 1\nlinha 2\n");
    // Files of before the records of the rates' programming take their
    // rates as in force from the first day.
    ASSERT_EQ(s.rateChanges.size(), s.taxRates.size());
    EXPECT_EQ(s.rateChanges[0].rate.hundredths, s.taxRates[0].hundredths);
    // Zero stands for before any reduction, so the rates count as known from the start.
    EXPECT_EQ(s.rateChanges[0].crz, 0);
}

// A state file of the third version, the first with the fiscal memory's
// change records and a Z's document counters, keeps them.
TEST(Model, AStateOfTheThirdVersionKeepsItsFiscalRecords)
{
    const StateFileContents file = decodeState(golden("state-version-3.dat"));
    // One record, as written: a file that has its own change records keeps them and gets none made
    // up from its table of rates.
    ASSERT_EQ(file.state.rateChanges.size(), 1u);
    EXPECT_EQ(file.state.rateChanges[0].rate.hundredths, 1800);
    EXPECT_EQ(file.state.rateChanges[0].date, 20261221);
    ASSERT_EQ(file.state.ownerChanges.size(), 1u);
    EXPECT_EQ(file.state.ownerChanges[0].cnpj, "12.345.678/0001-95");
    ASSERT_EQ(file.fiscalMemory.size(), 1u);
    EXPECT_EQ(file.fiscalMemory[0].ccf, 1);
    EXPECT_EQ(file.fiscalMemory[0].grandTotal, 1250);
}

// The fiscal memory's records of rate, owner and clock changes, and a Z's
// document counters, are kept by the memory's sections and rows and by the
// state file alike.
TEST(Model, ChangeRecordsAndAReductionsCountersAreKept)
{
    Bench bench;
    // A sale first, so that the records are added to a state with real contents. New entries go to
    // the end of the lists, which is why the checks below look at the last one and compare the
    // sizes.
    bench.saleOf(1234);
    PrinterState& s = bench.state;
    s.taxRates.push_back(TaxRate{true, 500});
    s.rateChanges.push_back(RateRecord{0, 20261220, 90000, TaxRate{true, 500}});
    s.ownerChanges.push_back(OwnerRecord{1, 20261221, 100001, "Mercado Dona Ana", "12.345.678/0001-90", "123.456"});
    s.clockChanges.push_back(ClockRecord{1, 20261221, 100002, 20261222, 80000});
    ZRecord z;
    z.crz = 1;
    z.movementDate = z.date = 20261221;
    z.time = 100000;
    // Four different numbers, so two counters exchanged on the way would be noticed; equal ones
    // would hide it.
    z.ccf = 7, z.gnf = 8, z.grg = 9, z.cdc = 10;
    // Shared by both ways of storing, with `where` telling them apart in a failure. A failed size
    // check leaves only this function, which keeps it from reading an empty list, and the test
    // goes on.
    const auto expectKept = [&](const PrinterState& read, const char* where) {
        ASSERT_EQ(read.rateChanges.size(), s.rateChanges.size()) << where;
        EXPECT_EQ(read.rateChanges.back().date, 20261220) << where;
        EXPECT_EQ(read.rateChanges.back().rate.hundredths, 500) << where;
        EXPECT_TRUE(read.rateChanges.back().rate.iss) << where;
        ASSERT_EQ(read.ownerChanges.size(), s.ownerChanges.size()) << where;
        EXPECT_EQ(read.ownerChanges.back().cnpj, "12.345.678/0001-90") << where;
        ASSERT_EQ(read.clockChanges.size(), 1u) << where;
        EXPECT_EQ(read.clockChanges[0].newTime, 80000) << where;
    };
    expectKept(stateOf(imageOf(s)), "the memory's sections");
    // The same contents pass through the text form, with the Z as the one record of the fiscal
    // memory.
    const StateFileContents file = decodeState(encodeState(StateFileContents{s, {z}, 0, ""}));
    expectKept(file.state, "the state file");
    ZRecord read;
    decodeRecord(encodeRecord(z), read);
    // The first record came through a single row and the second through the whole file; both must
    // bring back the same counters.
    for (const ZRecord& r : {read, file.fiscalMemory.at(0)})
        EXPECT_EQ(std::make_tuple(r.ccf, r.gnf, r.grg, r.cdc), std::make_tuple(7, 8, 9, 10));
}

// A record saved before a field was added reads that field as its default;
// a line no field of this build takes, or a list over its limit, is refused.
TEST(Model, RecordsReadWhatTheyHaveAndRefuseWhatTheyCannotTake)
{
    Item item;
    item.number = 7;
    item.department = 3;
    item.cancelled = true;
    std::string text = encodeRecord(item);
    // Removes everything from the department's name up to the next field used here, imitating a
    // record saved without it. This relies on "department" being written before "cancelled".
    text.erase(text.find("department"), text.find("cancelled") - text.find("department"));
    Item read;
    decodeRecord(text, read);
    EXPECT_EQ(read.number, 7);
    // The default, not the 3 that was set: the value is really absent from the text. The fields
    // before and after the gap are still read correctly.
    EXPECT_EQ(read.department, 0);
    EXPECT_TRUE(read.cancelled);
    // A missing field is forgiven but an unknown one is not, since ignoring it would lose data
    // without a word.
    EXPECT_THROW(decodeRecord(text + "later 1\n", read), RecordError);
    Coupon coupon;
    // One more than the 999 items a coupon may have.
    EXPECT_THROW(decodeRecord("coo 1\nitems 1000\n", coupon), RecordError);
}

// The second argument is the number of decimals, and the result is a whole number in that unit:
// "10,5" with 2 is filled up to 1050, and "7" with 3 becomes 7000.
TEST(Money, ParsesTheDecimalCommaExactly)
{
    EXPECT_EQ(parseDecimal("10,00", 2), 1000);
    EXPECT_EQ(parseDecimal("10,5", 2), 1050);
    EXPECT_EQ(parseDecimal("7", 3), 7000);
    // Digits are needed on both sides of the comma, and a point, a sign or a space is refused.
    // "1,234" has a decimal too many for cents and is refused rather than rounded.
    for (const char* bad : {"", ",5", "1,", "1.5", "-1", " 1", "1,234", "1,2,3", "abc"})
        EXPECT_FALSE(parseDecimal(bad, 2)) << bad;
    // The third argument limits the digits: five are too many for four.
    EXPECT_FALSE(parseDecimal("12345", 0, 4));
    EXPECT_EQ(formatMoney(123456789), "1.234.567,89");
    // The sign has to be written separately from the whole part, which is 0 here and would lose
    // it.
    EXPECT_EQ(formatMoney(-5), "-0,05");
}

TEST(TextLayout, ConvertsWindows1252AndWrapsAtTheColumns)
{
    // The escape \xE3 ends at the "o" because that is no hexadecimal digit. Before a letter from a
    // to f it would swallow the letter, and the literal would have to be split.
    EXPECT_EQ(utf8FromCp1252("Cart\xE3o \x80"), "Cartão €");
    EXPECT_EQ(cp1252FromUtf8("Cartão €"), "Cart\xE3o \x80");
    // The text has 69 characters, too long for one line of 48 and short enough for two.
    const auto lines = wrapped("uma linha de texto bem comprida que passa das quarenta e oito colunas", 48);
    ASSERT_EQ(lines.size(), 2u);
    // Measured in columns and not in bytes, because an accented letter takes two bytes in UTF-8
    // but one column on paper.
    EXPECT_LE(columnsOf(lines[0]), 48u);
    // The pair \r\n is one line break: it gives no empty line between and leaves no \r at the end
    // of "a".
    EXPECT_EQ(wrapped("a\r\nb", 48), (std::vector<std::string>{"a", "b"}));
}

// A line that fits is taken as it is, any other as wrapped() breaks it: a
// caller's control characters never reach the paper, and no line is wider
// than the roll.
TEST(TextLayout, ASheetsLinesAreTheTextAsWrapped)
{
    const std::string accented = std::string(46, 'a') + "çã"; // 48 columns in 50 bytes
    const std::string texts[] = {"",
                                 std::string(48, 'x'),
                                 std::string(49, 'x'),
                                 accented,
                                 accented + "b",
                                 "a\tb",
                                 "a\177b", // DEL
                                 "linha\r",
                                 "a\nb"};
    for (const std::string& text : texts) {
        std::string expected;
        for (const std::string& line : wrapped(text, kPaperColumns))
            expected += line + '\n';
        Sheet viewed, moved;
        viewed.line(std::string_view(text));
        moved.line(std::string(text));
        EXPECT_EQ(viewed.text(), expected) << text;
        EXPECT_EQ(moved.text(), expected) << text;
    }
}

} // namespace
} // namespace ondrixal::test
