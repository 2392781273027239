// The emulated printer's calls through libOndrixal.so, each on a printer of
// its own in a scratch directory, and the floor of each kind of call: the
// durable I/O it cannot avoid. After the run the goals are printed as
// ratios of figures measured in that same run, since these machines are
// noisy:
//   VendeItem, SubTotal and LeituraX against their floors; VendeItem's last
//   items (980 to 999) against its first, by one process and by two in
//   turn; a query after another process's call against one after its own;
//   SubTotal and LeituraX after 1825 Z reductions against a new printer; a
//   fiscal memory reading against the records it reports and the memory's
//   size.
#include "bench/Ratios.h"
#include "bench/ScratchPrinter.h"
#include "driver/Ondrixal.h"
#include "emulator/model/StateFile.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// The benchmarks' printers: a fiscal memory large enough for a shop's years.
const char* const kSettings = "[Printer]\nFiscalMemoryCapacity=5000\n";

void expectDone(int32_t code, const char* what)
{
    int32_t ack = 0, st1 = 0, st2 = 0;
    Tarvonix_FI_RetornoImpressora(&ack, &st1, &st2);
    if (code != 1 || st2 != 0)
        throw std::runtime_error(std::string(what) + " was not done");
}

int32_t sellItem()
{
    return Tarvonix_FI_VendeItem("7891000100103", "Arroz tipo 1", "FF", "I", "1", 2, "1,99", "$", "0,00");
}

// yyyymmdd of the day `days` after 2015-01-01.
int32_t dayAfterStart(int days)
{
    std::tm start{};
    start.tm_year = 115;
    start.tm_mday = 1 + days;
    std::mktime(&start);
    return (start.tm_year + 1900) * 10000 + (start.tm_mon + 1) * 100 + start.tm_mday;
}

std::string ddmmyyyy(int32_t date)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d%02d%04d", date % 100, date / 100 % 100, date / 10000);
    return text;
}

// A state file of a printer with `reductions` Z records, one a day from
// 2015-01-01, each with its rate totals and a receipt totaliser.
std::string stateOfReductions(int reductions)
{
    ondrixal::StateFileContents file;
    file.state.taxRates = {{false, 1800}, {true, 500}};
    for (const ondrixal::TaxRate& rate : file.state.taxRates) // each rate's record of its programming
        file.state.rateChanges.push_back(ondrixal::RateRecord{0, 0, 0, rate});
    for (int crz = 1; crz <= reductions; ++crz) {
        ondrixal::ZRecord z;
        z.crz = z.coo = crz;
        z.cro = 1;
        z.movementDate = z.date = dayAfterStart(crz - 1);
        z.time = 220000;
        z.grandTotal = 100000LL * crz;
        z.totals.icms.gross = 100000;
        z.totals.byTaxKey = {{"01", 60000}, {"02", 20000}, {"FF", 15000}, {"II", 5000}};
        z.nonFiscal = {{"01 Conta de luz", 4550, 2}};
        file.fiscalMemory.push_back(z);
    }
    file.state.crz = file.state.coo = reductions;
    file.state.grandTotal = 100000LL * reductions;
    file.state.reducedOnDate = reductions > 0 ? dayAfterStart(reductions - 1) : 0;
    return ondrixal::encodeState(file);
}

// The first call, which imports the printer's state file if there is one.
// Then every file written so far is put on the disk: a timed call's fsync
// would otherwise also flush the set-up's writes (the journal of ext4 takes
// the data of every file whose metadata it commits).
void importState()
{
    char number[7] = {};
    expectDone(Tarvonix_FI_NumeroCupom(number), "the first call");
    sync();
}

// A printer whose memory holds `reductions` Z records, imported at its first call.
void holdReductions(ScratchPrinter& printer, int reductions)
{
    if (reductions > 0)
        writeFile(printer.path("state/estado.dat"), stateOfReductions(reductions));
    importState();
}

// Every benchmark is repeated and its median taken, the repetitions of all
// of them run in a random order (main): one slow fsync, or a disk slow for
// a while, then moves no ratio.
constexpr int kRepetitions = 9;

