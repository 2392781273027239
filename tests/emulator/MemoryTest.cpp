// The printer's memory in its database: state files imported, damage refused
// and left alone, the paper roll kept in step with the memory, the limits
// that keep the memory loadable, and a full disk under each file in turn.
#include "Bench.h"
#include "DriverFixture.h"

#include "emulator/driver/Memory.h"
#include "emulator/model/StateFile.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ondrixal::test {
namespace {

using Memory = DriverTest;

bool exists(const std::string& file) { return access(file.c_str(), F_OK) == 0; }

TEST_F(Memory, StateFilesOfEveryVersionAreImportedOnce)
{
    const struct {
        const char* file;
        const char* coo;
        int64_t grandTotal;
    } versions[] = {{"state-version-1.dat", "000004", 2750}, {"state-version-2.dat", "000005", 1728}, {"state-version-3.dat", "000002", 1250}};
    for (const auto& v : versions) {
        const std::string dir = std::string("printer-") + v.file;
        ASSERT_EQ(mkdir(path(dir).c_str(), 0755), 0);
        writeIni("[Paths]\nStateDir=" + dir + "\n");
        const std::string text = golden(v.file);
        write(dir + "/estado.dat", text);
        EXPECT_EQ(couponNumber(), v.coo) << v.file;
        EXPECT_FALSE(exists(path(dir + "/estado.dat"))) << v.file;
        EXPECT_EQ(read(dir + "/estado.dat.importado"), text) << v.file;
        const PrinterState imported = savedState(dir);
        EXPECT_EQ(imported.grandTotal, v.grandTotal) << v.file;
        EXPECT_EQ(imported.rateChanges.size(), imported.taxRates.size()) << v.file << ": the rates' records";
        EXPECT_EQ(savedReductions(dir), 1) << v.file;

        write(dir + "/estado.dat", text); // as if killed after the import's commit, before the renaming
        EXPECT_EQ(couponNumber(), v.coo) << v.file;
        EXPECT_FALSE(exists(path(dir + "/estado.dat"))) << v.file;
        EXPECT_EQ(savedReductions(dir), 1) << v.file << ": imported twice";
    }
}

// After the commit nothing may answer that the command was not done: a
// state file that cannot be renamed (a folder holds its new name) stays,
// never imported again, and every call answers what it did.
TEST_F(Memory, AStateFileThatCannotBeRenamedLeavesEveryCallAnsweringWhatItDid)
{
    const std::string text = golden("state-version-3.dat");
    write("state/estado.dat", text);
    ASSERT_EQ(mkdir(path("state/estado.dat.importado").c_str(), 0755), 0);
    for (int call = 0; call < 2; ++call) {
        char number[7] = {};
        EXPECT_EQ(Tarvonix_FI_NumeroCupom(number), 1) << "call " << call;
        EXPECT_STREQ(number, "000002") << "call " << call;
    }
    EXPECT_EQ(read("state/estado.dat"), text);
    EXPECT_EQ(savedReductions(), 1) << "imported twice";
}

TEST_F(Memory, ADamagedStateFileIsRefusedForItsReasonAndLeftAsItIs)
{
    std::string damaged = golden("state-version-2.dat");
    damaged[damaged.find("grandTotal 1728") + 11] = '9';
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {{damaged, "a soma de verificação não confere"}, {"ONDRIXAL-STATE 99\n", "versão desconhecida do arquivo de estado"}};
    for (const auto& c : cases) {
        write("state/estado.dat", c.text);
        EXPECT_EQ(Tarvonix_FI_LeituraX(), -1) << c.reason;
        EXPECT_NE(read("state/Retorno.txt").find(c.reason), std::string::npos) << read("state/Retorno.txt");
        EXPECT_EQ(read("state/estado.dat"), c.text);
        EXPECT_FALSE(exists(path("state/estado.dat.importado")));
        EXPECT_EQ(read("state/Bobina.txt"), "");
    }
    write("state/estado.dat", golden("state-version-2.dat"));
    EXPECT_EQ(couponNumber(), "000005");
}

TEST_F(Memory, ADamagedMemoryAnswersMinusOneAndIsLeftAsItIs)
{
    sellCoupon("1,00");
    closeThePrintersMemory();
    const std::string roll = read("state/Bobina.txt");
    const std::string saved = read("state/memoria.db");
    ASSERT_GT(saved.size(), 8192u);
    std::string header = saved, page = saved;
    header.replace(0, 16, "not a database..");
    page.replace(4096, 64, std::string(64, '\xFF')); // the second page's header
    for (const std::string& damaged : {header, page}) {
        write("state/memoria.db", damaged);
        EXPECT_EQ(Tarvonix_FI_LeituraX(), -1);
        EXPECT_NE(read("state/Retorno.txt").find("está danificada"), std::string::npos) << read("state/Retorno.txt");
        EXPECT_EQ(read("state/memoria.db"), damaged);
        EXPECT_EQ(read("state/Bobina.txt"), roll);
    }
    write("state/memoria.db", saved);
    EXPECT_EQ(couponNumber(), "000001");
}

TEST_F(Memory, AMemoryThatCannotBeWrittenChangesNothing)
{
    sellCoupon("1,00");
    closeThePrintersMemory();
    const std::string roll = read("state/Bobina.txt");
    ASSERT_EQ(mkdir(path("state/memoria.db-wal").c_str(), 0755), 0); // where its journal goes
    EXPECT_EQ(Tarvonix_FI_LeituraX(), -1);
    EXPECT_NE(read("state/Retorno.txt").find("nada foi feito"), std::string::npos) << read("state/Retorno.txt");
    EXPECT_EQ(read("state/Bobina.txt"), roll);
    ASSERT_EQ(rmdir(path("state/memoria.db-wal").c_str()), 0);
    EXPECT_EQ(couponNumber(), "000001");
}

TEST_F(Memory, AMemoryHeldByAnotherProgramPastTheTimeoutIsAPortError)
{
    sellCoupon("1,00");
    {
        PrinterMemory other(path("state/memoria.db"), 0); // as another program would, with sqlite3
        other.begin();
        EXPECT_EQ(Tarvonix_FI_LeituraX(), -5);
        EXPECT_NE(read("state/Retorno.txt").find("em uso por outro processo"), std::string::npos) << read("state/Retorno.txt");
    }
    EXPECT_EQ(Tarvonix_FI_LeituraX(), 1);
    EXPECT_EQ(couponNumber(), "000002");
}

std::vector<CallRecord> loggedCalls(const std::string& memoryFile) { return MemoryReader(memoryFile).callsAfter(0); }

// Refused by the printer, so in the log, each with an argument of its own.
void refusedCalls(int from, int to)
{
    for (int i = from; i <= to; ++i)
        EXPECT_EQ(Tarvonix_FI_TerminaFechamentoCupom(std::to_string(i).c_str()), 1);
}

TEST_F(Memory, TheCallLogKeepsTheNewestCallLogSizeCallsWithTheirRecords)
{
    writeIni("[Printer]\nCallLogSize=5\n");
    refusedCalls(1, 8);
    const std::vector<CallRecord> calls = loggedCalls(path("state/memoria.db"));
    ASSERT_EQ(calls.size(), 5u);
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].id, static_cast<int64_t>(i) + 4);
        EXPECT_EQ(calls[i].arguments, std::vector<std::string>{"\"" + std::to_string(i + 4) + "\""});
    }
    const CallRecord& last = calls.back();
    EXPECT_EQ(last.function, "Tarvonix_FI_TerminaFechamentoCupom");
    EXPECT_EQ(last.processId, getpid());
    EXPECT_EQ(last.returnCode, 1);
    EXPECT_EQ(Triple({last.ack, last.st1, last.st2}), status());
    EXPECT_NE(read("state/Retorno.txt").find("Motivo: " + last.reason + "\n"), std::string::npos) << last.reason;
    EXPECT_EQ(MemoryReader(path("state/memoria.db")).callsAfter(calls[3].id).size(), 1u);
}

