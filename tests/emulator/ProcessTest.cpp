// More than one process: the state lock, programs selling at once while the
// answer files are read, and a process killed at random moments while it
// works.
#include "DriverFixture.h"
#include "emulator/model/StateFile.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <random>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace ondrixal::test {
namespace {

using Processes = DriverTest;

// A child's work: `count` documents, each answered 1.
[[noreturn]] void printDocuments(int count, int32_t (*document)())
{
    int failures = 0;
    for (int i = 0; i < count; ++i)
        failures += document() == 1 ? 0 : 1;
    _exit(failures);
}

// Everything left to read from `fd`, to its end.
std::string readToEnd(int fd)
{
    std::string text;
    char buffer[8192];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    return text;
}

// Kills the child at a random moment within `most` microseconds, and reaps it.
void killWithin(pid_t child, useconds_t most, std::mt19937& random)
{
    usleep(std::uniform_int_distribution<useconds_t>(0, most)(random));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

int32_t supplyOneReal()
{
    return Tarvonix_FI_Suprimento("1,00", "Dinheiro");
}

TEST_F(Processes, TwoProcessesAreSerialisedByTheLock)
{
    writeIni("[Printer]\nLockTimeoutMs=10000\n");
    constexpr int kEach = 15;
    int32_t (*const work[2])() = {Tarvonix_FI_LeituraX, supplyOneReal};
    pid_t children[2];
    for (int i = 0; i < 2; ++i) {
        children[i] = fork();
        ASSERT_GE(children[i], 0);
        if (children[i] == 0)
            printDocuments(kEach, work[i]);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(couponNumber(), "0000" + std::to_string(2 * kEach));
    char forms[3016] = {};
    ASSERT_EQ(Tarvonix_FI_VerificaFormasPagamento(forms), 1);
    EXPECT_EQ(std::string(forms).substr(16, 14), "00000000001500");
}

// Whether this process has `file` open, waiting up to 10 s for it.
bool comesToHold(const std::string& file)
{
    for (int tries = 0; tries < 1000; ++tries) {
        for (int fd = 0; fd < 1024; ++fd) {
            char target[4096] = {};
            const std::string link = "/proc/self/fd/" + std::to_string(fd);
            if (readlink(link.c_str(), target, sizeof target - 1) > 0 && target == file)
                return true;
        }
        usleep(10000);
    }
    return false;
}

// Another program's answer renamed over Retorno.txt while a call waits for
// the printer: the call still puts its own answer there, though that is
// what the file held when the call began.
TEST_F(Processes, AnAnswerRenamedOverWhileACallWaitsGivesWayToItsOwn)
{
    writeIni("[Printer]\nLockTimeoutMs=10000\n");
    char number[7] = {};
    ASSERT_EQ(Tarvonix_FI_NumeroCupom(number), 1);
    const std::string ownAnswer = read("state/Retorno.txt");
    const int lock = open(path("state/estado.lock").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(flock(lock, LOCK_EX), 0); // as another program's call holds the printer
    int32_t answered = 0;
    std::thread waiting([&] { answered = Tarvonix_FI_NumeroCupom(number); });
    const bool opened = comesToHold(path("state/Retorno.txt"));
    // Of the same length as the call's: only which file it is tells them apart.
    std::string othersAnswer = ownAnswer;
    othersAnswer.replace(0, 6, "FUNCAO");
    write("state/other", othersAnswer);
    EXPECT_EQ(rename(path("state/other").c_str(), path("state/Retorno.txt").c_str()), 0);
    close(lock);
    waiting.join();
    ASSERT_TRUE(opened) << "the call never opened Retorno.txt before the lock";
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(read("state/Retorno.txt"), ownAnswer);
}

// A program selling one item of 1,00 a coupon, `rounds` times, on the
// printer the others sell on too: its items may go into another's coupon,
// and its closing may close another's. Writes to `report` the items and
// closings answered done.
[[noreturn]] void sellAmongOthers(int rounds, int report)
{
    const auto done = [] {
        int32_t ack = 0, st1 = 0, st2 = 0;
        Tarvonix_FI_RetornoImpressora(&ack, &st1, &st2);
        return ack == 6 && st1 == 0 && st2 == 0;
    };
    int items = 0, closed = 0;
    for (int i = 0; i < rounds; ++i) {
        Tarvonix_FI_AbreCupom("");
        items += Tarvonix_FI_VendeItem("1", "Item", "FF", "I", "1", 2, "1,00", "$", "0,00") == 1 && done() ? 1 : 0;
        Tarvonix_FI_IniciaFechamentoCupom("D", "$", "0,00");
        Tarvonix_FI_EfetuaFormaPagamento("Dinheiro", "1000,00");
        closed += Tarvonix_FI_TerminaFechamentoCupom("") == 1 && done() ? 1 : 0;
    }
    const std::string line = std::to_string(items) + " " + std::to_string(closed) + "\n";
    _exit(write(report, line.data(), line.size()) == static_cast<ssize_t>(line.size()) ? 0 : 1);
}

// Both answer files read while no call is between its commit and its
// renaming: each is whole, and they tell of one call. Empty when so, else
// what is wrong.
std::string answerFilesFault(const std::string& dir)
{
    const int lock = open((dir + "/estado.lock").c_str(), O_RDWR | O_CREAT, 0644);
    flock(lock, LOCK_EX);
    std::string files[2];
    const char* const names[2] = {"/Status.txt", "/Retorno.txt"};
    for (int i = 0; i < 2; ++i) {
        const int fd = open((dir + names[i]).c_str(), O_RDONLY);
        if (fd >= 0) {
            files[i] = readToEnd(fd);
            close(fd);
        }
    }
    close(lock);
    const std::string& status = files[0];
    const std::string& reply = files[1];
    if (status.empty() && reply.empty())
        return {}; // before the first call
    if (status.empty() || status.back() != '\n' || reply.rfind("Funcao: Tarvonix_", 0) != 0 || reply.back() != '\n')
        return "not whole: [" + status + "] [" + reply + "]";
    const size_t at = reply.find("\nStatus: ");
    const std::string told =
        at == std::string::npos ? "0,0,0\n" : reply.substr(at + 9, reply.find('\n', at + 1) - at - 8);
    return told == status ? std::string() : "two calls: [" + status + "] [" + reply + "]";
}

class Selling : public DriverTest, public ::testing::WithParamInterface<int> { };

TEST_P(Selling, EveryAnsweredSaleIsCountedAndTheAnswerFilesTellOfOneCall)
{
    writeIni("[Printer]\nLockTimeoutMs=20000\n");
    const int programs = GetParam();
    const int rounds = 24 / programs;
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < programs; ++i) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            sellAmongOthers(rounds, pipeEnds[1]);
        children.push_back(child);
    }
    close(pipeEnds[1]);
    int faults = 0;
    for (int finished = 0; finished < programs;) {
        const std::string fault = answerFilesFault(path("state"));
        EXPECT_EQ(fault, "");
        faults += fault.empty() ? 0 : 1;
        if (faults > 3)
            break;
        for (int status = 0; waitpid(-1, &status, WNOHANG) > 0; ++finished)
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    int items = 0, closed = 0;
    const std::string reports = readToEnd(pipeEnds[0]);
    close(pipeEnds[0]);
    for (size_t start = 0, end; (end = reports.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = reports.substr(start, end - start);
        items += std::stoi(line);
        closed += std::stoi(line.substr(line.find(' ') + 1));
    }
    EXPECT_GT(closed, 0);
    const PrinterState state = savedState();
    EXPECT_EQ(state.grandTotal, 100 * items);
    EXPECT_EQ(state.day.gross(), 100 * items);
    EXPECT_EQ(state.ccf, closed + (state.coupon ? 1 : 0)); // a coupon left open has its number too
}

INSTANTIATE_TEST_SUITE_P(Programs, Selling, ::testing::Values(2, 8), [](const ::testing::TestParamInfo<int>& info) {
    return std::to_string(info.param) + "_programs";
});

// A program whose every call the driver refuses alone, outside the printer's
// lock: a CPF of 40 characters (-2) and a bank with no cheque layout (-7),
// `rounds` times each. Exits with the number of calls that answered
// anything else.
[[noreturn]] void callRefusedAmongOthers(int rounds)
{
    const std::string cpf(40, '1');
    int wrong = 0;
    for (int i = 0; i < rounds; ++i) {
        wrong += Tarvonix_FI_AbreCupom(cpf.c_str()) == -2 ? 0 : 1;
        wrong += Tarvonix_FI_ImprimeCheque("999", "1,00", "Ana", "Curitiba", "", "") == -7 ? 0 : 1;
    }
    _exit(std::min(wrong, 100));
}

// Three programs selling while three others make calls the driver refuses:
// each refused call answers its own code, never -8 for answer files that
// another call's temporaries or cleaning took from under it.
TEST_F(Processes, RefusedCallsAmongSalesAnswerTheirOwnCode)
{
    writeIni("[Printer]\nLockTimeoutMs=20000\n");
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < 6; ++i) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (i % 2 == 0)
                sellAmongOthers(16, pipeEnds[1]);
            callRefusedAmongOthers(200);
        }
        children.push_back(child);
    }
    close(pipeEnds[1]);
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status)) << "killed by a signal";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "calls that did not answer their own code";
    }
    close(pipeEnds[0]);
    const std::string reply = read("state/Retorno.txt");
    EXPECT_EQ(reply.rfind("Funcao: Tarvonix_", 0), 0u) << reply;
}

