// A whole shop day through the driver, the printer's memory read back by a
// new hold between its steps: every report that shows the day's books
// balances them, ICMS and ISS each alone, and all tell the same figures.
#include "DriverFixture.h"
#include "emulator/model/Text.h"

#include <numeric>
#include <sstream>

namespace ondrixal::test {
namespace {

using ShopDay = DriverTest;

Cents centsOf(const std::string& number)
{
    std::string plain;
    for (const char c : number)
        if (c != '.')
            plain += c;
    const auto value = parseDecimal(plain, 2, 16);
    EXPECT_TRUE(value) << "no amount in '" << number << "'";
    return value.value_or(0);
}

// The amount that ends the first line of `text` starting with `label`.
Cents amountOf(const std::string& text, const std::string& label)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(label, 0) == 0)
            return centsOf(line.substr(line.find_last_of(' ') + 1));
    ADD_FAILURE() << "no line '" << label << "' in\n" << text;
    return -1;
}

std::vector<Cents> numbersOf(const std::string& answer)
{
    std::vector<Cents> numbers;
    std::istringstream in(answer);
    for (std::string part; std::getline(in, part, ',');)
        numbers.push_back(std::stoll(part));
    return numbers;
}

// The day's sales from gross to net as a reading prints them: the net is
// the gross less both taxes' cancellations and discounts, and what the
// rates' lines add up to. Answers the net.
Cents expectSalesBalance(const std::string& text, const std::string& indent)
{
    const Cents net = amountOf(text, indent + "VENDA LÍQUIDA");
    EXPECT_EQ(amountOf(text, indent + "VENDA BRUTA") - amountOf(text, indent + "CANCELAMENTOS ICMS") -
                  amountOf(text, indent + "CANCELAMENTOS ISS") - amountOf(text, indent + "DESCONTOS ICMS") -
                  amountOf(text, indent + "DESCONTOS ISS"),
              net)
        << text;
    return net;
}

