// libOndrixal.so through its C functions: settings, arguments, the emulated
// conditions, the state and answer files.
#include "CaseName.h"
#include "DriverFixture.h"
#include "driver/OndrixalAnswers.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <iterator>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ondrixal::test {
namespace {

using Driver = DriverTest;

// The ini is looked for before anything else is judged: the sale with empty arguments would
// otherwise be refused as -2, and here it gives -4 like the well-formed calls.
TEST_F(Driver, WithoutIniEveryCallGivesMinusFour)
{
    ASSERT_EQ(unlink(path("Ondrixal.ini").c_str()), 0);
    char number[7] = {};
    int32_t ack = 0;
    EXPECT_EQ(Tarvonix_FI_AbreCupom(""), -4);
    EXPECT_EQ(Tarvonix_FI_NumeroCupom(number), -4);
    // These arguments are bad in several ways, so -4 shows that the missing ini outranks the
    // argument check.
    EXPECT_EQ(Tarvonix_FI_VendeItem("", "", "", "", "", 0, "", "", ""), -4);
    EXPECT_EQ(Tarvonix_FI_RetornoImpressora(&ack, &ack, &ack), -4);
    EXPECT_EQ(Tarvonix_FI_Autenticacao(), -4);
    // Without an ini no state directory is known, so the failed calls leave no status file behind.
    EXPECT_FALSE(access(path("state/Status.txt").c_str(), F_OK) == 0);
}

// Three inis differ in their serial number, so the serial answered tells which one was used.
// Removing the one in use uncovers the next: working directory, then the user's configuration
// directory, then the system's.
TEST_F(Driver, IniIsLookedUpInTheWorkingThenTheConfigurationDirectories)
{
    const std::string ini = read("Ondrixal.ini");
    // Keeps the text from [Identity] on and puts a [Paths] section with an absolute StateDir
    // before it, so the copies share one state directory wherever they lie. The 15 is the length
    // of the serial number being replaced; a serial of another length in the default ini would
    // need another count.
    const auto iniWithSerial = [&](const std::string& serial) {
        std::string text = "[Paths]\nStateDir=" + path("state") + "\n" + ini.substr(ini.find("[Identity]"));
        return text.replace(text.find("OX0000000000042"), 15, serial);
    };
    // The first directory of the list does not exist, so finding SYSTEM later also shows that the
    // search goes on past a missing entry.
    setenv("XDG_CONFIG_DIRS", (path("none") + ":" + path("system")).c_str(), 1);
    // Parents stand before their children because mkdir creates a single level.
    for (const char* dir : {"config", "config/ondrixal", "system", "system/ondrixal"})
        mkdir(path(dir).c_str(), 0755);
    write("system/ondrixal/Ondrixal.ini", iniWithSerial("SYSTEM"));
    write("config/ondrixal/Ondrixal.ini", iniWithSerial("USER"));
    // At this point all three inis exist, and the one in the working directory wins.
    EXPECT_EQ(serialNumber(), "OX0000000000042");
    ASSERT_EQ(unlink(path("Ondrixal.ini").c_str()), 0);
    EXPECT_EQ(serialNumber(), "USER");
    ASSERT_EQ(unlink(path("config/ondrixal/Ondrixal.ini").c_str()), 0);
    EXPECT_EQ(serialNumber(), "SYSTEM");
    chmod(path("system/ondrixal/Ondrixal.ini").c_str(), 0444); // read-only is enough
    EXPECT_EQ(Tarvonix_FI_LeituraX(), 1);
}

// The StateDir given here has to win over the one writeIni puts in every ini. The files are then
// expected under data/ondrixal, which the test does not create itself.
TEST_F(Driver, DefaultStateDirectoryIsCreatedUnderXdgDataHome)
{
    writeIni("[Paths]\nStateDir=\n");
    EXPECT_EQ(Tarvonix_FI_LeituraX(), 1);
    EXPECT_NE(read("data/ondrixal/Bobina.txt").find("LEITURA X"), std::string::npos);
    EXPECT_EQ(read("data/ondrixal/Status.txt"), "6,0,0\n");
}

// A refused call and the label that names it when an expectation fails. The call is a plain
// function pointer, so the lambdas in the table can capture nothing.
struct BadCall {
    const char* what;
    int32_t (*call)();
};

TEST_F(Driver, ArgumentsTheDriverRefusesGiveMinusTwo)
{
    ASSERT_EQ(Tarvonix_FI_AbreCupom(""), 1);
    const BadCall calls[] = {
        {"unit value with a dot",
         [] { return Tarvonix_FI_VendeItem("1", "A", "FF", "F", "1,000", 2, "1.00", "$", "0,00"); }},
        {"whole quantity with decimals",
         [] { return Tarvonix_FI_VendeItem("1", "A", "FF", "I", "1,5", 2, "1,00", "$", "0,00"); }},
        {"three decimals for two places",
         [] { return Tarvonix_FI_VendeItem("1", "A", "FF", "F", "1", 2, "1,001", "$", "0,00"); }},
        {"four decimal places", [] { return Tarvonix_FI_VendeItem("1", "A", "FF", "F", "1", 4, "1,00", "$", "0,00"); }},
        {"empty description", [] { return Tarvonix_FI_VendeItem("1", "", "FF", "F", "1", 2, "1,00", "$", "0,00"); }},
        {"code of 14 characters",
         [] { return Tarvonix_FI_VendeItem("12345678901234", "A", "FF", "F", "1", 2, "1,00", "$", "0,00"); }},
        {"discount kind #", [] { return Tarvonix_FI_VendeItem("1", "A", "FF", "F", "1", 2, "1,00", "#", "0,00"); }},
        {"percentage of 100", [] { return Tarvonix_FI_VendeItem("1", "A", "FF", "F", "1", 2, "1,00", "%", "100,00"); }},
        {"department 21",
         [] { return Tarvonix_FI_VendeItemDepartamento("1", "A", "FF", "1,00", "1", "0", "0", "21", "UN"); }},
        {"increase and discount",
         [] { return Tarvonix_FI_VendeItemDepartamento("1", "A", "FF", "1,00", "1", "0,10", "0,10", "01", "UN"); }},
        {"empty increase",
         [] { return Tarvonix_FI_VendeItemDepartamento("1", "A", "FF", "1,00", "1", "", "0", "01", "UN"); }},
        {"item number with letters", [] { return Tarvonix_FI_CancelaItemGenerico("0a1"); }},
        {"closing kind X", [] { return Tarvonix_FI_IniciaFechamentoCupom("X", "$", "0,00"); }},
        {"payment form of 17 characters", [] { return Tarvonix_FI_EfetuaFormaPagamento("12345678901234567", "1,00"); }},
        {"payment amount empty", [] { return Tarvonix_FI_EfetuaFormaPagamento("Dinheiro", ""); }},
        {"unit of three letters", [] { return Tarvonix_FI_UsaUnidadeMedida("KGS"); }},
        {"description of 201 characters",
         [] { return Tarvonix_FI_AumentaDescricaoItem(std::string(201, 'a').c_str()); }},
        {"rate with its comma", [] { return Tarvonix_FI_ProgramaAliquota("18,00", 0); }},
        {"rate kind 2", [] { return Tarvonix_FI_ProgramaAliquota("1800", 2); }},
        {"department index 0", [] { return Tarvonix_FI_NomeiaDepartamento(0, "Bebidas"); }},
        {"department name empty", [] { return Tarvonix_FI_NomeiaDepartamento(1, ""); }},
        {"currency symbol blank", [] { return Tarvonix_FI_AlteraSimboloMoeda(" "); }},
        {"currency plural of 23", [] { return Tarvonix_FI_ProgramaMoedaPlural(std::string(23, 'R').c_str()); }},
        {"date 31/13", [] { return Tarvonix_FI_LeituraMemoriaFiscalData("31132026", "01012027"); }},
        {"date with slashes", [] { return Tarvonix_FI_LeituraMemoriaFiscalData("01/12/26", "311226"); }},
        {"reduction of five digits", [] { return Tarvonix_FI_LeituraMemoriaFiscalReducao("00001", "2"); }},
        {"Z date without its time", [] { return Tarvonix_FI_ReducaoZ("211226", ""); }},
        {"day opened with no amount", [] { return Tarvonix_FI_AberturaDoDia("", ""); }},
        {"ticket choice 2",
         [] {
             return Tarvonix_FI_AbreBilhetePassagem("2", "1", "Curitiba", "Santos", "", "", "", "", "", "", "", "");
         }},
        {"ticket without boarding place",
         [] { return Tarvonix_FI_AbreBilhetePassagem("1", "1", "", "Santos", "", "", "", "", "", "", "", ""); }},
        {"ticket date 31/13",
         [] {
             return Tarvonix_FI_AbreBilhetePassagem("1", "1", "Curitiba", "Santos", "", "", "", "", "31132026", "", "",
                                                    "");
         }},
        {"ticket time 24:00",
         [] {
             return Tarvonix_FI_AbreBilhetePassagem("1", "1", "Curitiba", "Santos", "", "", "", "", "", "240000", "",
                                                    "");
         }},
        {"table 0", [] { return Tarvonix_FIR_RegistraVenda("0", "1", "Coca", "FF", "1,000", "1,00", "A", "0,00"); }},
        {"table of 5 digits",
         [] { return Tarvonix_FIR_RegistraVenda("00001", "1", "Coca", "FF", "1,000", "1,00", "A", "0,00"); }},
        {"table quantity zero",
         [] { return Tarvonix_FIR_RegistraVenda("1", "1", "Coca", "FF", "0,000", "1,00", "A", "0,00"); }},
        {"table description of 18",
         [] { return Tarvonix_FIR_CancelaVenda("1", "1", "Coca-Cola gelada 2", "FF", "1", "1,00", "A", "0,00"); }},
        {"table increase kind X",
         [] { return Tarvonix_FIR_RegistraVenda("1", "1", "Coca", "FF", "1,000", "1,00", "X", "0,00"); }},
        {"item moved to table 0",
         [] { return Tarvonix_FIR_TransferenciaItem("1", "1", "Coca", "FF", "1,000", "1,00", "A", "0,00", "0"); }},
        {"table moved to an empty number", [] { return Tarvonix_FIR_TransferenciaMesa("1", ""); }},
        {"check by percentage of 100", [] { return Tarvonix_FIR_ConferenciaMesa("1", "D", "%", "100,00"); }},
        {"split among 3 with 2 amounts", [] { return Tarvonix_FIR_ContaDividida("3", "1,00;2,00", ""); }},
        {"split among 0", [] { return Tarvonix_FIR_ContaDividida("0", "", ""); }},
        {"split amounts ending in ;", [] { return Tarvonix_FIR_ContaDividida("1", "1,00;", ""); }},
        {"restaurant CPF with letters", [] { return Tarvonix_FIR_AbreCupomRestaurante("1", "abc"); }},
        {"open tables report kind 2", [] { return Tarvonix_FIR_RelatorioMesasAbertas(2); }},
        {"summary closing without a form", [] { return Tarvonix_FI_FechaCupomResumido("", ""); }},
        {"report text of 619 characters", [] { return Tarvonix_FI_RelatorioGerencial(std::string(619, 'a').c_str()); }},
        {"receipt totaliser 31", [] { return Tarvonix_FI_RecebimentoNaoFiscal("31", "Dinheiro", "1,00"); }},
        {"receipt with no payment form", [] { return Tarvonix_FI_RecebimentoNaoFiscal("01", "", "1,00"); }},
        {"voucher amount with a dot",
         [] { return Tarvonix_FI_AbreComprovanteNaoFiscalVinculado("Cartao", "1.00", ""); }},
        {"voucher coupon of 7 digits",
         [] { return Tarvonix_FI_AbreComprovanteNaoFiscalVinculado("Cartao", "", "1234567"); }},
        {"withdrawal of nothing", [] { return Tarvonix_FI_Sangria(""); }},
        {"supply in a form of 17 characters", [] { return Tarvonix_FI_Suprimento("1,00", "12345678901234567"); }},
    };
    for (const BadCall& c : calls) {
        EXPECT_EQ(c.call(), -2) << c.what;
        EXPECT_NE(read("state/Retorno.txt").find("Retorno: -2"), std::string::npos) << c.what;
    }
    EXPECT_EQ(couponNumber(), "000001");
}

// -3 is for a rate that is well written but not programmed, while -2 is for one that is badly
// written. 1800 was programmed and 2500 was not, so the same sale passes with the first and fails
// with the second.
TEST_F(Driver, RateTheDriverCannotFindGivesMinusThree)
{
    ASSERT_EQ(Tarvonix_FI_ProgramaAliquota("1800", 0), 1);
    ASSERT_EQ(Tarvonix_FI_AbreCupom(""), 1);
    // The refusal leaves the coupon open, which the two sales after it depend on.
    EXPECT_EQ(Tarvonix_FI_VendeItem("1", "A", "2500", "I", "1", 2, "1,00", "$", "0,00"), -3);
    EXPECT_EQ(Tarvonix_FI_VendeItem("1", "A", "1800", "I", "1", 2, "1,00", "$", "0,00"), 1);
    // The rate code is accepted in lower case too.
    EXPECT_EQ(Tarvonix_FI_VendeItem("1", "A", "ff", "I", "1", 2, "1,00", "$", "0,00"), 1);
}

struct ConditionCase {
    const char* conditions;
    int32_t printingCode; // of a printing command (an X reading)
    Triple printing;
    Triple query; // the status after a query (the coupon number)
    bool printed;
};

void PrintTo(const ConditionCase& c, std::ostream* out)
{
    *out << c.conditions;
}

class Condition : public DriverTest, public ::testing::WithParamInterface<ConditionCase> { };

// Runs a printing command and then a query under the condition, and lifts it before reading the
// document counter. A return of 1 does not mean that the command was carried out: with Paper=out
// the X reading returns 1, and the refusal shows in the status and in the counter that stays at
// 000000.
TEST_P(Condition, ShowsAsThePrinterWould)
{
    const ConditionCase& c = GetParam();
    writeIni(std::string("[Conditions]\n") + c.conditions + "\n");
    EXPECT_EQ(Tarvonix_FI_LeituraX(), c.printingCode);
    // Under the other codes in the table there is no status to compare; Power=off gives -6.
    if (c.printingCode == 1 || c.printingCode == 0) {
        EXPECT_EQ(status(), c.printing);
    }
    char number[7] = {};
    const int32_t queried = Tarvonix_FI_NumeroCupom(number);
    // A row whose query does not return 1 has its query status ignored, so a value put there
    // proves nothing.
    if (queried == 1) {
        EXPECT_EQ(status(), c.query);
    }
    // Back to the default ini, since a condition still in force could spoil the answer about the
    // counter.
    writeIni();
    EXPECT_EQ(couponNumber(), c.printed ? "000001" : "000000");
}

// Where the printer acknowledges with 6, the low bit of st2 marks a command it did not carry out.
// With MechanismError the X reading gives 6,16,1 but the query 6,16,0, as a query needs no
// printing; CmosError gives 33, which is 32 + 1, and then 32. NoisyLine spoils the query as well,
// so both end in 1. Busy answers 21 in place of 6 and prints nothing, with st2 at 0.
const ConditionCase kConditions[] = {
    {"Power=off", -6, {}, {}, false},
    {"ReplyLost=yes", 0, {6, 0, 0}, {6, 0, 0}, true},
    {"Busy=yes", 1, {21, 0, 0}, {21, 0, 0}, false},
    {"NoisyLine=yes", 1, {6, 8, 1}, {6, 8, 1}, false},
    {"MechanismError=yes", 1, {6, 16, 1}, {6, 16, 0}, false},
    {"CmosError=yes", 1, {6, 0, 33}, {6, 0, 32}, false},
    {"Paper=low", 1, {6, 64, 0}, {6, 64, 0}, true},
    {"Paper=out", 1, {6, 128, 1}, {6, 128, 0}, false},
};

INSTANTIATE_TEST_SUITE_P(Emulated, Condition, ::testing::ValuesIn(kConditions), ByCase());

// -5 covers both a state directory that is missing and one that another holder has locked. The
// missing one is not created when the ini names it.
TEST_F(Driver, PortErrorsWhenTheStateDirectoryIsMissingOrLocked)
{
    // OutputDir sends the answer files to the working directory, so the reason can still be read
    // although the state directory does not exist.
    writeIni("[Paths]\nStateDir=nowhere\nOutputDir=.\n");
    EXPECT_EQ(Tarvonix_FI_LeituraX(), -5);
    EXPECT_NE(read("Retorno.txt").find("não existe"), std::string::npos);
    writeIni("[Paths]\nStateDir=nowhere\n"); // the answer files would live there too
    EXPECT_EQ(Tarvonix_FI_LeituraX(), -5);
    writeIni();
    // O_CREAT is needed because no earlier call got as far as the state directory, so the lock
    // file may not exist yet.
    const int fd = open(path("state/estado.lock").c_str(), O_RDWR | O_CREAT, 0644);
    // flock belongs to the open file and not to the process, so this descriptor shuts out the
    // library although both run in the same process. The call waits without a limit, so it must
    // come before any call that could leave the library holding the lock.
    ASSERT_EQ(flock(fd, LOCK_EX), 0);
    EXPECT_EQ(Tarvonix_FI_LeituraX(), -5);
    // Closing the descriptor releases the lock, and the same call then succeeds without any other
    // change.
    close(fd);
    EXPECT_EQ(Tarvonix_FI_LeituraX(), 1);
}

// The answer files have to be usable before the command is carried out. If it ran first, the X
// readings would have taken document numbers and the counter would not be 000000.
TEST_F(Driver, AnswerFilesThatCannotBeWrittenGiveMinusEightAndNothingIsDone)
{
    write("afile", "");
    writeIni("[Paths]\nOutputDir=afile\n"); // a file where a directory should be
    EXPECT_EQ(Tarvonix_FI_LeituraX(), -8);
    writeIni("[Paths]\nOutputDir=missing\n");
    EXPECT_EQ(Tarvonix_FI_LeituraX(), -8);
    // The default ini makes the answer files writable again, so that the counter can be asked for.
    writeIni();
    EXPECT_EQ(couponNumber(), "000000");
}

// The paper roll is part of the printer, unlike the answer files. Its failure therefore gives no
// error code of the driver: the call returns 1 with the same 6,16,1 that MechanismError gives, and
// no document number is used up.
TEST_F(Driver, APaperRollThatCannotBeWrittenIsAPrinterError)
{
    writeIni("[Paths]\nPaperRoll=missing/Bobina.txt\n");
    EXPECT_EQ(Tarvonix_FI_LeituraX(), 1);
    EXPECT_EQ(status(), (Triple{6, 16, 1}));
    // The query runs under the same broken setting and still answers, since it writes nothing on
    // the roll.
    EXPECT_EQ(couponNumber(), "000000");
}

TEST_F(Driver, ALostReplyIsRecordedAsTheDriverSawIt)
{
    writeIni("[Conditions]\nReplyLost=yes\n");
    EXPECT_EQ(Tarvonix_FI_LeituraX(), 0);
    EXPECT_EQ(read("state/Status.txt"), "0,0,0\n");
    EXPECT_NE(read("state/Retorno.txt").find("Retorno: 0\nMotivo: a resposta da impressora se perdeu"),
              std::string::npos);
    EXPECT_NE(read("state/Bobina.txt").find("LEITURA X"), std::string::npos);
}

TEST_F(Driver, StatusAndReplyFilesDescribeTheLastCall)
{
    EXPECT_EQ(couponNumber(), "000000");
    EXPECT_EQ(read("state/Status.txt"), "6,0,0\n");
    EXPECT_EQ(read("state/Retorno.txt"),
              "Funcao: Tarvonix_FI_NumeroCupom\nRetorno: 1\nStatus: 6,0,0\nResposta:\n000000\n");
    EXPECT_EQ(Tarvonix_FI_CancelaCupom(), 1);
    EXPECT_EQ(status(), (Triple{6, 0, 5}));
    EXPECT_EQ(read("state/Status.txt"), "6,0,5\n");
    EXPECT_NE(read("state/Retorno.txt").find("Motivo: "), std::string::npos);
    EXPECT_EQ(Tarvonix_FI_LeituraXSerial(), 1);
    EXPECT_NE(read("state/Retorno.txt").find("Resposta:\nLEITURA X\n"), std::string::npos);
    EXPECT_EQ(read("state/Bobina.txt"), ""); // the serial reading prints nothing
}

// Byte E3 is ã in Windows-1252. The same text must come out as UTF-8 on the roll and as the single
// byte again in the buffers handed back to the program. The sums are 2 x 1,50 = 3,00, increased by
// 10% to 3,30 and paid exactly.
TEST_F(Driver, TextsCrossInWindows1252AndThePaperRollIsUtf8)
{
    ASSERT_EQ(Tarvonix_FI_AbreCupom(""), 1);
    // The escape ends at the o because that is no hexadecimal digit. A letter from a to f right
    // after it would be taken into the escape.
    ASSERT_EQ(Tarvonix_FI_VendeItem("1", "Sab\xE3o", "NN", "I", "2", 2, "1,50", "$", "0,00"), 1);
    ASSERT_EQ(Tarvonix_FI_IniciaFechamentoCupom("A", "%", "10,00"), 1);
    ASSERT_EQ(Tarvonix_FI_EfetuaFormaPagamento("Cart\xE3o", "3,30"), 1);
    ASSERT_EQ(Tarvonix_FI_TerminaFechamentoCupom("Volte\r\nsempre\r\n"), 1);
    EXPECT_NE(read("state/Bobina.txt").find("001 1 Sabão\n"), std::string::npos);
    // The roll gets plain line feeds in place of the CR LF pairs, and the last break leaves no
    // blank line before the rule.
    EXPECT_NE(read("state/Bobina.txt").find("Volte\nsempre\n-----"), std::string::npos);
    char forms[3016] = {};
    ASSERT_EQ(Tarvonix_FI_VerificaFormasPagamento(forms), 1);
    // The name is padded with blanks to 16 characters and followed by the amount in cents as 14
    // digits, so 3,30 reads 00000000000330. The match fails if the ã comes back as the two bytes
    // of UTF-8.
    EXPECT_NE(std::string(forms).find("Cart\xE3o          00000000000330"), std::string::npos);
    char subtotal[15] = {};
    ASSERT_EQ(Tarvonix_FI_SubTotal(subtotal), 1);
    // With the coupon closed there is nothing left to add up, and the answer is zeros over the
    // full 14 digits.
    EXPECT_STREQ(subtotal, "00000000000000");
}

// Follows one sale through the queries, before and after the day is closed. Rates come back in the
// order they were programmed, and amounts are digits in cents without a separator.
TEST_F(Driver, QueriesAnswerFromTheState)
{
    ASSERT_EQ(Tarvonix_FI_ProgramaAliquota("1800", 0), 1);
    ASSERT_EQ(Tarvonix_FI_ProgramaAliquota("0500", 1), 1);
    sellCoupon("12,34");
    char text[632] = {};
    EXPECT_EQ(Tarvonix_FI_RetornoAliquotas(text), 1);
    EXPECT_STREQ(text, "1800,0500");
    EXPECT_EQ(Tarvonix_FI_VerificaIndiceAliquotasIss(text), 1);
    // The second rate was programmed with kind 1, so its position is the answer. The buffer still
    // held the longer 1800,0500, and the comparison passes because the call ends its text with a
    // null character.
    EXPECT_STREQ(text, "02");
    char serial[16] = {};
    EXPECT_EQ(Tarvonix_FI_NumeroSerie(serial), 1);
    EXPECT_STREQ(serial, "OX0000000000042");
    char total[19] = {};
    EXPECT_EQ(Tarvonix_FI_GrandeTotal(total), 1);
    // 12,34 is 1234 cents, filled with zeros to 18 digits.
    EXPECT_STREQ(total, "000000000000001234");
    char date[7] = {}, time[7] = {};
    EXPECT_EQ(Tarvonix_FI_DataHoraImpressora(date, time), 1);
    // Date and time come from a running clock, so the test settles for their length.
    EXPECT_EQ(std::string(date).size(), 6u);
    EXPECT_EQ(std::string(time).size(), 6u);
    int32_t flags = -1;
    EXPECT_EQ(Tarvonix_FI_FlagsFiscais(&flags), 1);
    EXPECT_EQ(flags, 32); // the last coupon may still be cancelled
    ASSERT_EQ(Tarvonix_FI_FechamentoDoDia(), 1);
    EXPECT_EQ(Tarvonix_FI_DadosUltimaReducao(text), 1);
    // The first reduction, printed as document 000002 right after the coupon.
    EXPECT_EQ(std::string(text).substr(0, 12), "0001,000002,");
    EXPECT_EQ(Tarvonix_FI_FlagsFiscais(&flags), 1);
    // Closing the day takes away the 32 that allowed the coupon to be cancelled.
    EXPECT_EQ(flags, 8);
}

// Every query's answer, one a line.
std::string everyAnswer()
{
    std::string all;
    char text[3016];
    const auto add = [&](int32_t code) { all += std::to_string(code) + " " + text + "\n"; };
    int32_t (*const textQueries[])(char*) = {Tarvonix_FI_RetornoAliquotas,
                                             Tarvonix_FI_VerificaAliquotasIss,
                                             Tarvonix_FI_Cancelamentos,
                                             Tarvonix_FI_DadosUltimaReducao,
                                             Tarvonix_FI_DataMovimento,
                                             Tarvonix_FI_VerificaDepartamentos,
                                             Tarvonix_FI_Descontos,
                                             Tarvonix_FI_VerificaFormasPagamento,
                                             Tarvonix_FI_GrandeTotal,
                                             Tarvonix_FI_NumeroCuponsCancelados,
                                             Tarvonix_FI_NumeroReducoes,
                                             Tarvonix_FI_NumeroSerie,
                                             Tarvonix_FI_NumeroCupom,
                                             Tarvonix_FI_UltimoItemVendido,
                                             Tarvonix_FI_VerificaRecebimentoNaoFiscal,
                                             Tarvonix_FI_SubTotal,
                                             Tarvonix_FI_VerificaTotalizadoresParciais,
                                             Tarvonix_FI_VerificaIndiceAliquotasIss};
    for (const auto query : textQueries) {
        std::fill(std::begin(text), std::end(text), '\0');
        add(query(text));
    }
    int32_t flags = 0;
    all += std::to_string(Tarvonix_FI_FlagsFiscais(&flags)) + " " + std::to_string(flags) + "\n";
    return all;
}

// A function's places for its text answers, the n-th for its n-th answer.
int32_t answerInto(int32_t (*query)(char*), const std::vector<char*>& places)
{
    return query(places[0]);
}
int32_t answerInto(int32_t (*query)(char*, char*), const std::vector<char*>& places)
{
    return query(places[0], places[1]);
}

struct TextAnswer {
    const char* function;
    size_t size;
    int32_t (*call)(const std::vector<char*>&);
};

#define TEXT_ANSWER(function, parameter, size)                                                                         \
    TextAnswer{#function, size, [](const std::vector<char*>& places) { return answerInto(&::function, places); }},
const TextAnswer kTextAnswers[] = {ONDRIXAL_TEXT_ANSWERS(TEXT_ANSWER)};
#undef TEXT_ANSWER

// Every text answer in a place of the size OndrixalAnswers.h gives it, with
// guard bytes after it: the driver writes a terminated text inside the place,
// never past it, and never an empty one.
TEST_F(Driver, EveryTextAnswerFillsOnlyThePlaceItsTableGives)
{
    ASSERT_EQ(Tarvonix_FI_ProgramaAliquota("1800", 0), 1);
    ASSERT_EQ(Tarvonix_FI_ProgramaAliquota("0500", 1), 1);
    ASSERT_EQ(Tarvonix_FI_NomeiaDepartamento(3, "Bebidas"), 1);
    sellCoupon("12,34");
    constexpr char kGuard = '\x7f';
    constexpr size_t kGuardBytes = 16;
    for (size_t first = 0; first < std::size(kTextAnswers);) {
        const char* const function = kTextAnswers[first].function;
        size_t end = first;
        std::vector<std::string> places;
        std::vector<char*> addresses;
        for (; end < std::size(kTextAnswers) && kTextAnswers[end].function == std::string(function); ++end)
            places.push_back(std::string(kTextAnswers[end].size, '\0') + std::string(kGuardBytes, kGuard));
        for (std::string& place : places)
            addresses.push_back(place.data());
        SCOPED_TRACE(function);
        EXPECT_EQ(kTextAnswers[first].call(addresses), 1);
        for (size_t i = 0; i < places.size(); ++i) {
            const size_t size = kTextAnswers[first + i].size;
            EXPECT_EQ(places[i].substr(size), std::string(kGuardBytes, kGuard));
            EXPECT_GT(places[i].find('\0'), 0u);
            EXPECT_LT(places[i].find('\0'), size);
        }
        first = end;
    }
}

// Builds up varied state, with a rate, a department name, a closed day and a coupon still open,
// then points the ini at a copy of the directory. Equal answers mean that nothing about the
// printer is kept elsewhere, neither in the ini nor in the library's memory.
TEST_F(Driver, TheStateDirectoryAloneHoldsThePrinter)
{
    ASSERT_EQ(Tarvonix_FI_ProgramaAliquota("1800", 0), 1);
    ASSERT_EQ(Tarvonix_FI_NomeiaDepartamento(3, "Bebidas"), 1);
    sellCoupon("12,34");
    ASSERT_EQ(Tarvonix_FI_ReducaoZ("", ""), 1);
    // A day later, so the new coupon comes after the day that the reduction closed.
    writeIni("[Printer]\nClockOffsetDays=1\n");
    ASSERT_EQ(Tarvonix_FI_AbreCupom("111.222.333-96"), 1);
    // 2 x 4,50 less 0,50 is 8,50, which the last check looks for as 850 cents under Bebidas.
    ASSERT_EQ(Tarvonix_FI_VendeItemDepartamento("2", "Suco", "01", "4,500", "2", "0", "0,50", "03", "LT"), 1);
    const std::string answers = everyAnswer();
    // The directory is copied whole while the library may still hold it. Until the library closes
    // its hold, memoria.db alone need not contain the last commits.
    ASSERT_EQ(std::system(("cp -r '" + path("state") + "' '" + path("copy") + "'").c_str()), 0);
    // The clock offset is repeated, so the state directory is the one setting that differs between
    // the two rounds of answers.
    writeIni("[Paths]\nStateDir=copy\n[Printer]\nClockOffsetDays=1\n");
    EXPECT_EQ(everyAnswer(), answers);
    EXPECT_NE(answers.find("Bebidas             00000000000850"), std::string::npos);
}

// A day with sales has to be closed before the next one can begin. Moving the clock past midnight
// makes the printer refuse the coupon until the reduction is done, and the same call then passes
// with the clock left where it is.
TEST_F(Driver, ClockOffsetMovesToTheNextDay)
{
    sellCoupon("1,00");
    writeIni("[Printer]\nClockOffsetDays=1\n");
    // The return value is 1 for the refused opening and for the accepted one; the status tells
    // them apart.
    EXPECT_EQ(Tarvonix_FI_AbreCupom(""), 1);
    EXPECT_EQ(status(), (Triple{6, 0, 1})); // yesterday's Z is due
    EXPECT_EQ(Tarvonix_FI_ReducaoZ("", ""), 1);
    EXPECT_EQ(Tarvonix_FI_AbreCupom(""), 1);
    EXPECT_EQ(status(), (Triple{6, 0, 0}));
}

TEST_F(Driver, OwnerWithoutTaxNumbersCannotIssueCoupons)
{
    writeIni();
    std::string ini = read("Ondrixal.ini");
    // The count of 23 takes in the key and its value. It depends on how the default ini writes the
    // number, so a change of format there must be followed here.
    ini.replace(ini.find("CNPJ="), 23, "CNPJ=");
    write("Ondrixal.ini", ini);
    EXPECT_EQ(Tarvonix_FI_AbreCupom(""), 1);
    // The refusal comes from the printer, as a status of 2 + 1 with return value 1, and not as an
    // error code of the driver.
    EXPECT_EQ(status(), (Triple{6, 0, 3}));
}

// The drawer stays open from one call to the next, and nothing in the test closes it. The setting
// overrides what the printer remembers, which is why the last answer goes back to 0.
TEST_F(Driver, DrawerOpensAndASettingCanCloseIt)
{
    int16_t drawer = -1;
    EXPECT_EQ(Tarvonix_FI_VerificaEstadoGaveta(&drawer), 1);
    EXPECT_EQ(drawer, 0);
    EXPECT_EQ(Tarvonix_FI_AcionaGaveta(), 1);
    EXPECT_EQ(Tarvonix_FI_VerificaEstadoGaveta(&drawer), 1);
    EXPECT_EQ(drawer, 1);
    writeIni("[Conditions]\nDrawer=closed\n");
    EXPECT_EQ(Tarvonix_FI_VerificaEstadoGaveta(&drawer), 1);
    EXPECT_EQ(drawer, 0);
}

TEST_F(Driver, ChequeNeedsItsBanksLayoutAndTakesTheStoredCityAndPayee)
{
    writeIni("[Printer]\nChequeStepSeconds=0\n[Banks]\n001=30,3,5,12\n237=1,2,3\n");
    EXPECT_EQ(Tarvonix_FI_ImprimeCheque("341", "150,00", "Tarvonix", "Curitiba", "", ""), -7);
    EXPECT_EQ(Tarvonix_FI_ImprimeCheque("237", "150,00", "Tarvonix", "Curitiba", "", ""), -7); // not a whole layout
    EXPECT_NE(read("state/Retorno.txt").find("Retorno: -7"), std::string::npos);
    EXPECT_EQ(Tarvonix_FI_ImprimeCheque("001", "150.00", "Tarvonix", "Curitiba", "", ""), -2);
    EXPECT_EQ(Tarvonix_FI_IncluiCidadeFavorecido("S\xE3o Paulo", "Padaria Central"), 1);
    EXPECT_EQ(Tarvonix_FI_ImprimeCheque("001", "150,00", "", "", "25122026", ""), 1);
    EXPECT_EQ(status(), (Triple{6, 0, 0}));
    const std::string roll = read("state/Bobina.txt");
    EXPECT_NE(roll.find("|    Padaria Central "), std::string::npos);
    EXPECT_NE(roll.find("|           São Paulo, 25 de dezembro de 2026 "), std::string::npos);
    int16_t cheque = 0;
    EXPECT_EQ(Tarvonix_FI_VerificaStatusCheque(&cheque), 1);
    EXPECT_EQ(cheque, 1);
    EXPECT_EQ(Tarvonix_FI_CancelaImpressaoCheque(), 1);
    EXPECT_EQ(status(), (Triple{6, 0, 5})); // nothing left to cancel
    EXPECT_EQ(couponNumber(), "000000"); // a cheque is no fiscal document
}

// The state of a cheque is a matter of elapsed time, and the clock offset stands in for waiting.
// With steps of 30 seconds, 65 seconds is past two of them (60) and short of the third (90), which
// leaves about 25 seconds of real running time before the expected state could change.
TEST_F(Driver, ChequeStatusFollowsThePrintingUntilCancelled)
{
    writeIni("[Printer]\nChequeStepSeconds=30\n[Banks]\n001=30,3,5,12\n");
    ASSERT_EQ(Tarvonix_FI_ImprimeCheque("001", "1,00", "Tarvonix", "Curitiba", "", ""), 1);
    int16_t cheque = 0;
    EXPECT_EQ(Tarvonix_FI_VerificaStatusCheque(&cheque), 1);
    EXPECT_EQ(cheque, 4); // waiting to be positioned
    // writeIni replaces the whole file, so the step and the bank's layout must be given again
    // beside the offset.
    writeIni("[Printer]\nChequeStepSeconds=30\nClockOffsetSeconds=65\n[Banks]\n001=30,3,5,12\n");
    EXPECT_EQ(Tarvonix_FI_VerificaStatusCheque(&cheque), 1);
    EXPECT_EQ(cheque, 2); // printing
    // A cheque that is being printed can still be cancelled, so this gives a clean status where
    // cancelling a finished one is refused.
    EXPECT_EQ(Tarvonix_FI_CancelaImpressaoCheque(), 1);
    EXPECT_EQ(status(), (Triple{6, 0, 0}));
    EXPECT_EQ(Tarvonix_FI_VerificaStatusCheque(&cheque), 1);
    EXPECT_EQ(cheque, 1);
    // Nothing of a cheque cancelled while printing is found on the roll.
    EXPECT_EQ(read("state/Bobina.txt"), "");
}

// Both values are written as lines of the ini, so a line break inside one would become a setting
// of its own, such as Power=off. Control characters are refused in either argument, and the file
// must then be the same as before, byte for byte.
TEST_F(Driver, CityAndPayeeAreStoredInTheIniWithoutAddingLinesToIt)
{
    writeIni("[Cheque]\nCity=Curitiba\n; a comment kept\n[Conditions]\nPaper=ok\n");
    const std::string before = read("Ondrixal.ini");
    for (const char* attack : {"Curitiba\n[Conditions]\nPower=off", "Curitiba\r", "a\x01"}) {
        EXPECT_EQ(Tarvonix_FI_IncluiCidadeFavorecido(attack, "Tarvonix"), -2) << attack;
        EXPECT_EQ(Tarvonix_FI_IncluiCidadeFavorecido("Curitiba", attack), -2) << attack;
    }
    EXPECT_EQ(read("Ondrixal.ini"), before);
    EXPECT_EQ(Tarvonix_FI_IncluiCidadeFavorecido("Londrina", "Tarvonix"), 1);
    std::string expected = before;
    const std::string section = "City=Curitiba\n; a comment kept\n";
    // City is replaced where it stands. Payee is new, so it goes to the end of its section, after
    // the comment and before [Conditions].
    expected.replace(expected.find(section), section.size(), "City=Londrina\n; a comment kept\nPayee=Tarvonix\n");
    EXPECT_EQ(read("Ondrixal.ini"), expected);
    writeIni("[Conditions]\nPower=off\n"); // the ini is the driver's: no printer needed
    EXPECT_EQ(Tarvonix_FI_IncluiCidadeFavorecido("Maring\xE1", ""), 1);
    // A missing [Cheque] section is added. The argument comes in as Windows-1252 and the ini is
    // written in UTF-8, so E1 becomes the bytes C3 A1.
    EXPECT_NE(read("Ondrixal.ini").find("[Cheque]\nCity=Maring\xC3\xA1\nPayee=\n"), std::string::npos);
}

// One step of the dialog sequence and its label; as with BadCall, the lambdas must capture
// nothing.
struct Press {
    const char* what;
    int32_t (*call)();
};

// The program's dialogs with the values they open with, one after another
// as an operator would press them: every one is executed with a clean status.
TEST_F(Driver, TheDialogsDefaultValuesAreExecuted)
{
    writeIni("[Printer]\nChequeStepSeconds=0\n[Banks]\n001=36,1,5,20\n");
    const Press presses[] = {
        {"totaliser named", [] { return Tarvonix_FI_NomeiaTotalizadorNaoSujeitoIcms(1, "Conta de luz"); }},
        {"supply", [] { return Tarvonix_FI_Suprimento("100,00", "Dinheiro"); }},
        {"receipt", [] { return Tarvonix_FI_RecebimentoNaoFiscal("01", "Dinheiro", "50,00"); }},
        {"withdrawal", [] { return Tarvonix_FI_Sangria("100,00"); }},
        {"management report", [] { return Tarvonix_FI_RelatorioGerencial("Texto a ser impresso no relat\xF3rio"); }},
        {"management report closed", [] { return Tarvonix_FI_FechaRelatorioGerencial(); }},
        {"coupon", [] { return Tarvonix_FI_AbreCupom(""); }},
        {"item", [] { return Tarvonix_FI_VendeItem("1", "Coca", "FF", "I", "1", 2, "1,00", "$", "0,00"); }},
        {"closing", [] { return Tarvonix_FI_IniciaFechamentoCupom("D", "$", "0,00"); }},
        {"card payment", [] { return Tarvonix_FI_EfetuaFormaPagamento("Cartao", "1,00"); }},
        {"coupon closed", [] { return Tarvonix_FI_TerminaFechamentoCupom("Obrigado"); }},
        {"voucher", [] { return Tarvonix_FI_AbreComprovanteNaoFiscalVinculado("Cartao", "", ""); }},
        {"voucher text",
         [] {
             return Tarvonix_FI_UsaComprovanteNaoFiscalVinculado("Texto Texto  Texto Texto Texto Texto Texto Texto ");
         }},
        {"voucher closed", [] { return Tarvonix_FI_FechaComprovanteNaoFiscalVinculado(); }},
        {"authentication", [] { return Tarvonix_FI_Autenticacao(); }},
        {"city and payee", [] { return Tarvonix_FI_IncluiCidadeFavorecido("", ""); }},
        {"cheque", [] { return Tarvonix_FI_ImprimeCheque("001", "150,00", "Tarvonix", "Curitiba", "", ""); }},
        {"ticket",
         [] {
             return Tarvonix_FI_AbreBilhetePassagem("1", "1", "Curitiba", "S\xE3o Paulo",
                                                    "Curitiba x S\xE3o Paulo - Leito", "CTB x SPO", "",
                                                    "Ag\xEAncia Turismo", "", "", "27", "12");
         }},
        {"fare", [] { return Tarvonix_FI_VendeItem("1", "Passagem", "II", "I", "1", 2, "129,90", "$", "0,00"); }},
        {"ticket closed in summary",
         [] { return Tarvonix_FI_FechaCupomResumido("Dinheiro", "Obrigado. Volte Sempre!"); }},
        {"table sale",
         [] { return Tarvonix_FIR_RegistraVenda("0001", "1", "Coca", "FF", "1,000", "1,00", "A", "0,00"); }},
        {"table sale again",
         [] { return Tarvonix_FIR_RegistraVenda("0001", "1", "Coca", "FF", "1,000", "1,00", "A", "0,00"); }},
        {"item transfer",
         [] {
             return Tarvonix_FIR_TransferenciaItem("0001", "1", "Coca", "FF", "1,000", "1,00", "A", "0,00", "0002");
         }},
        {"table sale cancelled",
         [] { return Tarvonix_FIR_CancelaVenda("0002", "1", "Coca", "FF", "1,000", "1,00", "A", "0,00"); }},
        {"table check", [] { return Tarvonix_FIR_ConferenciaMesa("0001", "A", "$", "0,00"); }},
        {"open tables report", [] { return Tarvonix_FIR_RelatorioMesasAbertas(0); }},
        {"open tables by serial", [] { return Tarvonix_FIR_RelatorioMesasAbertasSerial(); }},
        {"table sales by serial", [] { return Tarvonix_FIR_RegistroVendaSerial("0001"); }},
        {"menu", [] { return Tarvonix_FIR_ImprimeCardapio(); }},
        {"menu by serial", [] { return Tarvonix_FIR_CardapioPelaSerial(); }},
        {"restaurant coupon", [] { return Tarvonix_FIR_AbreCupomRestaurante("0001", ""); }},
        {"split account", [] { return Tarvonix_FIR_ContaDividida("02", "", ""); }},
        {"table sale for a move",
         [] { return Tarvonix_FIR_RegistraVenda("0001", "1", "Coca", "FF", "1,000", "1,00", "A", "0,00"); }},
        {"table transfer", [] { return Tarvonix_FIR_TransferenciaMesa("0001", "0002"); }},
        {"restaurant coupon of the moved table", [] { return Tarvonix_FIR_AbreCupomRestaurante("0002", ""); }},
        {"summary closing", [] { return Tarvonix_FI_FechaCupomResumido("Dinheiro", "Obrigado. Volte Sempre!"); }},
        {"reduction", [] { return Tarvonix_FI_ReducaoZ("", ""); }},
        {"Mapa Resumo", [] { return Tarvonix_FI_MapaResumo(); }},
        {"Tipo 60 master", [] { return Tarvonix_FI_RelatorioTipo60Mestre(); }},
        {"Tipo 60 analytic", [] { return Tarvonix_FI_RelatorioTipo60Analitico(); }},
    };
    for (const Press& press : presses) {
        EXPECT_EQ(press.call(), 1) << press.what;
        EXPECT_EQ(status(), (Triple{6, 0, 0})) << press.what;
    }
    EXPECT_EQ(couponNumber(), "000013"); // thirteen documents; cheques, authentications and serial answers are none
}

// Every function of the driver's table is there: a missing one fails to link.
#define ONDRIXAL_ADDRESS(name, parameters, arguments) reinterpret_cast<const void*>(&name),
const void* const kEveryFunction[] = {ONDRIXAL_FUNCTIONS(ONDRIXAL_ADDRESS)};
#undef ONDRIXAL_ADDRESS

// The summary map needs a reduction to report on, so the same call is refused before the Z and
// accepted after it. The answers are read from the reply file, which holds one call at a time, so
// each is checked before the next call.
TEST_F(Driver, FiscalReportsOfTheDayGoToTheReplyFile)
{
    // The array has one element for each function in the list, so this number has to change
    // together with the list.
    EXPECT_EQ(std::size(kEveryFunction), 88u);
    sellCoupon("12,34");
    EXPECT_EQ(Tarvonix_FI_MapaResumo(), 1);
    EXPECT_EQ(status(), (Triple{6, 0, 1})); // no reduction yet
    ASSERT_EQ(Tarvonix_FI_ReducaoZ("", ""), 1);
    EXPECT_EQ(Tarvonix_FI_MapaResumo(), 1);
    EXPECT_EQ(status(), (Triple{6, 0, 0}));
    EXPECT_NE(read("state/Retorno.txt").find("Resposta:\nMAPA RESUMO\n"), std::string::npos);
    EXPECT_EQ(Tarvonix_FI_RelatorioTipo60Mestre(), 1);
    EXPECT_NE(read("state/Retorno.txt").find("Resposta:\n60M"), std::string::npos);
    EXPECT_EQ(Tarvonix_FI_RelatorioTipo60Analitico(), 1);
    EXPECT_NE(read("state/Retorno.txt").find("\n60A"), std::string::npos);
    // The coupon and the reduction are the two documents; the reports took no number.
    EXPECT_EQ(couponNumber(), "000002"); // nothing printed
}

} // namespace
} // namespace ondrixal::test
