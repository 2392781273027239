// The printer's memory in its database: state files imported, damage refused
// and left alone, the paper roll kept in step with the memory, the limits
// that keep the memory loadable, and a full disk under each file in turn.
#include "CaseName.h"
#include "Bench.h"
#include "DriverFixture.h"

#include "emulator/driver/Memory.h"
#include "emulator/model/StateFile.h"

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace ondrixal::test {
namespace {

using Memory = DriverTest;

bool exists(const std::string& file)
{
    return access(file.c_str(), F_OK) == 0;
}

TEST_F(Memory, StateFilesOfEveryVersionAreImportedOnce)
{
    const struct {
        const char* file;
        const char* coo;
        int64_t grandTotal;
    } versions[] = {{"state-version-1.dat", "000004", 2750},
                    {"state-version-2.dat", "000005", 1728},
                    {"state-version-3.dat", "000002", 1250}};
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
    // A file cannot be renamed over a folder, so the renaming fails after the import has been
    // committed.
    ASSERT_EQ(mkdir(path("state/estado.dat.importado").c_str(), 0755), 0);
    // The first call imports the file and fails to rename it; the second finds both the memory and
    // the file, and must not import again.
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
    } cases[] = {{damaged, "a soma de verificação não confere"},
                 {"ONDRIXAL-STATE 99\n", "versão desconhecida do arquivo de estado"}};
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
    // SQLite keeps recent commits in the -wal file and folds them into the database when the last
    // connection closes. Without this the copy taken below might lack the sale, and the damage
    // might be hidden by newer pages.
    closeThePrintersMemory();
    const std::string roll = read("state/Bobina.txt");
    const std::string saved = read("state/memoria.db");
    // The second damage is put at byte 4096, so the file must reach well past it.
    ASSERT_GT(saved.size(), 8192u);
    std::string header = saved, page = saved;
    // The first 16 bytes are SQLite's own mark of a database file. The text put there has the same
    // length, so nothing else moves.
    header.replace(0, 16, "not a database..");
    page.replace(4096, 64, std::string(64, '\xFF')); // the second page's header
    // One damage shows at the very start of the file, the other when the page is read. Both must
    // give the same answer, with the file neither repaired nor replaced.
    for (const std::string& damaged : {header, page}) {
        write("state/memoria.db", damaged);
        EXPECT_EQ(Tarvonix_FI_LeituraX(), -1);
        EXPECT_NE(read("state/Retorno.txt").find("está danificada"), std::string::npos) << read("state/Retorno.txt");
        EXPECT_EQ(read("state/memoria.db"), damaged);
        EXPECT_EQ(read("state/Bobina.txt"), roll);
    }
    // With the old bytes back the coupon is there again, so the failed calls left nothing behind
    // that spoils the memory.
    write("state/memoria.db", saved);
    EXPECT_EQ(couponNumber(), "000001");
}

TEST_F(Memory, AMemoryThatCannotBeWrittenChangesNothing)
{
    sellCoupon("1,00");
    // The memory must be closed first, since an open one may have its -wal in place and the folder
    // could not be made.
    closeThePrintersMemory();
    const std::string roll = read("state/Bobina.txt");
    ASSERT_EQ(mkdir(path("state/memoria.db-wal").c_str(), 0755), 0); // where its journal goes
    EXPECT_EQ(Tarvonix_FI_LeituraX(), -1);
    EXPECT_NE(read("state/Retorno.txt").find("nada foi feito"), std::string::npos) << read("state/Retorno.txt");
    // The roll must not show a document the memory could not take.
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
        EXPECT_NE(read("state/Retorno.txt").find("em uso por outro processo"), std::string::npos)
            << read("state/Retorno.txt");
    }
    EXPECT_EQ(Tarvonix_FI_LeituraX(), 1);
    EXPECT_EQ(couponNumber(), "000002");
}

// Another program (sqlite3, a backup) holding the memory for less than
// LockTimeoutMs: the call waits for it, then is done.
TEST_F(Memory, AMemoryHeldByAnotherProgramWithinTheTimeoutIsWaitedFor)
{
    writeIni("[Printer]\nLockTimeoutMs=20000\n");
    sellCoupon("1,00");
    PrinterMemory other(path("state/memoria.db"), 0);
    other.begin();
    std::thread lettingGo([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.rollback();
    });
    EXPECT_EQ(Tarvonix_FI_LeituraX(), 1) << read("state/Retorno.txt");
    lettingGo.join();
    EXPECT_EQ(couponNumber(), "000002");
}