// An argument the driver refuses never reaches the printer, yet the call is
// in the log with its reason, once the memory exists.
TEST_F(Memory, ACallTheDriverRefusesAloneIsLoggedWithItsReason)
{
    ASSERT_EQ(Tarvonix_FI_LeituraX(), 1); // the memory is made by a command
    ASSERT_EQ(Tarvonix_FI_Sangria("1.00"), -2);
    const std::string reason = read("state/Retorno.txt");
    const std::vector<CallRecord> calls = loggedCalls(path("state/memoria.db"));
    ASSERT_EQ(calls.size(), 2u) << "the X, then the withdrawal and its refused argument";
    EXPECT_EQ(calls[1].function, "Tarvonix_FI_Sangria");
    EXPECT_EQ(calls[1].returnCode, -2);
    EXPECT_FALSE(calls[1].reason.empty());
    EXPECT_NE(reason.find("Motivo: " + calls[1].reason + "\n"), std::string::npos) << reason;
}

// A memory made before the call log gets it with its next call.
TEST_F(Memory, AMemoryWithoutACallLogGetsOne)
{
    refusedCalls(1, 1);
    closeThePrintersMemory();
    {
        Database db(path("state/memoria.db"), 1000);
        db.execute("DROP TABLE call_log; UPDATE meta SET value = '1' WHERE key = 'format'");
    }
    EXPECT_TRUE(loggedCalls(path("state/memoria.db")).empty());
    writeIni();
    refusedCalls(2, 2);
    const std::vector<CallRecord> calls = loggedCalls(path("state/memoria.db"));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments, std::vector<std::string>{"\"2\""});
    EXPECT_EQ(couponNumber(), "000000");
}