// Sells table after table and prints a management report after each, and
// reports each coupon's number and the grand total through `report` once
// the driver has answered.
[[noreturn]] void sellForever(int report)
{
    Tarvonix_FI_FechaRelatorioGerencial(); // a report the killed process left open
    int32_t flags = 0;
    if (Tarvonix_FI_FlagsFiscais(&flags) == 1 && (flags & 1) != 0)
        Tarvonix_FI_CancelaCupom(); // and its coupon
    for (;;) {
        Tarvonix_FIR_RegistraVenda("0001", "1", "Item", "FF", "1,000", "1,00", "A", "0,00");
        Tarvonix_FIR_AbreCupomRestaurante("0001", "");
        if (Tarvonix_FI_FechaCupomResumido("Dinheiro", "") != 1)
            continue;
        char coo[7] = {}, total[19] = {};
        Tarvonix_FI_NumeroCupom(coo);
        Tarvonix_FI_GrandeTotal(total);
        const std::string line = std::string(coo) + " " + total + "\n";
        if (write(report, line.data(), line.size()) < 0)
            _exit(1);
        Tarvonix_FI_RelatorioGerencial("Caixa 1");
        Tarvonix_FI_FechaRelatorioGerencial();
    }
}

struct Answered {
    int64_t coo = 0;
    int64_t grandTotal = 0;
};