// A change made to the memory by another program, the library's hold on
// it closed first.
void changeTheMemory(const std::string& file, const std::string& sql)
{
    Database db(file, 1000);
    db.execute(sql.c_str());
}

TEST_F(Memory, AMemoryOfANewerFormatIsRefusedAndLeftAsItIs)
{
    sellCoupon("1,00");
    closeThePrintersMemory();
    int64_t format = 0;
    {
        Database db(path("state/memoria.db"), 1000);
        Statement& query = db.statement("SELECT value FROM meta WHERE key = 'format'");
        ASSERT_TRUE(query.step());
        format = std::stoll(query.text(0));
    }
    changeTheMemory(path("state/memoria.db"),
                    "UPDATE meta SET value = '" + std::to_string(format + 1) + "' WHERE key = 'format'");
    const std::string newer = read("state/memoria.db"), roll = read("state/Bobina.txt");
    EXPECT_EQ(Tarvonix_FI_LeituraX(), -1);
    EXPECT_NE(read("state/Retorno.txt").find("tem um formato que esta versão não conhece"), std::string::npos)
        << read("state/Retorno.txt");
    EXPECT_EQ(Tarvonix_FI_Sangria("1.00"), -2) << "a call the driver answers alone";
    closeThePrintersMemory();
    EXPECT_TRUE(read("state/memoria.db") == newer) << "the memory was changed";
    EXPECT_EQ(read("state/Bobina.txt"), roll);
}

// The line `key value` of a section of the memory set to `value`.
void setNumber(const std::string& file, const char* section, const std::string& key, int64_t value)
{
    Database db(file, 1000);
    Statement& query = db.statement("SELECT data FROM section WHERE name = ?1");
    ASSERT_TRUE(query.bind(1, std::string(section)).step()) << section;
    std::string text = "\n" + query.text(0);
    query.reset();
    const size_t at = text.find("\n" + key + " ");
    ASSERT_NE(at, std::string::npos) << key;
    const size_t from = at + key.size() + 2;
    text.replace(from, text.find('\n', from) - from, std::to_string(value));
    db.statement("UPDATE section SET data = ?2 WHERE name = ?1")
        .bind(1, std::string(section))
        .bind(2, text.substr(1))
        .run();
}

// Every counter one past the digits it is printed in is damage: refused
// when the memory is read, the memory left as it is; at its last value it
// is read.
TEST_F(Memory, EveryCounterOnePastItsPrintedWidthIsRefusedOnLoad)
{
    sellCoupon("1,00");
    const struct {
        const char* section;
        const char* key;
        int64_t most;
    } counters[] = {{"counters", "coo", kMaxDocumentCounter}, {"counters", "ccf", kMaxDocumentCounter},
                    {"counters", "gnf", kMaxDocumentCounter}, {"counters", "grg", kMaxDocumentCounter},
                    {"counters", "cdc", kMaxVoucherCounter},  {"counters", "crz", kMaxReductions},
                    {"counters", "cro", kMaxRestarts},        {"day", "cancelledCoupons", kMaxDayCount}};
    for (const auto& c : counters) {
        for (const int64_t value : {c.most, c.most + 1}) {
            closeThePrintersMemory();
            setNumber(path("state/memoria.db"), c.section, c.key, value);
            const std::string memory = read("state/memoria.db");
            char number[7] = {};
            const int32_t answered = Tarvonix_FI_NumeroCupom(number);
            closeThePrintersMemory();
            if (value == c.most) {
                EXPECT_EQ(answered, 1) << c.key << " " << value << ": " << read("state/Retorno.txt");
                continue;
            }
            EXPECT_EQ(answered, -1) << c.key << " " << value;
            EXPECT_NE(read("state/Retorno.txt").find("está danificada"), std::string::npos)
                << read("state/Retorno.txt");
            EXPECT_TRUE(read("state/memoria.db") == memory) << c.key << ": the memory was changed";
        }
        setNumber(path("state/memoria.db"), c.section, c.key, 1);
    }
}