// Commands run on the memory, as the driver runs them, beside the same
// commands on a bench: after each, the memory read anew must hold what the
// bench holds, row for row.
class MemoryBeside {
public:
    explicit MemoryBeside(const std::string& file) : file_(file), memory_(file, 1000) {}

    // `memory` another connection, as another process would be.
    void step(const char* what, const std::function<Result(Printer&)>& command, PrinterMemory* memory = nullptr)
    {
        if (!run(memory ? *memory : memory_, command, true))
            return;
        const Result r = bench_.run(command);
        ASSERT_TRUE(r.executed()) << what << ": " << r.reason;
        EXPECT_TRUE(imageOf(MemoryReader(file_).state()) == imageOf(bench_.state)) << what;
    }
    // A command whose call was rolled back (its answer files not written).
    void rolledBack(const std::function<Result(Printer&)>& command) { run(memory_, command, false); }

private:
    bool run(PrinterMemory& memory, const std::function<Result(Printer&)>& command, bool commit)
    {
        memory.begin();
        PrinterState state = memory.load();
        Printer printer(state, memory.fiscalMemory(), bench_.clock, bench_.machine);
        printer.catchUp();
        command(printer);
        memory.save(std::move(state));
        commit ? memory.commit() : memory.rollback();
        return commit;
    }

    std::string file_;
    PrinterMemory memory_;
    Bench bench_;
};

TEST_F(Memory, HoldsEveryRowACommandChangedWhereverTheListWent)
{
    MemoryBeside m(path("memoria.db"));
    PrinterMemory other(path("memoria.db"), 1000);
    const ItemSale rice = itemSale("FF", 1000, 1990), beans = itemSale("II", 3000, 8490);
    ItemSale beansAgain = beans, oneBeans = beans;
    beansAgain.unitPrice = 9290;
    oneBeans.quantity = 1000;
    m.step("rates", [](Printer& p) { return p.programTaxRate(1800, false); });
    m.step("coupon", [](Printer& p) { return p.openCoupon(""); });
    for (int i = 0; i < 3; ++i)
        m.step("item", [&](Printer& p) { return p.sellItem(rice); });
    m.step("item 2 cancelled", [](Printer& p) { return p.cancelItem(2); });
    m.rolledBack([&](Printer& p) { return p.sellItem(beans); });
    m.step("an item after a rollback", [&](Printer& p) { return p.sellItem(beans); });
    m.step("item by another process", [&](Printer& p) { return p.sellItem(rice); }, &other);
    m.step("last item cancelled", [](Printer& p) { return p.cancelLastItem(); });
    m.step("closing", [](Printer& p) { return p.startClosing(Adjustment::Discount, AmountKind::Value, 0); });
    m.step("payment", [](Printer& p) { return p.pay("Dinheiro", 10000); });
    m.step("the coupon become the last", [](Printer& p) { return p.finishClosing(""); });
    m.step("new coupon", [](Printer& p) { return p.openCoupon(""); });
    m.step("its item", [&](Printer& p) { return p.sellItem(beans); });
    m.step("coupon cancelled", [](Printer& p) { return p.cancelCoupon(); });

    m.step("table 1", [&](Printer& p) { return p.registerTableSale(1, rice); });
    m.step("table 1 again", [&](Printer& p) { return p.registerTableSale(1, beans); });
    m.step("table 2", [&](Printer& p) { return p.registerTableSale(2, rice); });
    m.step("table 3", [&](Printer& p) { return p.registerTableSale(3, rice); });
    m.step("menu price changed", [&](Printer& p) { return p.registerTableSale(3, beansAgain); });
    m.step("part of an item cancelled", [&](Printer& p) { return p.cancelTableSale(1, oneBeans); });
    m.step("an item taken out", [&](Printer& p) { return p.cancelTableSale(1, rice); });
    m.step("table 1 emptied", [&](Printer& p) { return p.moveTableItem(1, 2, itemSale("II", 2000, 8490)); });
    m.step("table 3 renumbered", [](Printer& p) { return p.moveTable(3, 4); });
    m.step("table 4 into table 2", [](Printer& p) { return p.moveTable(4, 2); });
    m.step("table 2 become the coupon", [](Printer& p) { return p.openTableCoupon(2, ""); });
}

