// More than one process: the state lock, and a process killed at random
// moments while it works.
#include "DriverFixture.h"

#include <algorithm>
#include <csignal>
#include <poll.h>
#include <random>
#include <sys/wait.h>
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

int32_t supplyOneReal() { return Tarvonix_FI_Suprimento("1,00", "Dinheiro"); }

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
    usleep(std::uniform_int_distribution<useconds_t>(0, 30000)(random));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    for (ssize_t n; (n = ::read(readEnd, buffer, sizeof buffer)) > 0;)
        reports.append(buffer, static_cast<size_t>(n));
    return reports;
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
        EXPECT_EQ(state.grandTotal, state.day.gross); // one day, no partial update
        EXPECT_EQ(cooHeadersOn(read("state/Bobina.txt")), state.coo) << "the roll has every document, once, in order";
    }
}

} // namespace
} // namespace ondrixal::test
