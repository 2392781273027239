// A call that fails after its command ran leaves the printer as it was: the
// memory, this process's view of it and any other's, whatever call comes
// next (one the driver answers alone, one the printer refuses, one it does).
#include "CaseName.h"
#include "DriverFixture.h"
#include "FailingDisk.h"

#include "emulator/driver/Memory.h"
#include "emulator/model/Result.h"

#include <csignal>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace ondrixal::test {
namespace {

enum class Failure {
    AnswerFilesUnwritable, // -8: the disk of the answer files full
    RollCannotGrow, // -1: the paper roll's append refused
    BusyAtCommit, // -5: the memory's commit answered busy
    DiskFullAtCommit, // -1: the memory's commit found the disk full
};

enum class NextCall { AnsweredByTheDriver, RefusedByThePrinter, Executed };

struct Case {
    Failure failure;
    NextCall next;
};

int32_t sell(const char* value)
{
    return Tarvonix_FI_VendeItem("001", "Teste", "FF", "I", "1", 2, value, "$", "0,00");
}

// The answer files may be on a small disk of their own, disk/: every case
// runs where the machine gives a mount namespace of the test's own.
class FailedCall : public SmallDiskTest, public ::testing::WithParamInterface<Case> {
protected:
    FailedCall() : SmallDiskTest(Kind::Tmpfs) { }

    // Sells item 002 with the failure planted, and answers its code.
    int32_t sellFailing(Failure failure)
    {
        switch (failure) {
        case Failure::AnswerFilesUnwritable: {
            write("disk/Retorno.txt", "-"); // so that the failing call has it to write
            fillDisk();
            const int32_t answered = sell("7,50");
            unlink(path("disk/filler").c_str());
            return answered;
        }
        case Failure::RollCannotGrow: {
            // A file may not grow past the roll's length: only the roll's
            // append, the first write of the call, is refused.
            const auto previous = std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            const rlimit roll{static_cast<rlim_t>(read("state/Bobina.txt").size()), limit.rlim_max};
            setrlimit(RLIMIT_FSIZE, &roll);
            const int32_t answered = sell("7,50");
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, previous);
            return answered;
        }
        case Failure::BusyAtCommit:
        case Failure::DiskFullAtCommit: {
            FailingJournalFlush flush;
            closeThePrintersMemory(); // opened anew, through the failing layer
            flush.fail(failure == Failure::BusyAtCommit ? SQLITE_BUSY : SQLITE_FULL);
            const int32_t answered = sell("7,50");
            flush.heal();
            EXPECT_TRUE(flush.failed()) << "the commit never flushed the memory's journal";
            return answered;
        }
        }
        return 0;
    }

    // What this process reads of the coupon: its subtotal and last item.
    std::pair<std::string, std::string> ownView()
    {
        char subtotal[15] = {}, item[5] = {};
        EXPECT_EQ(Tarvonix_FI_SubTotal(subtotal), 1);
        EXPECT_EQ(Tarvonix_FI_UltimoItemVendido(item), 1);
        return {subtotal, item};
    }

    // What another process reads: the coupon's total and its item numbers.
    std::pair<Cents, std::vector<int>> othersView() const
    {
        const PrinterState state = savedState();
        std::vector<int> numbers;
        for (const Item& item : state.coupon->items)
            numbers.push_back(item.number);
        return {state.coupon->total(), numbers};
    }
};

TEST_P(FailedCall, LeavesTheMemoryAndEveryViewOfItAsTheyWereWhateverCallComesNext)
{
    const Case c = GetParam();
    const std::string answers = c.failure == Failure::AnswerFilesUnwritable ? "disk" : "state";
    writeIni("[Paths]\nOutputDir=" + answers + "\n");
    ASSERT_EQ(Tarvonix_FI_AbreCupom(""), 1);
    ASSERT_EQ(sell("10,00"), 1);
    const std::string roll = read("state/Bobina.txt");

    const int32_t expected[] = {-8, -1, -5, -1};
    EXPECT_EQ(sellFailing(c.failure), expected[static_cast<int>(c.failure)]) << read(answers + "/Retorno.txt");
    EXPECT_EQ(read("state/Bobina.txt"), roll);

    switch (c.next) {
    case NextCall::AnsweredByTheDriver:
        EXPECT_EQ(Tarvonix_FI_VendeItem("002", std::string(30, 'D').c_str(), "FF", "I", "1", 2, "1,00", "$", "0,00"),
                  -2);
        break;
    case NextCall::RefusedByThePrinter:
        EXPECT_EQ(Tarvonix_FI_AbreCupom(""), 1);
        EXPECT_EQ(status().st1 & ondrixal::st1::kCouponOpen, ondrixal::st1::kCouponOpen) << "a coupon is open";
        break;
    case NextCall::Executed:
        EXPECT_EQ(sell("1,00"), 1);
        break;
    }
    const bool sold = c.next == NextCall::Executed;
    EXPECT_EQ(
        ownView(),
        std::make_pair(std::string(sold ? "00000000001100" : "00000000001000"), std::string(sold ? "0002" : "0001")));
    EXPECT_EQ(othersView(),
              std::make_pair(Cents{sold ? 1100 : 1000}, sold ? std::vector<int>{1, 2} : std::vector<int>{1}));

    // The calls after go on from there, in this process and in another.
    ASSERT_EQ(sell("2,00"), 1);
    EXPECT_EQ(
        ownView(),
        std::make_pair(std::string(sold ? "00000000001300" : "00000000001200"), std::string(sold ? "0003" : "0002")));
    EXPECT_EQ(othersView(),
              std::make_pair(Cents{sold ? 1300 : 1200}, sold ? std::vector<int>{1, 2, 3} : std::vector<int>{1, 2}));
    closeThePrintersMemory();
    EXPECT_EQ(ownView().first, sold ? "00000000001300" : "00000000001200") << "read anew from the memory";
}

std::vector<Case> everyCase()
{
    std::vector<Case> cases;
    for (const Failure f :
         {Failure::AnswerFilesUnwritable, Failure::RollCannotGrow, Failure::BusyAtCommit, Failure::DiskFullAtCommit})
        for (const NextCall n : {NextCall::AnsweredByTheDriver, NextCall::RefusedByThePrinter, NextCall::Executed})
            cases.push_back({f, n});
    return cases;
}

void PrintTo(const Case& c, std::ostream* out)
{
    const char* const failures[] = {"AnswerFilesUnwritable", "RollCannotGrow", "BusyAtCommit", "DiskFullAtCommit"};
    const char* const next[] = {"ThenAnsweredByTheDriver", "ThenRefusedByThePrinter", "ThenExecuted"};
    *out << failures[static_cast<int>(c.failure)] << next[static_cast<int>(c.next)];
}

INSTANTIATE_TEST_SUITE_P(After, FailedCall, ::testing::ValuesIn(everyCase()), ByCase());

} // namespace
} // namespace ondrixal::test
