// The driver's settings and files in hostile surroundings: several writers
// of Ondrixal.ini at once, links and FIFOs planted at the printer's files,
// numbers out of range in the ini and in a loaded state, and the order of a
// durable commit.
#include "CaseName.h"
#include "CallWatch.h"
#include "DriverFixture.h"
#include "emulator/driver/Memory.h"
#include "emulator/model/Text.h"
#include "emulator/model/Validation.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace ondrixal::test {
namespace {

using Hardening = DriverTest;

// The names come as readdir gives them, "." and ".." among them, in no fixed order. A folder that
// cannot be opened gives an empty list.
std::vector<std::string> filesIn(const std::string& dir)
{
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (const dirent* entry = readdir(d))
            names.emplace_back(entry->d_name);
        closedir(d);
    }
    return names;
}

// Waits for every child up to `seconds`; the ones still running are killed.
// Answers the children's exit codes summed, or -1 when one had to be killed.
int waitForAll(const std::vector<pid_t>& children, int seconds)
{
    // One deadline for the whole group, not one per child, so the wait does not grow with the
    // number of writers. The steady clock keeps it unmoved by a change of the wall clock.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int failures = 0;
    for (const pid_t child : children) {
        int status = 0;
        // With WNOHANG waitpid answers 0 while the child still runs and its pid once it has ended,
        // which leaves the loop with the status filled in.
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                for (const pid_t c : children)
                    kill(c, SIGKILL);
                // A blocking wait, so that the killed child is collected before the loop goes on
                // to the next one.
                waitpid(child, &status, 0);
                failures = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Once -1 is set it stays, whatever the later children answer. A child ended by a signal
        // counts 1000, far above the few failed calls a child can report: children exiting with 1
        // and 2 give 3, a crashed one beside them 1003.
        if (failures >= 0)
            failures += WIFEXITED(status) ? WEXITSTATUS(status) : 1000;
    }
    return failures;
}

class IniWriters : public Hardening, public ::testing::WithParamInterface<int> { };

TEST_P(IniWriters, AtOnceLoseNoLineAndLeaveOneWritersPair)
{
    writeIni("[Printer]\nLockTimeoutMs=20000\n[Cheque]\nCity=\nPayee=\n; kept\n[Conditions]\nPaper=ok\n");
    const std::vector<std::string> before = linesOf(read("Ondrixal.ini"));
    constexpr int kEach = 10;
    std::vector<pid_t> children;
    for (int writer = 0; writer < GetParam(); ++writer) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int failures = 0;
            for (int i = 0; i < kEach; ++i) {
                const std::string city = "C" + std::to_string(writer);
                const std::string payee = "P" + std::to_string(writer) + "-" + std::to_string(i);
                failures += Tarvonix_FI_IncluiCidadeFavorecido(city.c_str(), payee.c_str()) == 1 ? 0 : 1;
            }
            _exit(failures);
        }
        children.push_back(child);
    }
    ASSERT_EQ(waitForAll(children, 90), 0) << "calls that did not answer 1, or writers still running";
    const std::vector<std::string> after = linesOf(read("Ondrixal.ini"));
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
        if (before[i].rfind("City=", 0) != 0 && before[i].rfind("Payee=", 0) != 0) {
            EXPECT_EQ(after[i], before[i]);
        }
    const auto city =
        std::find_if(after.begin(), after.end(), [](const std::string& l) { return l.rfind("City=C", 0) == 0; });
    const auto payee =
        std::find_if(after.begin(), after.end(), [](const std::string& l) { return l.rfind("Payee=P", 0) == 0; });
    ASSERT_NE(city, after.end());
    ASSERT_NE(payee, after.end());
    EXPECT_EQ(payee->substr(7, payee->find('-') - 7), city->substr(6)) << "city and payee of one call";
    for (const std::string& name : filesIn(path("")))
        EXPECT_EQ(name.rfind("Ondrixal.ini.", 0), std::string::npos) << "a temporary left behind: " << name;
}