// What another program changed while this process holds the state is
// checked as it is read onto it: a row or a section past the printer's
// limits is damage, refused, the memory left as it is.
TEST_F(Memory, AChangeOfAnotherProgramPastThePrintersLimitsIsRefusedAsItIsRead)
{
    const std::function<void(PrinterState&)> damages[] = {
        [](PrinterState& s) { s.coupon->items.change(0).quantity = 100000000; }, // 100.000,000: one digit too many
        [](PrinterState& s) { s.coo = 1000000; },
    };
    for (const auto& damage : damages) {
        ASSERT_EQ(Tarvonix_FI_AbreCupom(""), 1);
        ASSERT_EQ(Tarvonix_FI_VendeItem("001", "Teste", "FF", "I", "1", 2, "1,00", "$", "0,00"), 1);
        {
            PrinterMemory other(path("state/memoria.db"), 1000);
            other.begin();
            PrinterState state = other.load();
            damage(state);
            other.save(std::move(state));
            other.commit();
        }
        EXPECT_EQ(Tarvonix_FI_SubTotal(nullptr), -1);
        EXPECT_NE(read("state/Retorno.txt").find("está danificada"), std::string::npos) << read("state/Retorno.txt");
        closeThePrintersMemory();
        std::filesystem::remove(path("state/memoria.db"));
        std::filesystem::remove(path("state/Bobina.txt"));
    }
}

// A number of the memory's own records that is not one: damage, told as
// such, the memory left as it is.
TEST_F(Memory, ADamagedNumberInTheMemorysRecordsIsTheDamagedMemorysReason)
{
    ASSERT_EQ(Tarvonix_FIR_RegistraVenda("0001", "1", "Cafe", "FF", "1,000", "3,00", "A", "0,00"), 1);
    closeThePrintersMemory();
    const char* const damages[] = {"UPDATE meta SET value = '12a' WHERE key = 'rollLength'",
                                   "UPDATE meta SET value = 'dois' WHERE key = 'format'",
                                   "UPDATE table_item SET table_number = 'um'"};
    const std::string good = read("state/memoria.db");
    for (const char* damage : damages) {
        write("state/memoria.db", good);
        changeTheMemory(path("state/memoria.db"), damage);
        const std::string damaged = read("state/memoria.db");
        EXPECT_EQ(Tarvonix_FI_LeituraX(), -1) << damage;
        EXPECT_NE(read("state/Retorno.txt").find("está danificada"), std::string::npos)
            << damage << ": " << read("state/Retorno.txt");
        closeThePrintersMemory();
        EXPECT_TRUE(read("state/memoria.db") == damaged) << damage << ": the memory was changed";
    }
}

// A statement is handed out from its first row with nothing bound, however
// its last user left it (a caller that threw in the middle of its rows).
TEST_F(Memory, ACachedStatementIsHandedOutReset)
{
    Database db(path("numbers.db"), 1000);
    db.execute("CREATE TABLE n(v INTEGER); INSERT INTO n VALUES(1), (2), (3)");
    const char* const sql = "SELECT v FROM n WHERE ?1 IS NULL OR v > ?1 ORDER BY v";
    Statement& left = db.statement(sql);
    left.bind(1, int64_t{1});
    ASSERT_TRUE(left.step());
    EXPECT_EQ(left.integer(0), 2);
    const std::string sameText = sql; // another copy of the text: the same statement
    Statement& again = db.statement(sameText.c_str());
    EXPECT_EQ(&again, &left);
    ASSERT_TRUE(again.step());
    EXPECT_EQ(again.integer(0), 1) << "the first row, nothing bound";
    char reused[] = "SELECT 1"; // one buffer, another text: another statement
    Statement& one = db.statement(reused);
    reused[7] = '2';
    Statement& two = db.statement(reused);
    EXPECT_NE(&two, &one);
    ASSERT_TRUE(two.step());
    EXPECT_EQ(two.integer(0), 2);
}

std::vector<CallRecord> loggedCalls(const std::string& memoryFile)
{
    return MemoryReader(memoryFile).callsAfter(0);
}

