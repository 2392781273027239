// Whole flows against the paper roll they print, line for line.
#include "Bench.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace ondrixal::test {
namespace {

// Compares with tests/emulator/golden/<name>.txt; with ONDRIXAL_WRITE_GOLDEN=1
// in the environment it writes the file instead, for a reviewed change of layout.
void expectGolden(const std::string& name, const std::string& actual)
{
    const std::string path = std::string(ONDRIXAL_GOLDEN_DIR) + "/" + name + ".txt";
    // Any value switches to writing, even 0, since only the presence of the variable is tested.
    // Nothing is compared in that mode and the tests pass whatever the layout is.
    if (std::getenv("ONDRIXAL_WRITE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    // Opened in binary mode, as for writing, so line breaks are compared exactly as they are
    // stored.
    std::ifstream in(path, std::ios::binary);
    // A failed ASSERT leaves this function and not the test that called it.
    ASSERT_TRUE(in) << "missing " << path;
    std::ostringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(actual, expected.str()) << "differs from " << path;
}

// Drives a Printer through the Bench without the C functions, so texts are given in UTF-8 and
// amounts as whole numbers. The paper and serial output gather in the bench until a test compares
// or clears them.
class Flow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The rate 01 used by the sales below must exist before anything is sold.
        bench.programRates();
        // A setting of the printer that affects the golden files, so changing it means writing
        // them again.
        bench.run([](Printer& p) { return p.setLinesBetweenCoupons(1); });
    }
    void expectOk(const std::function<Result(Printer&)>& command)
    {
        const Result r = bench.run(command);
        // The printer's reason is shown on failure. The assertion ends this helper only, so the
        // test goes on to its next command.
        ASSERT_TRUE(r.executed()) << r.reason;
    }
    // Leaves a coupon open with two items. Quantities and unit prices are in thousandths: 2,000 x
    // 21,900 is 43,80, while 1,500 x 3,990 is 5,985 and falls between two cents, so the golden
    // files also fix how that is settled.
    void sellRiceAndSoap()
    {
        expectOk([](Printer& p) { return p.openCoupon("123.456.789-09"); });
        expectOk([](Printer& p) { return p.sellItem(itemSale("01", 2000, 21900)); });
        ItemSale soap = itemSale("II", 1500, 3990, 50);
        soap.code = "12";
        soap.description = "Sabao em barra";
        soap.priceDecimals = 2;
        soap.unit = "KG";
        expectOk([&](Printer& p) { return p.sellItem(soap); });
    }
    Bench bench;
};

// The card's 30,00 does not cover the total, so the coupon stays open for the cash. Together the
// 80,00 exceeds it, and the rest is printed as change.
TEST_F(Flow, CouponWithTwoItemsADiscountTwoPaymentsAndChange)
{
    sellRiceAndSoap();
    expectOk([](Printer& p) { return p.startClosing(Adjustment::Discount, AmountKind::Value, 235); });
    expectOk([](Printer& p) { return p.pay("Cartao", 3000); });
    expectOk([](Printer& p) { return p.pay("Dinheiro", 5000); });
    expectOk([](Printer& p) { return p.finishClosing("Obrigado. Volte Sempre."); });
    expectGolden("coupon", bench.paper);
}

// The item goes first and the coupon after it, while still open, so both kinds of cancellation
// appear on one roll.
TEST_F(Flow, CancelledCoupon)
{
    sellRiceAndSoap();
    expectOk([](Printer& p) { return p.cancelLastItem(); });
    expectOk([](Printer& p) { return p.cancelCoupon(); });
    expectGolden("cancelled-coupon", bench.paper);
}

TEST_F(Flow, XReadingAndZReduction)
{
    bench.saleOf(1990);
    // Drops the sale's own coupon from the comparison; its 19,90 still counts in the totals of
    // both documents.
    bench.paper.clear();
    // The X comes before the Z, while the day's totals are still open.
    expectOk([](Printer& p) { return p.readingX(false); });
    expectOk([](Printer& p) { return p.reductionZ(); });
    expectGolden("x-and-z", bench.paper);
}

// Makes three closed days of 10,00, 20,50 and 3,30, then reads them back by dates on paper and by
// reduction numbers through the serial output. The range from 1 to 2 leaves the third day out.
TEST_F(Flow, FiscalMemoryByDatesAndByReductions)
{
    for (const Cents amount : {1000, 2050, 330}) {
        bench.saleOf(amount);
        expectOk([](Printer& p) { return p.reductionZ(); });
        // A day is added after each reduction, so the records have different dates and the next
        // sale falls on a new day.
        bench.clock.at += kDay;
    }
    bench.paper.clear();
    expectOk([](Printer& p) { return p.fiscalMemoryByDate(20261222, 20261231, false); });
    // Set between the two readings, so the simplified form concerns the second alone.
    bench.machine.simplifiedFiscalMemoryReading = true;
    expectOk([](Printer& p) { return p.fiscalMemoryByReduction(1, 2, true); });
    expectGolden("fiscal-memory-printed", bench.paper);
    expectGolden("fiscal-memory-serial", bench.serial);
}

TEST_F(Flow, ManagementReportOverSeveralCalls)
{
    expectOk([](Printer& p) { return p.managementReport("Fechamento do caixa 1\r\nOperador: Ana\r\n"); });
    expectOk([](Printer& p) {
        return p.managementReport("Uma observação longa o bastante para passar da largura do papel");
    });
    expectOk([](Printer& p) { return p.closeManagementReport(); });
    expectGolden("management-report", bench.paper);
}

TEST_F(Flow, ReceiptAndWithdrawalInTheXReading)
{
    // The totaliser is named before the receipt that uses number 3.
    expectOk([](Printer& p) { return p.nameNonFiscalTotaliser(3, "Conta de luz"); });
    expectOk([](Printer& p) { return p.supply(5000, "Dinheiro"); });
    expectOk([](Printer& p) { return p.nonFiscalReceipt(3, "Dinheiro", 8990); });
    expectOk([](Printer& p) { return p.withdrawal(4000); });
    // The reading comes last, to gather what the three movements left: 50,00 supplied, 89,90
    // received and 40,00 withdrawn.
    expectOk([](Printer& p) { return p.readingX(false); });
    expectGolden("receipt-and-withdrawal", bench.paper);
}

TEST_F(Flow, LinkedVoucherAfterACardPayment)
{
    expectOk([](Printer& p) { return p.openCoupon(""); });
    expectOk([](Printer& p) { return p.sellItem(itemSale("01", 1000, 45000)); });
    expectOk([](Printer& p) { return p.startClosing(Adjustment::Discount, AmountKind::Value, 0); });
    expectOk([](Printer& p) { return p.pay("Cartao", 4500); });
    expectOk([](Printer& p) { return p.finishClosing(""); });
    // Only the voucher and the authentication are compared, not the coupon they rest on.
    bench.paper.clear();
    // With neither an amount nor a coupon given, the voucher has to rely on the Cartao payment of
    // the coupon just closed.
    expectOk([](Printer& p) { return p.openLinkedVoucher("Cartao", std::nullopt, std::nullopt); });
    expectOk([](Printer& p) { return p.useLinkedVoucher("Autorização 123456"); });
    expectOk([](Printer& p) { return p.closeLinkedVoucher(); });
    expectOk([](Printer& p) { return p.authenticate(); });
    expectGolden("linked-voucher", bench.paper);
}

// The two amounts are chosen for the wording: 100 cents is exactly 1,00 and takes the singular
// name, while 123456789 cents is 1.234.567,89 and takes the plural, with millions, thousands,
// hundreds and cents to spell out.
TEST_F(Flow, ChequesWithTheAmountInWordsInBothCurrencyNames)
{
    // Cheques are finished at once, so the second can follow the first without moving the clock.
    bench.machine.chequeStepSeconds = 0;
    expectOk([](Printer& p) { return p.setCurrencyName(false, "Real"); });
    expectOk([](Printer& p) { return p.setCurrencyName(true, "Reais"); });
    Cheque cheque;
    cheque.bank = "001";
    cheque.layout = ChequeLayout{30, 3, 5, 12};
    cheque.amount = 100;
    cheque.payee = "Tarvonix Sistemas";
    cheque.city = "Curitiba";
    cheque.message = "Pagamento da fatura 123";
    expectOk([&](Printer& p) { return p.printCheque(cheque); });
    cheque.amount = 123456789;
    // The first cheque was printed without a date of its own; this one gives year, month and day,
    // and drops the message.
    cheque.date = 20270105;
    cheque.message.clear();
    expectOk([&](Printer& p) { return p.printCheque(cheque); });
    expectGolden("cheques", bench.paper);
}

TEST_F(Flow, PassengerTicket)
{
    Journey journey{true,        true, "Curitiba",        "São Paulo", "Curitiba x São Paulo - Leito",
                    "CTB x SPO", "",   "Agência Turismo", 20261225,    233000,
                    "27",        "12"};
    expectOk([&](Printer& p) { return p.openTicket(journey); });
    ItemSale fare = itemSale("II", 1000, 129900);
    fare.code = "1";
    fare.description = "Passagem";
    expectOk([&](Printer& p) { return p.sellItem(fare); });
    expectOk([](Printer& p) { return p.startClosing(Adjustment::Discount, AmountKind::Value, 0); });
    expectOk([](Printer& p) { return p.pay("Dinheiro", 15000); });
    expectOk([](Printer& p) { return p.finishClosing("Boa viagem!"); });
    expectGolden("passenger-ticket", bench.paper);
}

ItemSale tableSale(const char* code, const char* description, const char* rate, Mills quantity, Mills unitPrice)
{
    ItemSale sale = itemSale(rate, quantity, unitPrice);
    sale.code = code;
    sale.description = description;
    return sale;
}

// Table 1 gets two Cokes of 6,00 and a steak of 489,00 less 3,90; table 2 gets two coffees, 9,00.
// Moving one Coke leaves 491,10 on table 1 and makes 15,00 on table 2, which later becomes table
// 5. The order of the commands matters, as a table is used under the number it has at that moment.
TEST_F(Flow, RestaurantTablesRegisteredMovedCheckedAndClosed)
{
    const ItemSale coke = tableSale("1", "Coca", "FF", 1000, 6000);
    ItemSale steak = tableSale("20", "File a parmegiana", "01", 1000, 489000);
    steak.discount = 390;
    expectOk([&](Printer& p) { return p.registerTableSale(1, coke); });
    expectOk([&](Printer& p) { return p.registerTableSale(1, coke); });
    expectOk([&](Printer& p) { return p.registerTableSale(1, steak); });
    expectOk([&](Printer& p) { return p.registerTableSale(2, tableSale("31", "Cafe", "FF", 2000, 4500)); });
    expectOk([&](Printer& p) { return p.moveTableItem(1, 2, coke); });
    expectOk([](Printer& p) { return p.openTablesReport(false, false); });
    // The 1000 is 10,00 per cent, so the check on 491,10 adds 49,11 and comes to 540,21.
    expectOk([](Printer& p) { return p.checkTable(1, Adjustment::Increase, AmountKind::Percent, 1000); });
    expectOk([](Printer& p) { return p.openTableCoupon(1, ""); });
    // Divides the coupon of table 1 between two people without naming amounts. It comes before the
    // coupon of table 5 is opened, as that needs the first one finished.
    expectOk([](Printer& p) { return p.splitAccount(2, {}, ""); });
    expectOk([](Printer& p) { return p.moveTable(2, 5); });
    expectOk([](Printer& p) { return p.tableSalesBySerial(5); });
    expectOk([](Printer& p) { return p.openTableCoupon(5, "123.456.789-09"); });
    expectOk([](Printer& p) { return p.closeInSummary("Cartao", "Obrigado!"); });
    expectOk([](Printer& p) { return p.printMenu(true); });
    expectGolden("restaurant", bench.paper);
    expectGolden("restaurant-serial", bench.serial);
}

// 3 x 12,99 is 38,97, and 2,50 more makes the 41,47 that is paid exactly. The map follows the
// reduction it summarises and is compared from the serial output.
TEST_F(Flow, MapaResumoOfTheDay)
{
    bench.openCoupon();
    bench.sell("01", 3000, 12990);
    bench.sell("II", 1000, 2500);
    bench.closeWith("Dinheiro", 4147);
    expectOk([](Printer& p) { return p.reductionZ(); });
    expectOk([](Printer& p) { return p.summaryMap(); });
    expectGolden("mapa-resumo", bench.serial);
}

} // namespace
} // namespace ondrixal::test