INSTANTIATE_TEST_SUITE_P(Processes, IniWriters, ::testing::Values(2, 4, 8),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "_writers";
                         });

TEST_F(Hardening, TheIniUpdateWritesThroughALinkAndKeepsModeAndOwner)
{
    const std::string ini = read("Ondrixal.ini");
    ASSERT_EQ(mkdir(path("real").c_str(), 0755), 0);
    write("real/Ondrixal.ini", ini);
    ASSERT_EQ(unlink(path("Ondrixal.ini").c_str()), 0);
    ASSERT_EQ(symlink("real/Ondrixal.ini", path("Ondrixal.ini").c_str()), 0);
    ASSERT_EQ(chmod(path("real/Ondrixal.ini").c_str(), 0640), 0);
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(chown(path("real/Ondrixal.ini").c_str(), 4321, 4321), 0);
    }
    ASSERT_EQ(Tarvonix_FI_IncluiCidadeFavorecido("Curitiba", "Ana"), 1);
    struct stat link { };
    ASSERT_EQ(lstat(path("Ondrixal.ini").c_str(), &link), 0);
    EXPECT_TRUE(S_ISLNK(link.st_mode));
    struct stat target { };
    ASSERT_EQ(stat(path("real/Ondrixal.ini").c_str(), &target), 0);
    EXPECT_EQ(target.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(target.st_uid, 4321u);
    }
    EXPECT_EQ(read("real/Ondrixal.ini"), ini + "[Cheque]\nCity=Curitiba\nPayee=Ana\n");
}

// Another writer holding the ini's folder: the update waits for it, and
// fails with nothing changed when it does not end in time.
TEST_F(Hardening, TheIniUpdateWaitsForTheWriterHoldingIt)
{
    const std::string before = read("Ondrixal.ini");
    // A flock belongs to the open file description, so this one also stands against an open of the
    // folder made by the driver in this same process.
    const int folder = open(path("").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    ASSERT_EQ(flock(folder, LOCK_EX), 0);
    EXPECT_EQ(Tarvonix_FI_IncluiCidadeFavorecido("Curitiba", "Ana"), -1);
    EXPECT_NE(read("state/Retorno.txt").find("outro programa"), std::string::npos);
    EXPECT_EQ(read("Ondrixal.ini"), before);
    // Closing the one descriptor gives up the lock, and the same call then succeeds.
    close(folder);
    EXPECT_EQ(Tarvonix_FI_IncluiCidadeFavorecido("Curitiba", "Ana"), 1);
}

// A section or key given twice: the writer changes the one the reader takes,
// and a value reads back exactly, blanks and all (the cheque prints the city
// of the ini when it is given none).
TEST_F(Hardening, DuplicatedSectionsAndKeysAreWrittenWhereTheyAreRead)
{
    const char* const duplicates[] = {
        "[Cheque]\nCity=Old\n[Other]\nx=1\n[Cheque]\nCity=Older\n",
        "[Cheque]\nCity=Old\nCity=Older\n[Other]\nx=1\n",
        "[Cheque]\nCity=Old\n[cheque]\nPayee=Someone\n",
        "[Other]\nx=1\n",
    };
    for (const char* ini : duplicates) {
        writeIni(std::string("[Printer]\nChequeStepSeconds=0\n[Banks]\n001=36,1,5,20\n") + ini);
        const size_t lines = linesOf(read("Ondrixal.ini")).size();
        ASSERT_EQ(Tarvonix_FI_IncluiCidadeFavorecido("  Nova Lima  ", "Ana"), 1);
        ASSERT_EQ(Tarvonix_FI_ImprimeCheque("001", "1,00", "", "", "25122026", ""), 1) << ini;
        // Column 20 of the cheque's framed face, then the city's own two blanks.
        EXPECT_NE(read("state/Bobina.txt").find("\n|" + std::string(21, ' ') + "Nova Lima  , 25 de dezembro"),
                  std::string::npos)
            << ini << read("state/Bobina.txt");
        EXPECT_LE(linesOf(read("Ondrixal.ini")).size(), lines + 3) << "a line lost or added twice";
        EXPECT_EQ(unlink(path("state/Bobina.txt").c_str()), 0);
    }
}

enum class Planted { Link, Fifo, Socket, Device, Directory };

struct Plant {
    const char* file;
    Planted what; // a link points at a file of the victim's
    // What LeituraX answers with the plant in place: -8 for an answer file, -1 for the roll or the
    // memory, 1 where the plant is not in the way.
    int32_t expected;
};

std::ostream& operator<<(std::ostream& out, const Plant& p)
{
    static const char* const kinds[] = {"link", "FIFO", "socket", "device", "directory"};
    return out << kinds[static_cast<int>(p.what)] << " at " << p.file;
}

// Plants `what` at `path`; false where this process may not (a device
// takes root).
bool plant(Planted what, const std::string& path, const std::string& victim)
{
    switch (what) {
    case Planted::Link:
        return symlink(victim.c_str(), path.c_str()) == 0;
    case Planted::Fifo:
        return mkfifo(path.c_str(), 0644) == 0;
    case Planted::Directory:
        return mkdir(path.c_str(), 0755) == 0;
    case Planted::Device:
        return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; // as /dev/null
    case Planted::Socket: {
        const int server = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.size() >= sizeof address.sun_path)
            return false;
        std::copy(path.begin(), path.end(), address.sun_path);
        const bool bound =
            bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && listen(server, 1) == 0;
        return bound; // left listening, never accepting, for the test's life
    }
    }
    return false;
}