TEST_F(Memory, ARollLeftLongerByACrashIsCutBackAndOneChangedByHandIsKept)
{
    ASSERT_EQ(Tarvonix_FI_LeituraX(), 1);
    const std::string whole = read("state/Bobina.txt");
    write("state/Bobina.txt", whole + "half a document that was never committ"); // killed before the commit
    EXPECT_EQ(couponNumber(), "000001");
    EXPECT_EQ(read("state/Bobina.txt"), whole);
    write("state/Bobina.txt", "a roll changed by hand\n");
    EXPECT_EQ(couponNumber(), "000001");
    ASSERT_EQ(Tarvonix_FI_LeituraX(), 1);
    EXPECT_EQ(read("state/Bobina.txt").rfind("a roll changed by hand\n", 0), 0u);
    EXPECT_NE(read("state/Bobina.txt").find("COO: 000002"), std::string::npos);
}

// A state file whose coupon already holds `items` items and takes more.
std::string stateWithCouponOf(size_t items)
{
    StateFileContents file = decodeState(golden("state-version-2.dat"));
    Coupon& coupon = *file.state.coupon;
    coupon.phase = CouponPhase::Selling;
    coupon.payments.clear();
    const Item first = coupon.items[0];
    coupon.items.clear();
    while (coupon.items.size() < items) {
        Item copy = first;
        copy.number = static_cast<int>(coupon.items.size()) + 1;
        coupon.items.push_back(copy);
    }
    return encodeState(file);
}

TEST_F(Memory, The999thItemIsSoldAndThe1000thRefusedWithThePrinterStillWorking)
{
    writeIni("[Printer]\nClockOffsetDays=0\n");
    write("state/estado.dat", stateWithCouponOf(998));
    const auto sell = [] { return Tarvonix_FI_VendeItem("7", "Bala", "II", "I", "1", 2, "0,10", "$", "0,00"); };
    ASSERT_EQ(sell(), 1);
    EXPECT_EQ(status(), (Triple{6, 0, 0}));
    EXPECT_EQ(sell(), 1);
    EXPECT_EQ(status(), (Triple{6, 0, 1}));
    char last[5] = {};
    EXPECT_EQ(Tarvonix_FI_UltimoItemVendido(last), 1);
    EXPECT_STREQ(last, "0999");
    ASSERT_EQ(Tarvonix_FI_CancelaItemGenerico("999"), 1);
    EXPECT_EQ(status(), (Triple{6, 0, 0}));
    const PrinterState saved = savedState(); // as another process reads it
    ASSERT_EQ(saved.coupon->items.size(), 999u);
    EXPECT_TRUE(saved.coupon->items[998].cancelled) << "the changed item's row was written";
    EXPECT_FALSE(saved.coupon->items[997].cancelled);
    ASSERT_EQ(Tarvonix_FI_IniciaFechamentoCupom("D", "$", "0,00"), 1);
    ASSERT_EQ(Tarvonix_FI_EfetuaFormaPagamento("Dinheiro", "99999,00"), 1);
    ASSERT_EQ(Tarvonix_FI_TerminaFechamentoCupom(""), 1);
    EXPECT_EQ(status(), (Triple{6, 0, 0}));
    EXPECT_EQ(couponNumber(), "000005"); // the coupon's own
}