Answered lastAnswered(const std::string& reports, Answered previous)
{
    size_t start = 0;
    for (size_t end; (end = reports.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = reports.substr(start, end - start);
        const Answered next{std::stoll(line.substr(0, 6)), std::stoll(line.substr(7))};
        EXPECT_GT(next.coo, previous.coo);
        EXPECT_GT(next.grandTotal, previous.grandTotal);
        previous = next;
    }
    return previous;
}

// Everything the child reported until its end of the pipe closed; the first
// report is awaited (10 s at most) before the child is killed at a random
// moment, so that every round kills a process in the middle of its work.
std::string reportsOfKilledChild(pid_t child, int readEnd, std::mt19937& random)
{
    std::string reports;
    char buffer[4096];
    pollfd ready{readEnd, POLLIN, 0};
    if (poll(&ready, 1, 10000) == 1) {
        const ssize_t n = ::read(readEnd, buffer, sizeof buffer);
        reports.append(buffer, static_cast<size_t>(std::max<ssize_t>(n, 0)));
    }
    killWithin(child, 30000, random);
    return reports + readToEnd(readEnd);
}

TEST_F(Processes, KilledAtRandomMomentsLosesNoAnsweredCommand)
{
    std::mt19937 random(20261221);
    Answered answered;
    for (int round = 0; round < 12; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            sellForever(pipeEnds[1]);
        }
        close(pipeEnds[1]);
        const std::string reports = reportsOfKilledChild(child, pipeEnds[0], random);
        close(pipeEnds[0]);
        ASSERT_FALSE(reports.empty()) << "round " << round << ": the child answered nothing";
        answered = lastAnswered(reports, answered);

        couponNumber(); // the next call finishes a printout the kill cut off
        const PrinterState state = savedState();
        EXPECT_GE(state.coo, answered.coo);
        EXPECT_LE(state.coo, answered.coo + 2); // a report and a coupon whose answer the kill cut off
        EXPECT_GE(state.grandTotal, answered.grandTotal);
        EXPECT_EQ(state.grandTotal, state.day.gross()); // one day, no partial update
        EXPECT_EQ(cooHeadersOn(read("state/Bobina.txt")), state.coo) << "the roll has every document, once, in order";
    }
}