bool isPlanted(Planted what, const std::string& path)
{
    struct stat info { };
    if (lstat(path.c_str(), &info) != 0)
        return false;
    switch (what) {
    case Planted::Link:
        return S_ISLNK(info.st_mode);
    case Planted::Fifo:
        return S_ISFIFO(info.st_mode);
    case Planted::Socket:
        return S_ISSOCK(info.st_mode);
    case Planted::Device:
        return S_ISCHR(info.st_mode);
    case Planted::Directory:
        return S_ISDIR(info.st_mode);
    }
    return false;
}

class PlantedFile : public Hardening, public ::testing::WithParamInterface<Plant> { };

// Anything but a regular file at one of the printer's files is refused at
// once, naming the file, never followed, waited on or replaced; the calls
// the driver answers alone go on.
TEST_P(PlantedFile, IsRefusedAndLeftAsItIs)
{
    const Plant planting = GetParam();
    ASSERT_EQ(Tarvonix_FI_LeituraX(), 1);
    write("victim", "the victim's own file\n");
    const std::string planted = path(planting.file);
    unlink(planted.c_str());
    if (!plant(planting.what, planted, path("victim")))
        GTEST_SKIP() << "this process may not make that kind of file";
    alarm(60); // a call that blocks on a FIFO or a socket ends the test program
    EXPECT_EQ(Tarvonix_FI_LeituraX(), planting.expected);
    if (planting.expected == -1 || planting.expected == -5) {
        EXPECT_NE(read("state/Retorno.txt").find(std::string(planting.file) + " não é um arquivo comum"),
                  std::string::npos)
            << read("state/Retorno.txt");
    }
    EXPECT_EQ(Tarvonix_FI_IncluiCidadeFavorecido("Curitiba", "Ana"), planting.expected == -8 ? -8 : 1);
    alarm(0);
    EXPECT_EQ(read("victim"), "the victim's own file\n");
    EXPECT_TRUE(isPlanted(planting.what, planted));
}