// Refused by the printer, so in the log, each with an argument of its own.
void refusedCalls(int from, int to)
{
    // No coupon is open, so the printer refuses the command. The function still answers 1, because
    // the refusal is told by the status and not by the return code.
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
        // Of eight calls the newest five stay, with ids 4 to 8. The ids are not given anew when
        // old calls are dropped. The argument of each call equals its id, which shows that the
        // records stayed with their calls.
        EXPECT_EQ(calls[i].id, static_cast<int64_t>(i) + 4);
        EXPECT_EQ(calls[i].arguments, std::vector<std::string>{"\"" + std::to_string(i + 4) + "\""});
    }
    const CallRecord& last = calls.back();
    EXPECT_EQ(last.function, "Tarvonix_FI_TerminaFechamentoCupom");
    EXPECT_EQ(last.processId, getpid());
    EXPECT_EQ(last.returnCode, 1);
    // The log, the status call and the answer file must tell the same story of the last call.
    EXPECT_EQ(Triple({last.ack, last.st1, last.st2}), status());
    EXPECT_NE(read("state/Retorno.txt").find("Motivo: " + last.reason + "\n"), std::string::npos) << last.reason;
    // The fourth record has id 7, so only id 8 comes after it: the id given is itself left out.
    EXPECT_EQ(MemoryReader(path("state/memoria.db")).callsAfter(calls[3].id).size(), 1u);
}

// An argument the driver refuses never reaches the printer, yet the call is
// in the log with its reason, once the memory exists.
TEST_F(Memory, ACallTheDriverRefusesAloneIsLoggedWithItsReason)
{
    ASSERT_EQ(Tarvonix_FI_LeituraX(), 1); // the memory is made by a command
    // The amount has a point where the driver takes a comma, so it is refused with -2.
    ASSERT_EQ(Tarvonix_FI_Sangria("1.00"), -2);
    // The answer file is read at once, before another call can write over it.
    const std::string reason = read("state/Retorno.txt");
    const std::vector<CallRecord> calls = loggedCalls(path("state/memoria.db"));
    ASSERT_EQ(calls.size(), 2u) << "the X, then the withdrawal and its refused argument";
    EXPECT_EQ(calls[1].function, "Tarvonix_FI_Sangria");
    EXPECT_EQ(calls[1].returnCode, -2);
    EXPECT_FALSE(calls[1].reason.empty());
    EXPECT_NE(reason.find("Motivo: " + calls[1].reason + "\n"), std::string::npos) << reason;
}

// A memory of an older format is upgraded by its next call: before the
// change numbers (2), before the call log too (1).
TEST_F(Memory, AMemoryOfAnOlderFormatIsUpgradedByItsNextCall)
{
    const char* const withoutChangeNumbers =
        "DROP TABLE row_list; DROP INDEX coupon_item_by_change; "
        "DROP INDEX table_item_by_change; DROP INDEX menu_item_by_change; "
        "ALTER TABLE section DROP COLUMN change_number; ALTER TABLE coupon_item DROP COLUMN change_number; "
        "ALTER TABLE table_item DROP COLUMN change_number; ALTER TABLE menu_item DROP COLUMN change_number; "
        "DELETE FROM meta WHERE key = 'change'; ";
    for (const int format : {2, 1}) {
        ASSERT_EQ(Tarvonix_FI_AbreCupom(""), 1);
        refusedCalls(1, 1);
        closeThePrintersMemory();
        {
            Database db(path("state/memoria.db"), 1000);
            db.execute((std::string(withoutChangeNumbers) + (format == 1 ? "DROP TABLE call_log; " : "") +
                        "UPDATE meta SET value = '" + std::to_string(format) + "' WHERE key = 'format'")
                           .c_str());
        }
        EXPECT_EQ(loggedCalls(path("state/memoria.db")).size(), format == 1 ? 0u : 2u) << format;
        refusedCalls(2, 2);
        const std::vector<CallRecord> calls = loggedCalls(path("state/memoria.db"));
        ASSERT_FALSE(calls.empty()) << format;
        EXPECT_EQ(calls.back().arguments, std::vector<std::string>{"\"2\""});
        ASSERT_EQ(Tarvonix_FI_VendeItem("001", "Teste", "FF", "I", "1", 2, "1,00", "$", "0,00"), 1) << format;
        EXPECT_EQ(savedState().coupon->items.size(), 1u) << format;
        ASSERT_EQ(Tarvonix_FI_CancelaCupom(), 1) << format;
    }
}

// Commands run on the memory, as the driver runs them, beside the same
// commands on a bench, by two connections in turn as two processes would:
// after each, the memory read anew, and each connection's own state (the
// one that ran the command, and the other with what changed read onto the
// state it had), must hold what the bench holds, row for row.
class MemoryBeside {
public:
    explicit MemoryBeside(const std::string& file) : file_(file), memories_{{{file, 1000}, {file, 1000}}} { }