// ---- the floors --------------------------------------------------------------------

// The bytes one call writes: to the paper roll, and to every other file
// (the memory's journal, the answer files), as this process's write calls
// count them (/proc/self/io).
struct CallBytes {
    int64_t roll = 0;
    int64_t other = 0;
};

int64_t bytesWritten()
{
    std::ifstream io("/proc/self/io");
    for (std::string key; io >> key;) {
        int64_t value = 0;
        io >> value;
        if (key == "wchar:")
            return value;
    }
    throw std::runtime_error("no /proc/self/io: the floors cannot be measured");
}

// A call's durable I/O cannot be less than its bytes written with the
// flushes it needs: for a printing call the roll's, appended, before the
// memory's commit; for any call the commit's, written over a journal
// already as long as the memory's gets (SQLite writes its journal from the
// start again after each checkpoint, so a commit seldom makes it longer).
void DurableFloor(benchmark::State& state, const CallBytes* bytes, bool printing)
{
    ScratchPrinter printer(kSettings);
    const std::string rollBytes(static_cast<size_t>(bytes->roll), 'r'),
        otherBytes(static_cast<size_t>(bytes->other), 'm');
    constexpr off_t kJournal = 4 << 20;
    const int roll = open(printer.path("state/Bobina.txt").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    const int journal = open(printer.path("state/memoria.db-wal").c_str(), O_WRONLY | O_CREAT, 0644);
    const std::string zeros(static_cast<size_t>(kJournal), '\0');
    if (roll < 0 || journal < 0 || write(journal, zeros.data(), zeros.size()) != kJournal || fsync(journal) != 0)
        throw std::runtime_error("no floor's files");
    sync();
    off_t at = 0;
    for (auto _ : state) {
        if (printing && (write(roll, rollBytes.data(), rollBytes.size()) < 0 || fdatasync(roll) != 0))
            state.SkipWithError("cannot write the roll");
        if (at + static_cast<off_t>(otherBytes.size()) > kJournal)
            at = 0;
        if (pwrite(journal, otherBytes.data(), otherBytes.size(), at) < 0 || fdatasync(journal) != 0)
            state.SkipWithError("cannot write the journal");
        at += static_cast<off_t>(otherBytes.size());
    }
    close(roll);
    close(journal);
}

// What SQLite alone costs a commit like a query's: a transaction adding one
// row of a call log's size to a table, on a database in the memory's modes
// (WAL, synchronous=FULL) whose -wal is past its first checkpoint, with its
// statements prepared once. Set beside FloorOfSubTotal it says how near any
// call that commits to SQLite can come to that floor.
void SqliteCommitOfOneRow(benchmark::State& state)
{
    ScratchPrinter printer(kSettings);
    sqlite3* db = nullptr;
    if (sqlite3_open(printer.path("state/alone.db").c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(
            db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; CREATE TABLE log(id INTEGER PRIMARY KEY, call TEXT)",
            nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error("no SQLite database");
    sqlite3_stmt *begin = nullptr, *insert = nullptr, *commit = nullptr;
    sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO log(call) VALUES(printf('%.300c', 'x'))", -1, &insert, nullptr);
    sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
    const auto transaction = [&] {
        for (sqlite3_stmt* step : {begin, insert, commit})
            if (sqlite3_step(step) != SQLITE_DONE || sqlite3_reset(step) != SQLITE_OK)
                state.SkipWithError(sqlite3_errmsg(db));
    };
    for (int i = 0; i < 1100; ++i) // the -wal's first 1,000 pages, then its checkpoint
        transaction();
    sync();
    for (auto _ : state)
        transaction();
    for (sqlite3_stmt* step : {begin, insert, commit})
        sqlite3_finalize(step);
    sqlite3_close(db);
}
BENCHMARK(SqliteCommitOfOneRow)->UseRealTime()->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

// ---- the calls --------------------------------------------------------------------

// yyyymmdd of today.
int32_t today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

// A state file of a printer with today's coupon open, holding `items`
// items; with the day open and no coupon when `items` is negative.
std::string stateOfCoupon(int items)
{
    ondrixal::StateFileContents file;
    file.state.coo = file.state.ccf = 1;
    file.state.movementDate = today();
    if (items < 0)
        return ondrixal::encodeState(file);
    ondrixal::Coupon coupon;
    coupon.coo = 1;
    for (int number = 1; number <= items; ++number) {
        ondrixal::Item item;
        item.number = number;
        item.code = "7891000100103";
        item.description = "Arroz tipo 1";
        item.taxKey = "FF";
        item.unit = "UN";
        item.quantity = 1000;
        item.unitPrice = 1990;
        item.gross = 199;
        coupon.items.push_back(item);
    }
    file.state.coupon = coupon;
    return ondrixal::encodeState(file);
}

// VendeItem of the items numbered `range(0)` to `range(0)` + 19 of one
// coupon, sold one after the other. The first printing calls after an
// import cost more whatever the coupon holds, so one is made before: the
// coupon's opening, or the item before these.
void VendeItem(benchmark::State& state)
{
    ScratchPrinter printer(kSettings);
    const int first = static_cast<int>(state.range(0));
    writeFile(printer.path("state/estado.dat"), stateOfCoupon(first - 2));
    importState();
    expectDone(first == 1 ? Tarvonix_FI_AbreCupom("") : sellItem(), "the call before");
    sync();
    for (auto _ : state)
        expectDone(sellItem(), "VendeItem");
}
BENCHMARK(VendeItem)
    ->Arg(1)
    ->Arg(980)
    ->Iterations(20)
    ->UseRealTime()
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

// SubTotal with a coupon of one item open, on a memory of `range(0)` Z records.
void SubTotal(benchmark::State& state)
{
    ScratchPrinter printer(kSettings);
    holdReductions(printer, static_cast<int>(state.range(0)));
    expectDone(Tarvonix_FI_AbreCupom(""), "AbreCupom");
    expectDone(sellItem(), "VendeItem");
    char subtotal[15] = {};
    for (auto _ : state)
        expectDone(Tarvonix_FI_SubTotal(subtotal), "SubTotal");
}
BENCHMARK(SubTotal)->Arg(0)->Arg(1825)->UseRealTime()->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

void LeituraX(benchmark::State& state)
{
    ScratchPrinter printer(kSettings);
    holdReductions(printer, static_cast<int>(state.range(0)));
    for (auto _ : state)
        expectDone(Tarvonix_FI_LeituraX(), "LeituraX");
}
BENCHMARK(LeituraX)->Arg(0)->Arg(1825)->UseRealTime()->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

// A fiscal memory reading by the serial line of `range(1)` days' records,
// out of a memory of `range(0)`.
void FiscalMemoryReading(benchmark::State& state)
{
    ScratchPrinter printer(kSettings);
    holdReductions(printer, static_cast<int>(state.range(0)));
    const std::string first = ddmmyyyy(dayAfterStart(0));
    const std::string last = ddmmyyyy(dayAfterStart(static_cast<int>(state.range(1)) - 1));
    for (auto _ : state)
        expectDone(Tarvonix_FI_LeituraMemoriaFiscalSerialData(first.c_str(), last.c_str()), "the reading");
}
BENCHMARK(FiscalMemoryReading)
    ->Args({100, 10})
    ->Args({1825, 10})
    ->Args({1825, 100})
    ->Args({1825, 1000})
    ->UseRealTime()
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

// ---- two processes on one printer ----------------------------------------------

// Another program calling the same printer from a process of its own (a
// point-of-sale program beside ours): it makes its call when told, and
// answers when it is done.
class OtherProcess {
public:
    explicit OtherProcess(const std::function<int32_t()>& call)
    {
        if (pipe(toOther_) != 0 || pipe(fromOther_) != 0)
            throw std::runtime_error("no pipe");
        pid_ = fork();
        if (pid_ < 0)
            throw std::runtime_error("no fork");
        if (pid_ == 0) {
            close(toOther_[1]);
            close(fromOther_[0]);
            char go = 0;
            while (read(toOther_[0], &go, 1) == 1) {
                const char done = call() == 1 ? '1' : '0';
                if (write(fromOther_[1], &done, 1) != 1)
                    break;
            }
            _exit(0);
        }
        close(toOther_[0]);
        close(fromOther_[1]);
    }
    ~OtherProcess()
    {
        close(toOther_[1]); // the other process's end of its work
        waitpid(pid_, nullptr, 0);
        close(fromOther_[0]);
    }
    OtherProcess(const OtherProcess&) = delete;
    OtherProcess& operator=(const OtherProcess&) = delete;
    void call()
    {
        char done = 0;
        if (write(toOther_[1], "x", 1) != 1 || read(fromOther_[0], &done, 1) != 1 || done != '1')
            throw std::runtime_error("the other process's call was not done");
    }

private:
    int toOther_[2] = {-1, -1}, fromOther_[2] = {-1, -1};
    pid_t pid_ = -1;
};

// `timed` after each call of `before` (the other process's, or one of this
// process's own), the time of `timed` alone.
template <class Before, class Timed>
void timedAfter(benchmark::State& state, Before before, Timed timed)
{
    for (auto _ : state) {
        before();
        const auto start = std::chrono::steady_clock::now();
        timed();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

// VendeItem by two processes in turn, items `range(0)` to `range(0)` + 19
// of one coupon: the other sells the first, this one the next, and so on;
// each of this process's calls reads what the other changed.
void VendeItemBesideAnother(benchmark::State& state)
{
    ScratchPrinter printer(kSettings);
    OtherProcess other(sellItem);
    const int first = static_cast<int>(state.range(0));
    writeFile(printer.path("state/estado.dat"), stateOfCoupon(first - 2));
    importState();
    expectDone(first == 1 ? Tarvonix_FI_AbreCupom("") : sellItem(), "the call before");
    sync();
    timedAfter(
        state, [&] { other.call(); }, [] { expectDone(sellItem(), "VendeItem"); });
}
BENCHMARK(VendeItemBesideAnother)
    ->Arg(1)
    ->Arg(980)
    ->Iterations(10)
    ->UseManualTime()
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

// SubTotal after a VendeItem of another process, and after one of its own.
// One round of each goes untimed first: the first call after another
// process's first reads what that process's opening of the memory wrote,
// once in their lives.
void SubTotalAfterAnothersCall(benchmark::State& state)
{
    ScratchPrinter printer(kSettings);
    OtherProcess other(sellItem);
    importState();
    expectDone(Tarvonix_FI_AbreCupom(""), "AbreCupom");
    char subtotal[15] = {};
    const auto before = [&] { other.call(); };
    const auto subTotal = [&] { expectDone(Tarvonix_FI_SubTotal(subtotal), "SubTotal"); };
    before();
    subTotal();
    sync();
    timedAfter(state, before, subTotal);
}
BENCHMARK(SubTotalAfterAnothersCall)
    ->Iterations(20)
    ->UseManualTime()
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

void SubTotalAfterItsOwnCall(benchmark::State& state)
{
    ScratchPrinter printer(kSettings);
    importState();
    expectDone(Tarvonix_FI_AbreCupom(""), "AbreCupom");
    char subtotal[15] = {};
    const auto before = [] { expectDone(sellItem(), "VendeItem"); };
    const auto subTotal = [&] { expectDone(Tarvonix_FI_SubTotal(subtotal), "SubTotal"); };
    before();
    subTotal();
    sync();
    timedAfter(state, before, subTotal);
}
BENCHMARK(SubTotalAfterItsOwnCall)
    ->Iterations(20)
    ->UseManualTime()
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

// ---- the floors' bytes, measured before the run ----------------------------------

int64_t sizeOf(const std::string& file)
{
    return static_cast<int64_t>(std::ifstream(file, std::ios::ate | std::ios::binary).tellg());
}

// What one of `call` writes, on a printer `setUp` prepared: the mean of 20.
CallBytes bytesOfCall(const std::function<void()>& setUp, const std::function<void()>& call)
{
    ScratchPrinter printer(kSettings);
    importState();
    setUp();
    call(); // the answer files as every later call finds them
    constexpr int kCalls = 20;
    const int64_t roll = sizeOf(printer.path("state/Bobina.txt"));
    const int64_t written = bytesWritten();
    for (int i = 0; i < kCalls; ++i)
        call();
    const int64_t rollGrown = sizeOf(printer.path("state/Bobina.txt")) - roll;
    return {rollGrown / kCalls, (bytesWritten() - written - rollGrown) / kCalls};
}

// ---- the goals, as ratios -------------------------------------------------------

} // namespace

int main(int argc, char** argv)
{
    initializeInterleaved(argc, argv);
    benchmark::AddCustomContext("fsync of", "/tmp (the scratch printers' disk)");
    char subtotal[15] = {};
    const CallBytes itemBytes = bytesOfCall([] { expectDone(Tarvonix_FI_AbreCupom(""), "AbreCupom"); },
                                            [] { expectDone(sellItem(), "VendeItem"); });
    const CallBytes subtotalBytes = bytesOfCall([] { expectDone(Tarvonix_FI_AbreCupom(""), "AbreCupom"); },
                                                [&] { expectDone(Tarvonix_FI_SubTotal(subtotal), "SubTotal"); });
    const CallBytes readingBytes = bytesOfCall([] {}, [] { expectDone(Tarvonix_FI_LeituraX(), "LeituraX"); });
    for (const auto& [name, bytes, printing] :
         {std::tuple{"FloorOfVendeItem", &itemBytes, true}, std::tuple{"FloorOfSubTotal", &subtotalBytes, false},
          std::tuple{"FloorOfLeituraX", &readingBytes, true}}) {
        benchmark::AddCustomContext(std::string(name) + " bytes (roll, other files)",
                                    std::to_string(bytes->roll) + ", " + std::to_string(bytes->other));
        benchmark::RegisterBenchmark(name, DurableFloor, bytes, printing)
            ->Iterations(20)
            ->UseRealTime()
            ->Repetitions(kRepetitions)
            ->ReportAggregatesOnly(true);
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios of medians measured in this run:\n");
    reporter.ratio("VendeItem of items 1 to 20 / its durable-I/O floor", "VendeItem/1", "FloorOfVendeItem/", 1.1);
    reporter.ratio("SubTotal / its durable-I/O floor", "SubTotal/0", "FloorOfSubTotal/", 1.1);
    reporter.ratio("LeituraX / its durable-I/O floor", "LeituraX/0", "FloorOfLeituraX/", 1.1);
    reporter.reference("SQLite alone, a one-row commit / SubTotal's floor", "SqliteCommitOfOneRow/",
                       "FloorOfSubTotal/");
    reporter.ratio("VendeItem of items 980 to 999 / of items 1 to 20", "VendeItem/980", "VendeItem/1", 1.2);
    reporter.ratio("the same, two processes in turn", "VendeItemBesideAnother/980", "VendeItemBesideAnother/1", 1.2);
    reporter.ratio("SubTotal after another process's VendeItem / after its own", "SubTotalAfterAnothersCall/",
                   "SubTotalAfterItsOwnCall/", 1.2);
    reporter.ratio("SubTotal after 1825 Z / on a new printer", "SubTotal/1825", "SubTotal/0", 1.2);
    reporter.ratio("LeituraX after 1825 Z / on a new printer", "LeituraX/1825", "LeituraX/0", 1.2);
    reporter.ratio("reading 10 records of 1825 / 10 of 100 (the memory's size)", "FiscalMemoryReading/1825/10",
                   "FiscalMemoryReading/100/10", 1.2);
    reporter.ratio("reading 100 records / 10 (linear: at most 10)", "FiscalMemoryReading/1825/100",
                   "FiscalMemoryReading/1825/10", 10.0);
    reporter.ratio("reading 1000 records / 100 (linear: at most 10)", "FiscalMemoryReading/1825/1000",
                   "FiscalMemoryReading/1825/100", 10.0);
    benchmark::Shutdown();
}
