// The emulated printer's calls through libOndrixal.so, each on a printer of
// its own in a scratch directory, and the floor of a call: the durable I/O
// it cannot avoid. After the run the goals are printed as ratios of figures
// measured in that same run, since these machines are noisy:
//   VendeItem on a new coupon against the floor, and its last items (980
//   to 999) against its first; SubTotal and LeituraX after 1825 Z
//   reductions against a new printer; a fiscal memory reading against the
//   records it reports and the memory's size.
#include "driver/Ondrixal.h"
#include "emulator/model/StateFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A printer of its own: a scratch directory with its Ondrixal.ini, made the
// working directory, where the library finds it.
class ScratchPrinter {
public:
    explicit ScratchPrinter(const std::string& extraIni = {})
    {
        char pattern[] = "/tmp/ondrixal-bench-XXXXXX";
        if (!mkdtemp(pattern))
            throw std::runtime_error("no scratch directory");
        dir_ = pattern;
        setenv("XDG_CONFIG_HOME", (dir_ + "/config").c_str(), 1);
        setenv("XDG_CONFIG_DIRS", (dir_ + "/config-dirs").c_str(), 1);
        mkdir(path("state").c_str(), 0755);
        writeFile(path("Ondrixal.ini"), "[Paths]\nStateDir=state\n"
                                        "[Identity]\nSerialNumber=OX0000000000042\nOwner=MERCADO EXEMPLO LTDA\n"
                                        "CNPJ=12.345.678/0001-95\nIE=111.222.333.444\n"
                                        "[Printer]\nFiscalMemoryCapacity=5000\n" + extraIni);
        if (chdir(dir_.c_str()) != 0)
            throw std::runtime_error("cannot enter " + dir_);
    }
    ~ScratchPrinter()
    {
        if (chdir("/tmp") == 0)
            std::system(("rm -rf '" + dir_ + "'").c_str());
    }
    ScratchPrinter(const ScratchPrinter&) = delete;
    ScratchPrinter& operator=(const ScratchPrinter&) = delete;
    std::string path(const std::string& relative) const { return dir_ + "/" + relative; }

private:
    std::string dir_;
};

void expectDone(int32_t code, const char* what)
{
    int32_t ack = 0, st1 = 0, st2 = 0;
    Tarvonix_FI_RetornoImpressora(&ack, &st1, &st2);
    if (code != 1 || st2 != 0)
        throw std::runtime_error(std::string(what) + " was not done");
}

int32_t sellItem() { return Tarvonix_FI_VendeItem("7891000100103", "Arroz tipo 1", "FF", "I", "1", 2, "1,99", "$", "0,00"); }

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
        z.totals.gross = 100000;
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

// ---- the floor --------------------------------------------------------------------

// What a call that changes `bytes` bytes of the memory cannot avoid: those
// bytes appended to a file with one fsync, the two answer files written and
// a line added to the paper roll.
void Floor(benchmark::State& state)
{
    ScratchPrinter printer;
    const std::string changed(static_cast<size_t>(state.range(0)), 'x');
    const std::string line = "001 7891000100103 Arroz tipo 1\n    1 UN x 1,99 FF                          1,99\n";
    const int log = open(printer.path("state/log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    const auto call = [&] {
        if (write(log, changed.data(), changed.size()) < 0 || fsync(log) != 0)
            state.SkipWithError("cannot write the log");
        writeFile(printer.path("state/Status.txt"), "6,0,0\n");
        writeFile(printer.path("state/Retorno.txt"), "Funcao: Tarvonix_FI_VendeItem\nRetorno: 1\nStatus: 6,0,0\n");
        std::ofstream(printer.path("state/Bobina.txt"), std::ios::binary | std::ios::app) << line;
    };
    call(); // the files made, as a printer in use has them
    sync();
    for (auto _ : state)
        call();
    close(log);
}
BENCHMARK(Floor)->Arg(1024)->UseRealTime()->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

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
    ScratchPrinter printer;
    const int first = static_cast<int>(state.range(0));
    writeFile(printer.path("state/estado.dat"), stateOfCoupon(first - 2));
    importState();
    expectDone(first == 1 ? Tarvonix_FI_AbreCupom("") : sellItem(), "the call before");
    sync();
    for (auto _ : state)
        expectDone(sellItem(), "VendeItem");
}
BENCHMARK(VendeItem)->Arg(1)->Arg(980)->Iterations(20)->UseRealTime()->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

// SubTotal with a coupon of one item open, on a memory of `range(0)` Z records.
void SubTotal(benchmark::State& state)
{
    ScratchPrinter printer;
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
    ScratchPrinter printer;
    holdReductions(printer, static_cast<int>(state.range(0)));
    for (auto _ : state)
        expectDone(Tarvonix_FI_LeituraX(), "LeituraX");
}
BENCHMARK(LeituraX)->Arg(0)->Arg(1825)->UseRealTime()->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

// A fiscal memory reading by the serial line of `range(1)` days' records,
// out of a memory of `range(0)`.
void FiscalMemoryReading(benchmark::State& state)
{
    ScratchPrinter printer;
    holdReductions(printer, static_cast<int>(state.range(0)));
    const std::string first = ddmmyyyy(dayAfterStart(0));
    const std::string last = ddmmyyyy(dayAfterStart(static_cast<int>(state.range(1)) - 1));
    for (auto _ : state)
        expectDone(Tarvonix_FI_LeituraMemoriaFiscalSerialData(first.c_str(), last.c_str()), "the reading");
}
BENCHMARK(FiscalMemoryReading)->Args({100, 10})->Args({1825, 10})->Args({1825, 100})->Args({1825, 1000})->UseRealTime()->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

// ---- the goals, as ratios -------------------------------------------------------

// The console's report, and each benchmark's median time kept for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
    }
    void ratio(const char* goal, const std::string& of, const std::string& against, double most) const
    {
        const auto a = medians_.find(of), b = medians_.find(against);
        if (a == medians_.end() || b == medians_.end() || b->second <= 0)
            return;
        const double r = a->second / b->second;
        std::printf("%-58s %6.2f  (goal: at most %.1f) %s\n", goal, r, most, r <= most ? "met" : "NOT MET");
    }

private:
    std::map<std::string, double> medians_;
};

} // namespace

int main(int argc, char** argv)
{
    // Random interleaving unless the command line says otherwise (a later flag wins).
    std::vector<char*> arguments(argv, argv + argc);
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleaving);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    benchmark::AddCustomContext("fsync of", "/tmp (the scratch printers' disk)");
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios of medians measured in this run:\n");
    reporter.ratio("VendeItem of items 1 to 20 / its floor", "VendeItem/1", "Floor/1024", 2.0);
    reporter.ratio("VendeItem of items 980 to 999 / of items 1 to 20", "VendeItem/980", "VendeItem/1", 1.2);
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