INSTANTIATE_TEST_SUITE_P(
    Files, PlantedFile,
    ::testing::Values(
        Plant{"state/Status.txt", Planted::Link, -8}, Plant{"state/Retorno.txt", Planted::Link, -8},
        Plant{"state/Status.txt", Planted::Fifo, -8}, Plant{"state/Retorno.txt", Planted::Fifo, -8},
        Plant{"state/Bobina.txt", Planted::Link, -1}, Plant{"state/Bobina.txt", Planted::Fifo, -1},
        Plant{"state/memoria.db", Planted::Link, -1}, Plant{"state/memoria.db", Planted::Fifo, -1},
        Plant{"state/memoria.db-journal", Planted::Fifo, -1}, Plant{"state/memoria.db-journal", Planted::Socket, -1},
        Plant{"state/memoria.db-journal", Planted::Device, -1},
        Plant{"state/memoria.db-journal", Planted::Directory, -1}, Plant{"state/memoria.db-journal", Planted::Link, -1},
        Plant{"state/memoria.db-wal", Planted::Fifo, -1}, Plant{"state/memoria.db-wal", Planted::Directory, -1},
        Plant{"state/memoria.db-shm", Planted::Fifo, -1}, Plant{"state/memoria.db-shm", Planted::Device, -1},
        Plant{"state/estado.lock", Planted::Fifo, -5}, Plant{"state/estado.lock", Planted::Directory, -5},
        Plant{"Ondrixal.ini.tmp", Planted::Link, 1}),
    ByCase());

// Another program's connection to the memory, as the printer's window
// opens one, refuses a FIFO beside the memory rather than wait on it for
// ever: SQLite looks into memoria.db-journal when a connection first reads.
TEST_F(Hardening, AConnectionRefusesAFifoBesideTheMemory)
{
    ASSERT_EQ(Tarvonix_FI_LeituraX(), 1);
    closeThePrintersMemory();
    for (const char* side : {"state/memoria.db-journal", "state/memoria.db-wal"}) {
        ASSERT_EQ(mkfifo(path(side).c_str(), 0644), 0);
        alarm(60);
        try {
            MemoryReader(path("state/memoria.db")).state();
            ADD_FAILURE() << side << " was not refused";
        } catch (const DatabaseError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string(side) + " não é um arquivo comum (é um FIFO)"),
                      std::string::npos)
                << e.what();
        }
        alarm(0);
        ASSERT_EQ(unlink(path(side).c_str()), 0);
    }
}

TEST_F(Hardening, AFifoAsTheIniIsNoIni)
{
    ASSERT_EQ(unlink(path("Ondrixal.ini").c_str()), 0);
    ASSERT_EQ(mkfifo(path("Ondrixal.ini").c_str(), 0644), 0);
    // Opening a FIFO to read can block until somebody writes to it. The alarm turns such a hang
    // into an ended program.
    alarm(60);
    EXPECT_EQ(Tarvonix_FI_LeituraX(), -4);
    alarm(0);
}

struct BadNumber {
    const char* lines;
    const char* key; // named in Retorno.txt
};

void PrintTo(const BadNumber& b, std::ostream* out)
{
    *out << b.lines;
}

class IniNumber : public Hardening, public ::testing::WithParamInterface<BadNumber> { };

TEST_P(IniNumber, OutOfRangeFailsEveryCallNamingTheKey)
{
    writeIni(GetParam().lines);
    EXPECT_EQ(Tarvonix_FI_LeituraX(), -4);
    EXPECT_EQ(Tarvonix_FI_IncluiCidadeFavorecido("Curitiba", "Ana"), -4);
    // One variable serves for the three results, as the values do not matter when the call fails.
    int32_t ack = 0;
    EXPECT_EQ(Tarvonix_FI_RetornoImpressora(&ack, &ack, &ack), -4);
    EXPECT_NE(read("state/Retorno.txt").find(GetParam().key), std::string::npos) << read("state/Retorno.txt");
    // With a good ini back, the number can be read. It is still 000000, where an X that had been
    // printed would have made it 000001.
    writeIni();
    EXPECT_EQ(couponNumber(), "000000") << "the failed call did something";
}