    void step(const char* what, const std::function<Result(Printer&)>& command)
    {
        PrinterMemory& memory = memories_[turn_++ % 2];
        run(memory, command, true);
        const Result r = bench_.run(command);
        ASSERT_TRUE(r.executed()) << what << ": " << r.reason;
        const StateImage expected = imageOf(bench_.state);
        EXPECT_TRUE(imageOf(MemoryReader(file_).state()) == expected) << what;
        for (PrinterMemory& each : memories_)
            EXPECT_TRUE(imageOf(peek(each)) == expected)
                << what << ", as connection " << (&each - memories_.data()) << " holds it";
    }
    // A command whose call was rolled back (its answer files not written).
    void rolledBack(const std::function<Result(Printer&)>& command) { run(memories_[turn_ % 2], command, false); }

private:
    void run(PrinterMemory& memory, const std::function<Result(Printer&)>& command, bool commit)
    {
        memory.begin();
        PrinterState state = memory.load();
        Printer printer(state, memory.fiscalMemory(), bench_.clock, bench_.machine);
        printer.catchUp();
        command(printer);
        memory.save(std::move(state));
        commit ? memory.commit() : memory.rollback();
    }
    // The state the connection holds, given back unchanged (nothing written).
    static PrinterState peek(PrinterMemory& memory)
    {
        memory.begin();
        PrinterState state = memory.load();
        PrinterState copy = state;
        memory.save(std::move(state));
        memory.commit();
        return copy;
    }

    std::string file_;
    std::array<PrinterMemory, 2> memories_;
    size_t turn_ = 0;
    Bench bench_;
};

TEST_F(Memory, HoldsEveryRowACommandChangedWhereverTheListWent)
{
    MemoryBeside m(path("memoria.db"));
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
    m.step("item by another process", [&](Printer& p) { return p.sellItem(rice); });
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

// A call killed before its answers were in place left their temporaries:
// they are cleared by this process's first call there. Those of a process
// that still runs (pid 1 here) are another program's call's own, and stay.
TEST_F(Memory, TheAnswersTemporariesACrashLeftAreCleared)
{
    const pid_t killed = fork();
    if (killed == 0)
        _exit(0);
    ASSERT_EQ(waitpid(killed, nullptr, 0), killed);
    const std::string ended = std::to_string(killed);
    write("state/.Status.txt.tmp-" + ended + "-1", "6,0,0\n");
    write("state/.Retorno.txt.tmp-" + ended + "-2", "Funcao: ...\n");
    write("state/.Retorno.txt.tmp-1-3", "Funcao: ...\n");
    EXPECT_EQ(couponNumber(), "000000");
    EXPECT_FALSE(exists(path("state/.Status.txt.tmp-" + ended + "-1")));
    EXPECT_FALSE(exists(path("state/.Retorno.txt.tmp-" + ended + "-2")));
    EXPECT_TRUE(exists(path("state/.Retorno.txt.tmp-1-3")));
}

// Each call's answer takes the place of the one before as one step, and the
// one before goes: calls whose answers differ leave nothing beside them.
TEST_F(Memory, AnAnswerThatTakesThePlaceOfTheOneBeforeLeavesNothingBeside)
{
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(Tarvonix_FI_LeituraX(), 1);
        EXPECT_EQ(couponNumber(), "00000" + std::to_string(i + 1));
    }
    EXPECT_NE(read("state/Retorno.txt").find("Funcao: Tarvonix_FI_NumeroCupom"), std::string::npos);
    std::string left;
    for (const auto& entry : std::filesystem::directory_iterator(path("state")))
        if (entry.path().filename().string().find(".tmp-") != std::string::npos)
            left += entry.path().filename().string() + " ";
    EXPECT_EQ(left, "");
}