// ---- a full disk -----------------------------------------------------------------

enum class OnFullDisk { Memory, Roll, Answers };

class FullDisk : public DriverTest, public ::testing::WithParamInterface<OnFullDisk> {
protected:
    void SetUp() override
    {
        DriverTest::SetUp();
        // A private mount namespace: the small disk is this process's alone.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            GTEST_SKIP() << "no mount namespace of our own here (unshare needs root): the full disk is not tested";
        ASSERT_EQ(mkdir(path("disk").c_str(), 0755), 0);
        if (mount("tmpfs", path("disk").c_str(), "tmpfs", 0, "size=1m") != 0)
            GTEST_SKIP() << "a tmpfs cannot be mounted here: the full disk is not tested";
        mounted_ = true;
    }
    void TearDown() override
    {
        if (mounted_)
            umount2(path("disk").c_str(), MNT_DETACH); // the library may still hold the memory there
        DriverTest::TearDown();
    }
    // Fills the disk, leaving nothing free.
    void fill()
    {
        const int fd = open(path("disk/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'x');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        close(fd);
    }
    void freeBytes(off_t bytes)
    {
        struct stat info {};
        ASSERT_EQ(stat(path("disk/filler").c_str(), &info), 0);
        ASSERT_EQ(truncate(path("disk/filler").c_str(), std::max<off_t>(0, info.st_size - bytes)), 0);
    }

private:
    bool mounted_ = false;
};

TEST_P(FullDisk, EveryCallAnsweredDoneIsInTheMemoryAndOnTheRollOnceAndEveryOtherChangedNothing)
{
    const OnFullDisk where = GetParam();
    const std::string stateDir = where == OnFullDisk::Memory ? "disk" : "state";
    writeIni(std::string("[Paths]\nStateDir=") + stateDir + "\nOutputDir=" + (where == OnFullDisk::Answers ? "disk" : "state") +
             "\nPaperRoll=" + (where == OnFullDisk::Roll ? "disk" : "state") + "/Bobina.txt\n");
    const std::string rollFile = (where == OnFullDisk::Roll ? "disk" : "state") + std::string("/Bobina.txt");
    ASSERT_EQ(Tarvonix_FI_Suprimento("1,00", "Dinheiro"), 1);
    fill();
    // Space comes back slower than the roll takes it, and slower at first
    // than a commit of the memory needs.
    const int roundsToAPage = where == OnFullDisk::Roll ? 12 : 2;
    int64_t done = 1;
    int failed = 0;
    for (int round = 0; round < 48; ++round) {
        if ((round + 1) % roundsToAPage == 0)
            freeBytes(4096);
        const std::string answers = where == OnFullDisk::Answers ? "disk" : "state";
        write(answers + "/Status.txt", "-"); // so that the call has both to write
        write(answers + "/Retorno.txt", "-");
        const std::string roll = read(rollFile);
        const int32_t answer = Tarvonix_FI_Suprimento("1,00", "Dinheiro");
        EXPECT_TRUE(answer == 1 || answer == -1 || answer == -8) << answer;
        if (answer != 1) {
            EXPECT_EQ(read(rollFile), roll) << "a failed call leaves the roll as it was";
        }
        done += answer == 1 ? 1 : 0;
        failed += answer == 1 ? 0 : 1;
    }
    ASSERT_EQ(unlink(path("disk/filler").c_str()), 0);
    ASSERT_EQ(Tarvonix_FI_Suprimento("1,00", "Dinheiro"), 1);
    ++done;
    EXPECT_GT(failed, 0) << "the disk was never full";
    EXPECT_GT(done, 2) << "no call got through the full disk";
    const PrinterState state = savedState(stateDir);
    EXPECT_EQ(state.day.supplies, 100 * done);
    EXPECT_EQ(state.coo, done);
    EXPECT_EQ(cooHeadersOn(read(rollFile)), done) << "every document once, in order";
}

std::string fullDiskName(const ::testing::TestParamInfo<OnFullDisk>& info)
{
    const char* const names[] = {"TheMemory", "TheRoll", "TheAnswerFiles"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Under, FullDisk, ::testing::Values(OnFullDisk::Memory, OnFullDisk::Roll, OnFullDisk::Answers),
                         fullDiskName);

} // namespace
} // namespace ondrixal::test