INSTANTIATE_TEST_SUITE_P(
    Settings, IniNumber,
    ::testing::Values(BadNumber{"[Printer]\nClockOffsetDays=-999999\n", "ClockOffsetDays"},
                      BadNumber{"[Printer]\nClockOffsetDays=36501\n", "ClockOffsetDays"},
                      BadNumber{"[Printer]\nClockOffsetSeconds=99999999999999\n", "ClockOffsetSeconds"},
                      BadNumber{"[Printer]\nClockOffsetDays=36500\nClockOffsetSeconds=1\n", "ClockOffsetSeconds"},
                      BadNumber{"[Printer]\nLockTimeoutMs=99999999999999999999\n", "LockTimeoutMs"},
                      BadNumber{"[Printer]\nLockTimeoutMs=-1\n", "LockTimeoutMs"},
                      BadNumber{"[Printer]\nFiscalMemoryCapacity=0\n", "FiscalMemoryCapacity"},
                      BadNumber{"[Printer]\nCallLogSize=0\n", "CallLogSize"},
                      BadNumber{"[Printer]\nDrawerOpenSeconds=ten\n", "DrawerOpenSeconds"},
                      BadNumber{"[Setup]\nRate1=100,00 ICMS\n", "rate1"},
                      BadNumber{"[Setup]\nDepartment21=Bebidas\n", "department21"}),
    ByCase());

// The farthest clock offsets the ini takes still print four-digit years
// within the paper's 48 columns, and the cheque's date within the cheque's
// framed face, whose width is fixed.
TEST_F(Hardening, TheFarthestClockOffsetsStillPrintWithinThePaper)
{
    for (const char* offset :
         {"ClockOffsetDays=36500\n", "ClockOffsetDays=-20000\n", "ClockOffsetSeconds=-3153600000\n"}) {
        writeIni(std::string("[Printer]\nChequeStepSeconds=0\n") + offset + "[Banks]\n001=36,1,5,20\n");
        for (const char* file : {"state/memoria.db", "state/memoria.db-wal", "state/memoria.db-shm"})
            ASSERT_EQ(unlink(path(file).c_str()) == 0 || errno == ENOENT, true);
        EXPECT_EQ(Tarvonix_FI_LeituraX(), 1) << offset;
        EXPECT_EQ(Tarvonix_FI_ImprimeCheque("001", "1,00", "Ana", "Curitiba", "", ""), 1) << offset;
        for (const std::string& line : linesOf(read("state/Bobina.txt"))) {
            const bool chequeFace = !line.empty() && (line[0] == '|' || line[0] == '+');
            if (chequeFace)
                EXPECT_EQ(columnsOf(line), 82u) << offset << line;
            else
                EXPECT_LE(columnsOf(line), 48u) << offset << line;
        }
    }
}