TEST_F(ShopDay, EveryReportBalancesTheBooksOfBothTaxesAcrossReloads)
{
    ASSERT_EQ(Tarvonix_FI_ProgramaAliquota("1800", 0), 1); // 01 ICMS
    ASSERT_EQ(Tarvonix_FI_ProgramaAliquota("0500", 1), 1); // 02 ISS
    const auto step = [&](int32_t code) {
        EXPECT_EQ(code, 1);
        EXPECT_EQ(status(), (Triple{6, 0, 0})) << read("state/Retorno.txt");
    };
    // An ICMS item cancelled, an ISS item's discount, an increase on the subtotal.
    step(Tarvonix_FI_AbreCupom(""));
    step(Tarvonix_FI_VendeItem("1", "Arroz", "01", "I", "1", 2, "10,00", "$", "0,00"));
    step(Tarvonix_FI_VendeItem("2", "Conserto", "02", "I", "1", 2, "20,00", "$", "2,00"));
    step(Tarvonix_FI_VendeItem("3", "Feijao", "FF", "I", "1", 2, "7,00", "$", "0,00"));
    step(Tarvonix_FI_CancelaItemGenerico("1"));
    closeThePrintersMemory();
    step(Tarvonix_FI_IniciaFechamentoCupom("A", "$", "1,00"));
    step(Tarvonix_FI_EfetuaFormaPagamento("Dinheiro", "30,00"));
    step(Tarvonix_FI_TerminaFechamentoCupom(""));
    closeThePrintersMemory();
    // A coupon of both taxes with a discount, cancelled once closed.
    step(Tarvonix_FI_AbreCupom(""));
    step(Tarvonix_FI_VendeItem("1", "Arroz", "01", "I", "1", 2, "5,00", "$", "0,00"));
    step(Tarvonix_FI_VendeItem("2", "Conserto", "02", "I", "1", 2, "5,00", "$", "0,00"));
    step(Tarvonix_FI_IniciaFechamentoCupom("D", "$", "1,00"));
    step(Tarvonix_FI_EfetuaFormaPagamento("Dinheiro", "9,00"));
    step(Tarvonix_FI_TerminaFechamentoCupom(""));
    closeThePrintersMemory();
    step(Tarvonix_FI_CancelaCupom());
    closeThePrintersMemory();
    // A table of both taxes, its check's increase, its account split.
    step(Tarvonix_FIR_RegistraVenda("1", "10", "Prato", "01", "2,000", "15,00", "A", "0,00"));
    step(Tarvonix_FIR_RegistraVenda("1", "20", "Couvert", "02", "1,000", "4,00", "A", "0,00"));
    closeThePrintersMemory();
    step(Tarvonix_FIR_ConferenciaMesa("1", "A", "%", "10,00"));
    step(Tarvonix_FIR_AbreCupomRestaurante("1", ""));
    closeThePrintersMemory();
    step(Tarvonix_FIR_ContaDividida("2", "", ""));
    closeThePrintersMemory();

    char partial[446] = {};
    step(Tarvonix_FI_VerificaTotalizadoresParciais(partial));
    const std::vector<Cents> day = numbersOf(partial);
    ASSERT_EQ(day.size(), 25u) << partial;
    step(Tarvonix_FI_LeituraX());
    const std::string x = read("state/Bobina.txt");
    const size_t rollBeforeZ = x.size();
    closeThePrintersMemory();
    step(Tarvonix_FI_ReducaoZ("", ""));
    const std::string z = read("state/Bobina.txt").substr(rollBeforeZ);
    closeThePrintersMemory();

    // The day's record: each tax's gross less its cancellations and
    // discounts is its rates' totals (ICMS: 01, FF, II, NN; ISS: 02).
    char record[632] = {};
    step(Tarvonix_FI_DadosUltimaReducao(record));
    const std::vector<Cents> r = numbersOf(record);
    ASSERT_EQ(r.size(), 35u) << record;
    const Cents gross = r[7], icmsCancelled = r[8], icmsDiscounts = r[9];
    const Cents issGross = r[31], issCancelled = r[32], issDiscounts = r[33];
    const Cents icmsRates = r[12] + r[28] + r[29] + r[30];
    const Cents issRates = r[13];
    EXPECT_EQ(gross - issGross - icmsCancelled - icmsDiscounts, icmsRates) << record;
    EXPECT_EQ(issGross - issCancelled - issDiscounts, issRates) << record;
    EXPECT_GT(issCancelled, 0) << record;
    EXPECT_GT(issDiscounts, 0) << record;
    EXPECT_GT(r[34], 0) << "the ISS increases " << record;
    // The partial totals before the Z told the same figures.
    EXPECT_EQ((std::vector<Cents>{day[0], day[1], day[16], day[17], day[18], day[19], day[20], day[21], day[22],
                                  day[23], day[24]}),
              (std::vector<Cents>{r[12], r[13], r[28], r[29], r[30], icmsCancelled, icmsDiscounts, r[10], issCancelled,
                                  issDiscounts, r[34]}));

    const Cents net = icmsRates + issRates;
    EXPECT_EQ(expectSalesBalance(x, "  "), net);
    EXPECT_EQ(expectSalesBalance(z, "  "), net);
    for (const std::string& reading : {x, z}) {
        EXPECT_EQ(amountOf(reading, "  VENDA BRUTA"), gross);
        EXPECT_EQ(amountOf(reading, "  CANCELAMENTOS ISS"), issCancelled);
        EXPECT_EQ(amountOf(reading, "  DESCONTOS ISS"), issDiscounts);
    }
    step(Tarvonix_FI_MapaResumo());
    const std::string map = read("state/Retorno.txt");
    EXPECT_EQ(expectSalesBalance(map, ""), net);
    EXPECT_EQ(amountOf(map, "GRANDE TOTAL FINAL") - amountOf(map, "GRANDE TOTAL INICIAL"), gross) << map;
    const size_t rollBeforeReading = read("state/Bobina.txt").size();
    step(Tarvonix_FI_LeituraMemoriaFiscalReducao("0001", "0001"));
    EXPECT_EQ(expectSalesBalance(read("state/Bobina.txt").substr(rollBeforeReading), ""), net);
    char today[7] = {};
    char now[7] = {};
    step(Tarvonix_FI_DataHoraImpressora(today, now));
    step(Tarvonix_FI_LeituraMemoriaFiscalSerialData(today, today));
    EXPECT_EQ(expectSalesBalance(read("state/Retorno.txt"), ""), net);
}

} // namespace
} // namespace ondrixal::test