// The memory's journal grows by steps of zeros ahead of its frames, so that
// a commit seldom makes it longer. A program that ends without closing the
// memory (killed, say) leaves those zeros after its last frame, and the next
// program reads every call it answered.
TEST_F(Memory, TheJournalGrowsByStepsAndKeepsEveryCallOfAProgramThatNeverClosedIt)
{
    const pid_t seller = fork();
    ASSERT_GE(seller, 0);
    if (seller == 0) {
        bool done = true;
        for (int i = 0; i < 3; ++i)
            done = Tarvonix_FI_Suprimento("1,00", "Dinheiro") == 1 && done;
        std::_Exit(done ? 0 : 1); // nothing closed, nothing checkpointed
    }
    int status = 0;
    ASSERT_EQ(waitpid(seller, &status, 0), seller);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const auto journalLength = [&] { return std::filesystem::file_size(path("state/memoria.db-wal")); };
    const uintmax_t step = 1 << 20, length = journalLength();
    EXPECT_TRUE(length > 0 && length % step == 0) << length << " bytes: the frames' length, not a step's";
    EXPECT_EQ(couponNumber(), "000003");
    ASSERT_EQ(Tarvonix_FI_Suprimento("1,00", "Dinheiro"), 1);
    EXPECT_EQ(couponNumber(), "000004");
    EXPECT_EQ(journalLength(), length) << "a commit within the step";
}

TEST_F(Memory, ARollLeftLongerByACrashIsCutBackAndOneChangedByHandIsKept)
{
    ASSERT_EQ(Tarvonix_FI_LeituraX(), 1);
    const std::string whole = read("state/Bobina.txt");
    write("state/Bobina.txt", whole + "half a document that was never committ"); // killed before the commit
    // A call that only asks for the number is enough to cut the roll back to what the memory knows
    // of.
    EXPECT_EQ(couponNumber(), "000001");
    EXPECT_EQ(read("state/Bobina.txt"), whole);
    // This roll is not the known one with something added, so there is nothing to cut: it stays,
    // and the next document goes after it.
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
    // The coupon of the file is put back to selling and its payments are dropped, so that it takes
    // items again.
    coupon.phase = CouponPhase::Selling;
    coupon.payments.clear();
    // A copy and not a reference, since the list it comes from is cleared on the next line.
    const Item first = coupon.items[0];
    coupon.items.clear();
    while (coupon.items.size() < items) {
        Item copy = first;
        // The numbers run from 1 without a gap: the size is 0 for the first item, which gets 1.
        copy.number = static_cast<int>(coupon.items.size()) + 1;
        coupon.items.push_back(copy);
    }
    // Encoding the contents anew gives a file that passes the checks on import, which a text
    // changed by hand would not.
    return encodeState(file);
}

TEST_F(Memory, The999thItemIsSoldAndThe1000thRefusedWithThePrinterStillWorking)
{
    // The printer's clock on the coupon's day (22/12/2026, midday): a day
    // left open past its date takes no items.
    const int64_t offset = *secondsOf(LocalTime{20261222, 120000}) - static_cast<int64_t>(std::time(nullptr));
    writeIni("[Printer]\nClockOffsetSeconds=" + std::to_string(offset) + "\n");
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

class FullDisk : public SmallDiskTest, public ::testing::WithParamInterface<OnFullDisk> {
protected:
    FullDisk() : SmallDiskTest(Kind::Tmpfs) { }
    void freeBytes(off_t bytes)
    {
        struct stat info { };
        ASSERT_EQ(stat(path("disk/filler").c_str(), &info), 0);
        ASSERT_EQ(truncate(path("disk/filler").c_str(), std::max<off_t>(0, info.st_size - bytes)), 0);
    }
};

TEST_P(FullDisk, EveryCallAnsweredDoneIsInTheMemoryAndOnTheRollOnceAndEveryOtherChangedNothing)
{
    const OnFullDisk where = GetParam();
    const std::string stateDir = where == OnFullDisk::Memory ? "disk" : "state";
    writeIni(std::string("[Paths]\nStateDir=") + stateDir +
             "\nOutputDir=" + (where == OnFullDisk::Answers ? "disk" : "state") +
             "\nPaperRoll=" + (where == OnFullDisk::Roll ? "disk" : "state") + "/Bobina.txt\n");
    const std::string rollFile = (where == OnFullDisk::Roll ? "disk" : "state") + std::string("/Bobina.txt");
    ASSERT_EQ(Tarvonix_FI_Suprimento("1,00", "Dinheiro"), 1);
    fillDisk();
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

void PrintTo(OnFullDisk full, std::ostream* out)
{
    const char* const names[] = {"TheMemory", "TheRoll", "TheAnswerFiles"};
    *out << names[static_cast<int>(full)];
}

INSTANTIATE_TEST_SUITE_P(Under, FullDisk, ::testing::Values(OnFullDisk::Memory, OnFullDisk::Roll, OnFullDisk::Answers),
                         ByCase());

} // namespace
} // namespace ondrixal::test