// A state the memory holds whole yet with a number no printer reaches is
// refused for that number when it is loaded: -1 naming it, nothing done.
TEST_F(Hardening, AStateOutOfItsLimitsIsRefusedOnLoad)
{
    sellCoupon("1,00");
    const PrinterState good = savedState();
    ASSERT_EQ(validateState(good), std::nullopt);
    const std::pair<const char*, std::function<void(PrinterState&)>> faults[] = {
        {"contador", [](PrinterState& s) { s.coo = 1000000; }},
        {"CRZ", [](PrinterState& s) { s.crz = -1; }},
        {"grande total", [](PrinterState& s) { s.grandTotal = INT64_MAX; }},
        {"total do dia", [](PrinterState& s) { s.day.icms.gross = INT64_MAX - 5; }},
        {"alíquota",
         [](PrinterState& s) {
             s.taxRates.push_back(TaxRate{false, 0});
         }},
        {"relógio", [](PrinterState& s) { s.clockAdjustSeconds = INT64_MIN; }},
        {"valor de um item", [](PrinterState& s) { s.lastCoupon->items.change(0).gross = -1; }},
        {"quantidade", [](PrinterState& s) { s.lastCoupon->items.change(0).quantity = INT64_MAX; }},
        {"registrador", [](PrinterState& s) { s.paymentForms.at(0).total = INT64_MIN; }},
        {"data de movimento", [](PrinterState& s) { s.movementDate = 102401301; }},
        {"espaçamento", [](PrinterState& s) { s.settings.lineSpacing = 256; }},
    };
    for (const auto& [reason, fault] : faults) {
        PrinterState bad = good;
        fault(bad);
        const std::optional<std::string> problem = validateState(bad);
        ASSERT_TRUE(problem) << reason;
        EXPECT_NE(problem->find(reason), std::string::npos) << *problem;
        {
            PrinterMemory memory(path("state/memoria.db"), 5000); // another program's commit
            memory.begin();
            memory.save(bad);
            memory.commit();
        }
        char number[7] = {};
        EXPECT_EQ(Tarvonix_FI_NumeroCupom(number), -1) << reason;
        EXPECT_NE(read("state/Retorno.txt").find(reason), std::string::npos) << reason << read("state/Retorno.txt");
    }
}

// The parsed ini is kept while the file's inode, size and modification time
// (to the nanosecond) stay; each alone tells a change.
TEST_F(Hardening, TheIniIsParsedAgainWhenAnyOfItsStampChanges)
{
    const std::string ini = read("Ondrixal.ini");
    const auto withSerial = [&](const std::string& serial) {
        std::string text = ini;
        return text.replace(text.find("OX0000000000042"), 15, serial);
    };
    ASSERT_EQ(serialNumber(), "OX0000000000042");
    struct stat first { };
    ASSERT_EQ(stat(path("Ondrixal.ini").c_str(), &first), 0);
    const auto keepTimes = [&](const timespec& modified) {
        const timespec times[2] = {first.st_atim, modified};
        ASSERT_EQ(utimensat(AT_FDCWD, path("Ondrixal.ini").c_str(), times, 0), 0);
    };
    write("Ondrixal.ini.new", withSerial("OXRENAMED000001")); // another inode, same size and times
    ASSERT_EQ(rename(path("Ondrixal.ini.new").c_str(), path("Ondrixal.ini").c_str()), 0);
    keepTimes(first.st_mtim);
    EXPECT_EQ(serialNumber(), "OXRENAMED000001");
    ASSERT_EQ(stat(path("Ondrixal.ini").c_str(), &first), 0);
    write("Ondrixal.ini", withSerial("OXSIZE")); // in place, another size, same times
    keepTimes(first.st_mtim);
    EXPECT_EQ(serialNumber(), "OXSIZE");
    ASSERT_EQ(stat(path("Ondrixal.ini").c_str(), &first), 0);
    write("Ondrixal.ini", withSerial("OXSAME")); // in place, same size, a nanosecond later
    timespec later = first.st_mtim;
    later.tv_nsec = (later.tv_nsec + 1) % 1000000000;
    keepTimes(later);
    EXPECT_EQ(serialNumber(), "OXSAME");
}

