// A call that finds no Ondrixal.ini answers -4 and leaves the user
// Retorno.txt in the default state directory, naming every place the ini was
// looked for, in the order of the lookup. A shared default found is first
// copied to the user's own settings, which are then the only ones written.
#include "DriverFixture.h"

#include <cstdlib>
#include <sys/stat.h>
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

TEST_F(IniLookup, ASharedDefaultIsCopiedOnceToTheUsersOwnSettingsWhichAloneAreWritten)
{
    const std::string shared = "[Paths]\nStateDir=" + path("state") + "\n" +
        read("Ondrixal.ini").substr(read("Ondrixal.ini").find("[Identity]"));
    ASSERT_EQ(unlink(path("Ondrixal.ini").c_str()), 0);
    setenv("XDG_CONFIG_DIRS", path("site").c_str(), 1);
    ASSERT_EQ(mkdir(path("site").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(path("site/ondrixal").c_str(), 0755), 0);
    write("site/ondrixal/Ondrixal.ini", shared);
    ASSERT_EQ(chmod(path("site/ondrixal/Ondrixal.ini").c_str(), 0444), 0);

    testing::internal::CaptureStderr();
    EXPECT_EQ(Tarvonix_FI_IncluiCidadeFavorecido("Curitiba", "Fulano"), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Ondrixal: criado " + path("config/ondrixal/Ondrixal.ini") + " a partir de " +
                  path("site/ondrixal/Ondrixal.ini") +
                  "; as configurações da impressora emulada são as desse arquivo.\n");
    EXPECT_EQ(read("site/ondrixal/Ondrixal.ini"), shared) << "the shared default is never written";
    const std::string own = read("config/ondrixal/Ondrixal.ini");
    EXPECT_NE(own.find("City=Curitiba\nPayee=Fulano\n"), std::string::npos) << own;
    EXPECT_EQ(own.substr(0, shared.size()), shared) << "the copy is the default, then the call's change";

    // Made once: the user's copy is kept as it is, whatever the default becomes.
    write("config/ondrixal/Ondrixal.ini", own + "[Conditions]\nPower=off\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Tarvonix_FI_LeituraX(), -6);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

} // namespace
} // namespace ondrixal::test