// A new printer (its memory gone) on the roll an earlier one left, killed
// at a random moment of its first calls: the next call finds the old roll
// followed by each document the memory holds, once.
TEST_F(Processes, ANewPrinterKilledInItsFirstCallsLeavesTheRollItFoundAsItWas)
{
    writeIni("[Setup]\nRate1=18,00 ICMS\n");
    const std::string earlier = "ROLO DE OUTRA MEMÓRIA\n";
    std::mt19937 random(20261223);
    for (int round = 0; round < 20; ++round) {
        ASSERT_EQ(std::system(("rm -f '" + path("state") + "'/*").c_str()), 0);
        write("state/Bobina.txt", earlier);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            for (;;) {
                Tarvonix_FI_RelatorioGerencial("Caixa 1");
                Tarvonix_FI_FechaRelatorioGerencial();
            }
        killWithin(child, 15000, random);

        couponNumber();
        const std::string roll = read("state/Bobina.txt");
        ASSERT_EQ(roll.substr(0, earlier.size()), earlier) << "round " << round;
        EXPECT_EQ(cooHeadersOn(roll.substr(earlier.size())), savedState().coo) << "round " << round;
    }
}

// A state file of a printer with `reductions` Z records and nothing open.
std::string stateFileOfReductions(int reductions)
{
    StateFileContents file = decodeState(golden("state-version-2.dat"));
    file.state.coupon.reset();
    file.state.tables.clear();
    const ZRecord first = file.fiscalMemory.front();
    file.fiscalMemory.clear();
    for (int crz = 1; crz <= reductions; ++crz) {
        file.fiscalMemory.push_back(first);
        file.fiscalMemory.back().crz = crz;
    }
    file.state.crz = reductions;
    return encodeState(file);
}

int occurrences(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// Killed while it imports a long fiscal memory, or while it prints long
// readings of it: the next call finds the memory whole, imported once, and
// every reading on the roll whole.
TEST_F(Processes, KilledDuringAnImportOrALongReadingLosesNothing)
{
    constexpr int kReductions = 400;
    const std::string file = stateFileOfReductions(kReductions);
    const int64_t firstCoo = decodeState(file).state.coo;
    std::mt19937 random(20261222);
    for (int round = 0; round < 6; ++round) {
        ASSERT_EQ(std::system(("rm -f '" + path("state") + "'/*").c_str()), 0);
        write("state/estado.dat", file);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            for (;;)
                Tarvonix_FI_LeituraMemoriaFiscalReducao("1", "9999");
        killWithin(child, 300000, random);

        const std::string imported = couponNumber();
        EXPECT_EQ(savedReductions(), kReductions) << "round " << round;
        EXPECT_EQ(access(path("state/estado.dat").c_str(), F_OK), -1) << "round " << round;
        EXPECT_EQ(read("state/estado.dat.importado"), file) << "round " << round;
        const std::string roll = read("state/Bobina.txt");
        EXPECT_EQ(occurrences(roll, "LEITURA DA MEMÓRIA FISCAL"), std::stoll(imported) - firstCoo) << "round " << round;
        EXPECT_EQ(occurrences(roll, "REDUÇÕES NO PERÍODO                         0400"),
                  std::stoll(imported) - firstCoo)
            << "round " << round << ": every reading whole";
    }
}

} // namespace
} // namespace ondrixal::test