TEST_F(Hardening, ANewPrinterProgramsItselfFromSetup)
{
    const std::string setup = "[Setup]\nRate1=18,00 ICMS\nRate2=12,00 ICMS\nRate3=5,00 ISS\n"
                              "Department1=Alimentos\nNonFiscal2=Conta de Luz\n";
    writeIni(setup + "[Conditions]\nBusy=yes\n");
    EXPECT_EQ(Tarvonix_FI_LeituraX(), 1); // refused: the printer is still to be programmed
    EXPECT_EQ(status(), (Triple{21, 0, 0}));
    // The refused call is in the log all the same, so the memory exists before the setup has been
    // programmed.
    const std::vector<CallRecord> logged = MemoryReader(path("state/memoria.db")).callsAfter(0);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].function, "Tarvonix_FI_LeituraX");
    EXPECT_EQ(logged[0].ack, 21);
    writeIni(setup);
    char rates[80] = {};
    EXPECT_EQ(Tarvonix_FI_RetornoAliquotas(rates), 1);
    // The rates come in the order of the ini, as four digits in hundredths: 18,00 gives 1800 and
    // 5,00 gives 0500.
    EXPECT_STREQ(rates, "1800,1200,0500");
    char iss[49] = {};
    EXPECT_EQ(Tarvonix_FI_VerificaIndiceAliquotasIss(iss), 1);
    // The ISS rate is the third of the setup, hence index 03.
    EXPECT_STREQ(iss, "03");
    std::vector<char> departments(1020);
    EXPECT_EQ(Tarvonix_FI_VerificaDepartamentos(departments.data()), 1);
    EXPECT_EQ(std::string(departments.data()).rfind("Alimentos", 0), 0u);
    std::vector<char> totalisers(2201);
    EXPECT_EQ(Tarvonix_FI_VerificaRecebimentoNaoFiscal(totalisers.data()), 1);
    EXPECT_NE(std::string(totalisers.data()).find("Conta de Luz"), std::string::npos);
    EXPECT_EQ(Tarvonix_FI_AbreCupom(""), 1);
    // The sale names the rate 1800, which the printer knows only from the setup.
    EXPECT_EQ(Tarvonix_FI_VendeItem("1", "Arroz", "1800", "I", "1", 2, "5,00", "$", "0,00"), 1);
    EXPECT_EQ(status(), (Triple{6, 0, 0}));
    writeIni(setup + "Rate4=7,00 ICMS\n"); // a printer with a memory is never programmed again
    EXPECT_EQ(Tarvonix_FI_RetornoAliquotas(rates), 1);
    EXPECT_STREQ(rates, "1800,1200,0500");
}

// A durable commit: the temporary flushed, then renamed over the file, then
// its folder flushed.
void expectDurableCommit(const std::vector<std::string>& calls, const std::string& name)
{
    const auto rename = std::find_if(calls.begin(), calls.end(), [&](const std::string& call) {
        return call.rfind("rename ", 0) == 0 && call.size() > name.size() &&
            call.compare(call.size() - name.size() - 1, std::string::npos, "/" + name) == 0;
    });
    ASSERT_NE(rename, calls.end()) << name << " was not renamed into place";
    const std::string from = rename->substr(7, rename->find(' ', 7) - 7);
    const std::string temporary = from.substr(from.rfind('/') + 1);
    const auto flushed = std::find_if(calls.begin(), rename, [&](const std::string& call) {
        return call.rfind("fsync ", 0) == 0 && call.size() > temporary.size() &&
            call.compare(call.size() - temporary.size(), std::string::npos, temporary) == 0;
    });
    ASSERT_NE(flushed, rename) << temporary << " was not flushed before its rename";
    const std::string folder = flushed->substr(0, flushed->rfind('/'));
    EXPECT_NE(std::find(rename, calls.end(), folder), calls.end()) << "the folder was not flushed after the rename";
}

TEST_F(Hardening, CommitsFlushTheFileBeforeTheRenameAndTheFolderAfter)
{
    std::vector<std::string> calls;
    {
        const CallWatch watch;
        ASSERT_EQ(Tarvonix_FI_LeituraX(), 1);
        ASSERT_EQ(Tarvonix_FI_IncluiCidadeFavorecido("Curitiba", "Ana"), 1);
        // The calls are copied out before the watch ends with its block.
        calls = watch.calls();
    }
    expectDurableCommit(calls, "Ondrixal.ini");
}

} // namespace
} // namespace ondrixal::test
