// A call that finds no Ondrixal.ini answers -4 and leaves the user
// Retorno.txt in the default state directory, naming every place the ini was
// looked for, in the order of the lookup.
#include "DriverFixture.h"

#include <cstdlib>
#include <unistd.h>

namespace ondrixal::test {
namespace {

using IniLookup = DriverTest;

std::string programDir()
{
    char exe[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
    const std::string path(exe, length > 0 ? static_cast<size_t>(length) : 0);
    return path.substr(0, path.rfind('/'));
}

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST_F(IniLookup, CallWithoutIniAnswersMinusFourAndListsEverySearchedPlace)
{
    ASSERT_EQ(unlink(path("Ondrixal.ini").c_str()), 0);
    setenv("XDG_CONFIG_DIRS", (path("site") + "::" + path("vendor")).c_str(), 1);
    EXPECT_EQ(Tarvonix_FI_LeituraX(), -4);

    const std::vector<std::string> reply = linesOf(read("data/ondrixal/Retorno.txt"));
    ASSERT_EQ(reply.size(), 9u) << read("data/ondrixal/Retorno.txt");
    EXPECT_EQ(reply[0], "Funcao: Tarvonix_FI_LeituraX");
    EXPECT_EQ(reply[1], "Retorno: -4");
    EXPECT_EQ(reply[2], "Motivo: nenhum Ondrixal.ini encontrado; procurado, nesta ordem, em:");
    EXPECT_EQ(reply[3], "  " + path("Ondrixal.ini")) << "the working directory, in full";
    EXPECT_EQ(reply[4], "  " + programDir() + "/Ondrixal.ini");
    EXPECT_EQ(reply[5], "  " + path("config/ondrixal/Ondrixal.ini"));
    EXPECT_EQ(reply[6], "  " + path("site/ondrixal/Ondrixal.ini"));
    EXPECT_EQ(reply[7], "  " + path("vendor/ondrixal/Ondrixal.ini"));
    EXPECT_TRUE(endsWith(reply[8], "/../etc/xdg/ondrixal/Ondrixal.ini")) << "the default installed beside the library";
}

} // namespace
} // namespace ondrixal::test
