#include "DriverFixture.h"

#include "emulator/driver/Memory.h"

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sched.h>
#include <sstream>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ondrixal::test {

std::ostream& operator<<(std::ostream& out, const Triple& t)
{
    return out << t.ack << "," << t.st1 << "," << t.st2;
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

void DriverTest::SetUp()
{
    char pattern[] = "/tmp/ondrixal-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    previousDir_ = cwd;
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    // No other Ondrixal.ini may be found than the test's own.
    setenv("XDG_CONFIG_HOME", path("config").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", path("config-dirs").c_str(), 1);
    setenv("XDG_DATA_HOME", path("data").c_str(), 1);
    mkdir(path("state").c_str(), 0755);
    writeIni();
}

void DriverTest::TearDown()
{
    ASSERT_EQ(chdir(previousDir_.c_str()), 0);
    const std::string command = "rm -rf '" + dir_ + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
}

void DriverTest::writeIni(const std::string& extra)
{
    write("Ondrixal.ini",
          "[Paths]\nStateDir=state\n"
          "[Identity]\nSerialNumber=OX0000000000042\nOwner=MERCADO EXEMPLO LTDA\n"
          "CNPJ=12.345.678/0001-95\nIE=111.222.333.444\n"
          "[Printer]\nLockTimeoutMs=200\n" +
              extra);
}

std::string DriverTest::read(const std::string& relative) const
{
    std::ifstream in(path(relative), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void DriverTest::write(const std::string& relative, const std::string& text) const
{
    std::ofstream(path(relative), std::ios::binary) << text;
}

PrinterState DriverTest::savedState(const std::string& stateDir) const
{
    PrinterMemory memory(path(stateDir + "/memoria.db"), 5000);
    memory.begin();
    return memory.load(); // the transaction rolls back: nothing is changed
}

int64_t DriverTest::savedReductions(const std::string& stateDir) const
{
    PrinterMemory memory(path(stateDir + "/memoria.db"), 5000);
    memory.begin();
    return memory.fiscalMemory().count();
}

int64_t DriverTest::cooHeadersOn(const std::string& roll)
{
    // Returns the number of headers when they run 1, 2, 3 and so on, 0 when there are none, and -1
    // at the first gap or repeat.
    int64_t expected = 1;
    for (size_t at = roll.find("COO: "); at != std::string::npos; at = roll.find("COO: ", at + 1), ++expected)
        if (std::stoll(roll.substr(at + 5, 6)) != expected)
            return -1;
    return expected - 1;
}

void DriverTest::closeThePrintersMemory()
{
    mkdir(path("another-printer").c_str(), 0755);
    writeIni("[Paths]\nStateDir=another-printer\n");
    // The query is made for its effect: it has the driver work in the other state directory before
    // the usual ini returns.
    couponNumber();
    writeIni();
}

Triple DriverTest::status() const
{
    Triple t;
    Tarvonix_FI_RetornoImpressora(&t.ack, &t.st1, &t.st2);
    return t;
}

std::string DriverTest::couponNumber() const
{
    char number[7] = {};
    EXPECT_EQ(Tarvonix_FI_NumeroCupom(number), 1);
    return number;
}

std::string DriverTest::serialNumber()
{
    // Room for the 15 characters of the configured serial number and the terminator.
    char serial[16] = {};
    return Tarvonix_FI_NumeroSerie(serial) == 1 ? serial : "(none)";
}

void DriverTest::sellCoupon(const char* value)
{
    // value is both the price and the payment, so no change is due. A failed ASSERT leaves only
    // this helper, and the calling test goes on.
    ASSERT_EQ(Tarvonix_FI_AbreCupom(""), 1);
    ASSERT_EQ(Tarvonix_FI_VendeItem("001", "Teste", "FF", "I", "1", 2, value, "$", "0,00"), 1);
    ASSERT_EQ(Tarvonix_FI_IniciaFechamentoCupom("D", "$", "0,00"), 1);
    ASSERT_EQ(Tarvonix_FI_EfetuaFormaPagamento("Dinheiro", value), 1);
    ASSERT_EQ(Tarvonix_FI_TerminaFechamentoCupom("Obrigado"), 1);
    ASSERT_EQ(status(), (Triple{6, 0, 0}));
}

void SmallDiskTest::SetUp()
{
    DriverTest::SetUp();
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        GTEST_SKIP() << "no mount namespace of our own here (unshare needs root): the small disk is not tested";
    ASSERT_EQ(mkdir(path("disk").c_str(), 0755), 0);
    if (!mountDisk())
        GTEST_SKIP() << "the small disk cannot be made and mounted here: it is not tested";
    mounted_ = true;
}

bool SmallDiskTest::mountDisk()
{
    if (kind_ == Kind::Tmpfs)
        return mount("tmpfs", path("disk").c_str(), "tmpfs", 0, "size=1m") == 0;
    const std::string image = path("disk.img");
    const std::string make =
        "truncate -s 8M '" + image + "' && mkfs.ext4 -q -b 1024 -m 0 '" + image + "' >/dev/null 2>&1";
    return std::system(make.c_str()) == 0 &&
        std::system(("mount -o loop '" + image + "' '" + path("disk") + "' 2>/dev/null").c_str()) == 0;
}

void SmallDiskTest::TearDown()
{
    if (mounted_)
        umount2(path("disk").c_str(), MNT_DETACH); // the library may still hold the memory there
    DriverTest::TearDown();
}

void SmallDiskTest::fillDisk()
{
    const int fd = open(path("disk/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    for (size_t chunk = 64 * 1024; chunk >= 1024; chunk /= 2) {
        const std::string text(chunk, 'x');
        while (::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size())) {
        }
    }
    close(fd);
}

} // namespace ondrixal::test
