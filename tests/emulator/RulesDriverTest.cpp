// The driver's share of the fiscal rules: one rule for every printed text,
// the clock that ReducaoZ sets, and the form of the fiscal memory readings.
#include "DriverFixture.h"

#include <functional>

namespace ondrixal::test {
namespace {

using DriverRules = DriverTest;

// One driver call with the label that names it when an expectation fails. Holding the call as a
// function lets the loop run it and read its outcome before the next one starts.
struct TextCase {
    const char* text;
    std::function<int32_t()> call;
};

// A text of one line with a line break or another control character, or a
// memo with a control character other than its line breaks.
TEST_F(DriverRules, APrintedTextWithAControlCharacterIsRefused)
{
    const TextCase cases[] = {
        {"an item's unit",
         [] {
             return Tarvonix_FI_VendeItemDepartamento("1", "Queijo", "FF", "2,99", "1,000", "0,00", "0,00", "01",
                                                      "\r\n");
         }},
        {"an item's description",
         [] { return Tarvonix_FI_VendeItem("1", "Arroz\r\ntipo 1", "FF", "I", "1", 2, "1,00", "$", "0,00"); }},
        {"an item's code",
         [] { return Tarvonix_FI_VendeItem("1\t2", "Arroz", "FF", "I", "1", 2, "1,00", "$", "0,00"); }},
        {"a longer description", [] { return Tarvonix_FI_AumentaDescricaoItem("linha\ndois"); }},
        {"a boarding place",
         [] {
             return Tarvonix_FI_AbreBilhetePassagem("0", "0", "Curitiba\n", "Sao Paulo", "", "", "", "", "", "", "",
                                                    "");
         }},
        {"a cheque's city",
         [] { return Tarvonix_FI_ImprimeCheque("001", "1,00", "Tarvonix", "Curitiba\r\n", "", ""); }},
        {"a cheque's message",
         [] { return Tarvonix_FI_ImprimeCheque("001", "1,00", "Tarvonix", "Curitiba", "", "a\nb"); }},
        {"a table item's description",
         [] { return Tarvonix_FIR_RegistraVenda("1", "1", "Coca\n", "FF", "1,000", "5,00", "A", "0,00"); }},
        {"a report's text", [] { return Tarvonix_FI_RelatorioGerencial("Caixa\t1"); }},
        {"a voucher's text", [] { return Tarvonix_FI_UsaComprovanteNaoFiscalVinculado("Autorizacao\x1B"); }},
        {"a coupon's message", [] { return Tarvonix_FI_TerminaFechamentoCupom("Obrigado\x07"); }},
        {"a summary closing's message", [] { return Tarvonix_FI_FechaCupomResumido("Dinheiro", "Volte\x0C"); }},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(c.call(), -2) << c.text;
        EXPECT_NE(read("state/Retorno.txt").find("de controle"), std::string::npos) << c.text;
    }
}

TEST_F(DriverRules, AMemoKeepsItsLineBreaks)
{
    ASSERT_EQ(Tarvonix_FI_RelatorioGerencial("Caixa 1\r\nOperador: Ana"), 1);
    ASSERT_EQ(Tarvonix_FI_FechaRelatorioGerencial(), 1);
    // The CR LF given to the driver reaches the roll as a single \n.
    EXPECT_NE(read("state/Bobina.txt").find("Caixa 1\nOperador: Ana\n"), std::string::npos);
}

TEST_F(DriverRules, ReducaoZSetsTheClockOnlyForward)
{
    sellCoupon("10,00");
    char reductions[5] = {};
    EXPECT_EQ(Tarvonix_FI_ReducaoZ("01012020", "100000"), 1);
    // The call returns 1 for the refused reduction as well as for the accepted one below; the
    // status tells them apart, {6, 32, 1} here against {6, 0, 0}.
    EXPECT_EQ(status(), (Triple{6, 32, 1}));
    ASSERT_EQ(Tarvonix_FI_NumeroReducoes(reductions), 1);
    EXPECT_STREQ(reductions, "0000") << "the refused call records no Z";
    EXPECT_EQ(Tarvonix_FI_ReducaoZ("01012099", "080000"), 1);
    EXPECT_EQ(status(), (Triple{6, 0, 0}));
    char date[7] = {};
    char time[7] = {};
    ASSERT_EQ(Tarvonix_FI_DataHoraImpressora(date, time), 1);
    // The date comes back as six digits, so the year 2099 reads as 99.
    EXPECT_STREQ(date, "010199");
    ASSERT_EQ(Tarvonix_FI_NumeroReducoes(reductions), 1);
    EXPECT_STREQ(reductions, "0001");
}

TEST_F(DriverRules, TheIniChoosesTheFiscalMemoryReadingsForm)
{
    sellCoupon("10,00");
    ASSERT_EQ(Tarvonix_FI_ReducaoZ("", ""), 1);
    ASSERT_EQ(Tarvonix_FI_LeituraMemoriaFiscalSerialData("01012020", "31122099"), 1);
    const std::string complete = read("state/Retorno.txt");
    EXPECT_NE(complete.find("CCF: 000001  GNF: 000000  GRG: 000000  CDC: 0000\n"), std::string::npos) << complete;
    EXPECT_NE(complete.find("ALTERAÇÕES DO PROPRIETÁRIO\n"), std::string::npos) << complete;
    // Both readings cover the same memory over the same dates, so the setting accounts for the
    // difference in form: a column heading instead of the counters, and no section of changes.
    writeIni("FiscalMemoryReading=Simplified\n");
    ASSERT_EQ(Tarvonix_FI_LeituraMemoriaFiscalSerialData("01012020", "31122099"), 1);
    const std::string simplified = read("state/Retorno.txt");
    EXPECT_NE(simplified.find("CRZ  COO    MOVIMENTO"), std::string::npos) << simplified;
    EXPECT_EQ(simplified.find("ALTERAÇÕES"), std::string::npos) << simplified;
}

// A refused call changes nothing in the memory: the day stays closed.
TEST_F(DriverRules, ARefusedSupplyOpensNoDay)
{
    EXPECT_EQ(Tarvonix_FI_Suprimento("0,00", "Dinheiro"), 1);
    EXPECT_EQ(status(), (Triple{6, 0, 129}));
    char date[7] = {};
    ASSERT_EQ(Tarvonix_FI_DataMovimento(date), 1);
    EXPECT_STREQ(date, "000000");
}

// The ini's owner changed in the middle of a day: the first call to see it
// says so in Retorno.txt, and the day's documents keep the recorded owner.
TEST_F(DriverRules, AnOwnerChangedMidDayWaitsForTheNextDay)
{
    sellCoupon("10,00");
    write("Ondrixal.ini",
          read("Ondrixal.ini").replace(read("Ondrixal.ini").find("MERCADO EXEMPLO"), 15, "PADARIA NOVA"));
    ASSERT_EQ(Tarvonix_FI_LeituraX(), 1);
    EXPECT_EQ(status(), (Triple{6, 0, 0}));
    EXPECT_NE(read("state/Retorno.txt").find("Motivo: o novo proprietário (PADARIA NOVA LTDA"), std::string::npos)
        << read("state/Retorno.txt");
    ASSERT_EQ(Tarvonix_FI_LeituraX(), 1);
    EXPECT_EQ(read("state/Retorno.txt").find("Motivo:"), std::string::npos);
    EXPECT_EQ(read("state/Bobina.txt").find("PADARIA"), std::string::npos);
}

} // namespace
} // namespace ondrixal::test
