// Ondrixal.ini as editors save it: UTF-8 with or without a byte order mark,
// or Windows-1252, with LF or CRLF; read the same either way, written back
// as it was. And the settings the printer prints, checked when the ini is
// read: nothing but the printer's characters, within its widths.
#include "DriverFixture.h"

#include <algorithm>
#include <sys/stat.h>

namespace ondrixal::test {
namespace {

using IniText = DriverTest;

const std::string kIdentity = "SerialNumber=OX0000000000042\nCNPJ=12.345.678/0001-95\nIE=111.222.333.444\n";

std::string withCrlf(const std::string& text)
{
    std::string out;
    for (const char c : text)
        out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

TEST_F(IniText, AByteOrderMarkIsSkippedSoTheFirstSectionCounts)
{
    write("Ondrixal.ini", "\xEF\xBB\xBF[Paths]\nStateDir=other\n[Identity]\n" + kIdentity);
    mkdir(path("other").c_str(), 0755);
    ASSERT_EQ(Tarvonix_FI_LeituraX(), 1) << read("other/Retorno.txt");
    EXPECT_NE(read("other/Bobina.txt").find("LEITURA X"), std::string::npos);
    EXPECT_TRUE(read("state/Bobina.txt").empty()) << "the default printer was used";
}

// Windows-1252 with CRLF, as a Windows program writes it: its accents reach
// the roll, and the driver's own writing keeps both its encoding and its line
// ends; so does a UTF-8 file with its byte order mark.
TEST_F(IniText, TheIniIsReadInItsEncodingAndWrittenBackInIt)
{
    struct Case {
        const char* name;
        std::string bom, owner, city;
        bool crlf;
    };
    const Case cases[] = {
        {"Windows-1252, CRLF", "", "PADARIA S\xC3O JO\xC3O", "S\xE3o Paulo", true},
        {"UTF-8 with its mark, CRLF", "\xEF\xBB\xBF", "PADARIA S\xC3\x83O JO\xC3\x83O", "S\xC3\xA3o Paulo", true},
        {"UTF-8, LF", "", "PADARIA S\xC3\x83O JO\xC3\x83O", "S\xC3\xA3o Paulo", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closeThePrintersMemory();
        const std::string body = "; comentário de quem instalou\n[Paths]\nStateDir=state-" +
            std::to_string(&c - cases) + "\n[Identity]\n" + kIdentity + "Owner=" + c.owner + "\n[Cheque]\nCity=\n";
        mkdir(path("state-" + std::to_string(&c - cases)).c_str(), 0755);
        write("Ondrixal.ini", c.bom + (c.crlf ? withCrlf(body) : body));
        ASSERT_EQ(Tarvonix_FI_LeituraX(), 1);
        EXPECT_NE(read("state-" + std::to_string(&c - cases) + "/Bobina.txt").find("PADARIA SÃO JOÃO"),
                  std::string::npos);

        ASSERT_EQ(Tarvonix_FI_IncluiCidadeFavorecido("S\xE3o Paulo", "Jos\xE9"), 1); // the caller's Windows-1252
        const std::string ini = read("Ondrixal.ini");
        EXPECT_EQ(ini.substr(0, c.bom.size()), c.bom);
        EXPECT_NE(ini.find("City=" + c.city + (c.crlf ? "\r\n" : "\n")), std::string::npos) << ini;
        EXPECT_NE(ini.find("Owner=" + c.owner), std::string::npos) << "the other lines as they were";
        const auto lineFeeds = std::count(ini.begin(), ini.end(), '\n');
        EXPECT_EQ(std::count(ini.begin(), ini.end(), '\r'), c.crlf ? lineFeeds : 0);
    }
}

TEST_F(IniText, APrintedSettingOutsideThePrintersCharactersOrWidthsIsRefusedNamingItsKey)
{
    struct Case {
        const char* name;
        std::string setting;
        std::string named;
    };
    const Case cases[] = {
        {"a terminal escape in the owner", "[Identity]\nOwner=MERCADO \x1b[31mVERMELHO\n", "[Identity] Owner="},
        {"a tab in the CNPJ", "[Identity]\nCNPJ=12.345\t678\n", "[Identity] CNPJ="},
        {"a character with no Windows-1252 form", "[Identity]\nAddress=Rua \xE2\x9C\x93\n", "[Identity] Address="},
        {"an owner wider than the paper", "[Identity]\nOwner=" + std::string(49, 'A') + "\n", "[Identity] Owner="},
        {"a serial number of 16", "[Identity]\nSerialNumber=OX00000000000042\n", "[Identity] SerialNumber="},
        {"a serial number of a megabyte", "[Identity]\nSerialNumber=" + std::string(1 << 20, '9') + "\n",
         "[Identity] SerialNumber="},
        {"a cheque's city wider than the cheque takes", "[Cheque]\nCity=" + std::string(28, 'C') + "\n",
         "[Cheque] City="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeIni(c.setting);
        EXPECT_EQ(Tarvonix_FI_LeituraX(), -4);
        const std::string reply = read("state/Retorno.txt");
        EXPECT_NE(reply.find("Motivo: Ondrixal.ini: " + c.named), std::string::npos) << reply;
        EXPECT_NE(reply.find("caracteres que a impressora imprime"), std::string::npos) << reply;
        EXPECT_EQ(reply.find('\x1b'), std::string::npos) << "the value is shown without its controls";
        EXPECT_LT(reply.size(), 1000u) << "the value is shown cut";
    }
    writeIni("[Identity]\nOwner=" + std::string(48, 'A') + "\n[Cheque]\nCity=" + std::string(27, 'C') + "\n");
    EXPECT_EQ(Tarvonix_FI_LeituraX(), 1) << "the widest values are taken";
}

} // namespace
} // namespace ondrixal::test
