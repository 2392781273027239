// The printer's window (ondrixal-impressora) against the least follower of
// the same printer: a bare Qt window with a plain text of the roll and a
// table of the call log, which every 200 ms stats the roll and asks the
// memory's data version, and reads only the roll's new bytes and the log's
// new rows. Both follow one printer: a roll of about 100,000 lines, a full
// call log of 10,000 records. Measured, each side in turn in the same run:
// - start-up: from making the window to its first paint;
// - idle: the CPU time of 2 s with nothing printed;
// - selling: the CPU time of 2 s while another process sells 50 items a
//   second;
// - delay: from a call's return in another process to the window showing
//   its printout (the median of the calls of 2 s).
// The ratios are printed at the end; docs/performance.md keeps them.
#include "printer-window/PrinterWindow.h"

#include "bench/Ratios.h"
#include "bench/ScratchPrinter.h"
#include "driver/Ondrixal.h"
#include "emulator/driver/Memory.h"
#include "emulator/driver/Settings.h"

#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTableView>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

int gArgc = 1;
char gProgramName[] = "window_benchmarks";
char* gArgv[] = {gProgramName, nullptr};

constexpr int kRepetitions = 5;
constexpr int kFollowIntervalMs = 200;
constexpr int kMeasuredMs = 2000;

double seconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void check(int32_t code, const char* what)
{
    if (code != 1)
        throw std::runtime_error(std::string(what) + " answered " + std::to_string(code));
}

// The printer both windows follow.
const char* const kSettings = "[Printer]\nCallLogSize=10000\n[Setup]\nRate1=18,00 ICMS\n";

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A day of sales: coupons of a few items and a reading, as printed.
void sellADay()
{
    for (int coupon = 0; coupon < 3; ++coupon) {
        check(Tarvonix_FI_AbreCupom(""), "AbreCupom");
        for (int item = 0; item < 4; ++item)
            check(Tarvonix_FI_VendeItem("7891000100103", "Arroz tipo 1", "01", "I", "1", 2, "1,99", "$", "0,00"),
                  "VendeItem");
        check(Tarvonix_FI_IniciaFechamentoCupom("D", "$", "0,00"), "IniciaFechamentoCupom");
        check(Tarvonix_FI_EfetuaFormaPagamento("Dinheiro", "10,00"), "EfetuaFormaPagamento");
        check(Tarvonix_FI_TerminaFechamentoCupom("Obrigado"), "TerminaFechamentoCupom");
    }
    check(Tarvonix_FI_LeituraX(), "LeituraX");
}

// A day's roll as a printer of its own prints it.
std::string sampleDay()
{
    ScratchPrinter sample(kSettings);
    sellADay();
    return readAll(sample.dir() + "/state/Bobina.txt");
}

// The roll of about 100,000 lines, copies of a printed day put in place
// before the printer's first call takes the roll as it is; then a full log.
void fillPrinter(const std::string& day)
{
    const size_t lines = static_cast<size_t>(std::count(day.begin(), day.end(), '\n'));
    std::ofstream roll("state/Bobina.txt", std::ios::binary);
    for (size_t written = 0; written < 100000; written += lines)
        roll << day;
    roll.close();
    char number[8] = {};
    for (int call = 0; call < 10000; ++call)
        check(Tarvonix_FI_NumeroCupom(number), "NumeroCupom");
}

// ---------------------------------------------------------------- the least follower

class BareLog : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(rows_.size()); }
    int columnCount(const QModelIndex& = {}) const override { return 6; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        const ondrixal::CallRecord& r = rows_[static_cast<size_t>(index.row())];
        switch (index.column()) {
        case 0:
            return QString::number(r.timeMs);
        case 1:
            return QString::number(r.processId);
        case 2:
            return QString::fromStdString(r.function);
        case 3:
            return QString::number(r.returnCode);
        case 4:
            return QString::number(r.st2);
        default:
            return QString::fromStdString(r.reason);
        }
    }
    void add(std::vector<ondrixal::CallRecord> records)
    {
        if (records.empty())
            return;
        beginInsertRows({}, rowCount(), rowCount() + static_cast<int>(records.size()) - 1);
        for (auto& r : records)
            rows_.push_back(std::move(r));
        endInsertRows();
    }

private:
    std::vector<ondrixal::CallRecord> rows_;
};

// The same roll and log with nothing else: new bytes appended as they
// are, new rows added, on the same timer.
class BareWindow : public QSplitter {
public:
    BareWindow()
    {
        const ondrixal::Settings s = *ondrixal::loadSettings();
        roll_ = s.paperRoll;
        memory_ = ondrixal::memoryFileIn(s);
        text_ = new QPlainTextEdit(this);
        text_->setReadOnly(true);
        text_->setLineWrapMode(QPlainTextEdit::NoWrap);
        auto* table = new QTableView(this);
        table->setModel(&log_);
        resize(1000, 680);
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &BareWindow::follow);
        timer->start(kFollowIntervalMs);
        follow();
    }
    QPlainTextEdit* paper() const { return text_; }

private:
    void follow()
    {
        struct stat info { };
        if (stat(roll_.c_str(), &info) == 0 && info.st_size > offset_) {
            const int fd = open(roll_.c_str(), O_RDONLY);
            std::string bytes(static_cast<size_t>(info.st_size - offset_), '\0');
            const ssize_t got = pread(fd, bytes.data(), bytes.size(), offset_);
            ::close(fd);
            if (got > 0) {
                offset_ += got;
                QTextCursor end(text_->document());
                end.movePosition(QTextCursor::End);
                end.insertText(QString::fromUtf8(bytes.data(), static_cast<int>(got)));
            }
        }
        if (!reader_)
            reader_.emplace(memory_);
        const int64_t version = reader_->dataVersion();
        if (version != version_) {
            version_ = version;
            std::vector<ondrixal::CallRecord> rows = reader_->callsAfter(lastId_);
            if (!rows.empty())
                lastId_ = rows.back().id;
            log_.add(std::move(rows));
        }
    }

    std::string roll_, memory_;
    QPlainTextEdit* text_;
    BareLog log_;
    int64_t offset_ = 0, lastId_ = 0, version_ = -1;
    std::optional<ondrixal::MemoryReader> reader_;
};

// ---------------------------------------------------------------- the two sides

enum Side { Window, Bare };

struct Follower {
    std::unique_ptr<QWidget> widget;
    QPlainTextEdit* paper = nullptr; // where the roll shows
};

Follower make(Side side)
{
    Follower f;
    if (side == Window) {
        auto window = std::make_unique<PrinterWindow>();
        f.paper = window->findChild<QPlainTextEdit*>(QStringLiteral("paper"));
        f.widget = std::move(window);
    } else {
        auto bare = std::make_unique<BareWindow>();
        f.paper = bare->paper();
        f.widget = std::move(bare);
    }
    return f;
}

// The event loop, waiting for events as an application's does.
void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Another program selling `perSecond` items a second for `ms`, each call's
// return time (CLOCK_MONOTONIC, shared by all processes) written to `times`.
pid_t startSeller(int perSecond, int ms, int times)
{
    const pid_t child = fork();
    if (child != 0)
        return child;
    // A program of its own: the bench again, which sells and leaves.
    const std::string args[] = {std::to_string(perSecond), std::to_string(ms), std::to_string(times)};
    execl("/proc/self/exe", gProgramName, "--seller", args[0].c_str(), args[1].c_str(), args[2].c_str(), nullptr);
    _exit(127);
}

int sell(int perSecond, int ms, int times)
{
    Tarvonix_FI_CancelaCupom(); // the last seller's coupon, if any: a coupon holds a limited number of items
    if (Tarvonix_FI_AbreCupom("") != 1)
        return 1;
    const double end = seconds(CLOCK_MONOTONIC) + ms / 1000.0;
    const double step = 1.0 / perSecond;
    for (double next = seconds(CLOCK_MONOTONIC); next < end; next += step) {
        while (seconds(CLOCK_MONOTONIC) < next)
            usleep(500);
        if (Tarvonix_FI_VendeItem("7891000100103", "Arroz tipo 1", "01", "I", "1", 2, "1,99", "$", "0,00") != 1)
            return 1;
        const double returned = seconds(CLOCK_MONOTONIC);
        if (times >= 0 && write(times, &returned, sizeof returned) != sizeof returned)
            return 1;
    }
    return 0;
}

void waitFor(pid_t child)
{
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the seller failed");
}

// A follower made and caught up with the printer.
Follower caughtUp(Side side)
{
    Follower f = make(side);
    f.widget->show();
    runEventsFor(2 * kFollowIntervalMs);
    return f;
}

void Startup(benchmark::State& state)
{
    for (auto _ : state) {
        const double start = seconds(CLOCK_MONOTONIC);
        Follower f = make(static_cast<Side>(state.range(0)));
        bool painted = false;
        struct PaintSpy : QObject {
            bool* painted;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Paint)
                    *painted = true;
                return false;
            }
        } spy;
        spy.painted = &painted;
        f.paper->viewport()->installEventFilter(&spy);
        f.widget->show();
        while (!painted)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        state.SetIterationTime(seconds(CLOCK_MONOTONIC) - start);
        f.paper->viewport()->removeEventFilter(&spy);
    }
}

void Idle(benchmark::State& state)
{
    Follower f = caughtUp(static_cast<Side>(state.range(0)));
    for (auto _ : state) {
        const double cpu = seconds(CLOCK_PROCESS_CPUTIME_ID);
        runEventsFor(kMeasuredMs);
        state.SetIterationTime(seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu);
    }
}

void Selling(benchmark::State& state)
{
    Follower f = caughtUp(static_cast<Side>(state.range(0)));
    for (auto _ : state) {
        const double cpu = seconds(CLOCK_PROCESS_CPUTIME_ID);
        const pid_t seller = startSeller(50, kMeasuredMs, -1);
        runEventsFor(kMeasuredMs);
        state.SetIterationTime(seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu);
        waitFor(seller);
        runEventsFor(2 * kFollowIntervalMs);
    }
}

// Each call's return, against the first moment the follower's paper holds
// more lines than before it; the median of the calls of one iteration.
void Delay(benchmark::State& state)
{
    Follower f = caughtUp(static_cast<Side>(state.range(0)));
    for (auto _ : state) {
        int times[2];
        if (pipe(times) != 0)
            throw std::runtime_error("pipe");
        fcntl(times[0], F_SETFL, O_NONBLOCK);
        const pid_t seller = startSeller(7, kMeasuredMs, times[1]);
        close(times[1]);
        std::vector<double> delays;
        std::vector<double> pending;
        int lines = f.paper->document()->blockCount();
        const double end = seconds(CLOCK_MONOTONIC) + kMeasuredMs / 1000.0 + 1.0;
        while (seconds(CLOCK_MONOTONIC) < end) {
            QApplication::processEvents(QEventLoop::AllEvents, 1);
            double returned = 0;
            while (read(times[0], &returned, sizeof returned) == sizeof returned)
                pending.push_back(returned);
            const int now = f.paper->document()->blockCount();
            if (now != lines && !pending.empty()) {
                const double shown = seconds(CLOCK_MONOTONIC);
                for (const double call : pending)
                    delays.push_back(shown - call);
                pending.clear();
            }
            lines = now;
            usleep(1000);
        }
        close(times[0]);
        waitFor(seller);
        std::sort(delays.begin(), delays.end());
        state.SetIterationTime(delays.empty() ? 0 : delays[delays.size() / 2]);
    }
}

#define ON_BOTH_SIDES(bench)                                                                                           \
    BENCHMARK(bench)                                                                                                   \
        ->Arg(Window)                                                                                                  \
        ->Arg(Bare)                                                                                                    \
        ->UseManualTime()                                                                                              \
        ->Iterations(1)                                                                                                \
        ->Repetitions(kRepetitions)                                                                                    \
        ->ReportAggregatesOnly(true)
ON_BOTH_SIDES(Startup);
ON_BOTH_SIDES(Idle);
ON_BOTH_SIDES(Selling);
ON_BOTH_SIDES(Delay);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::string(argv[1]) == "--seller")
        return sell(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
    initializeInterleaved(argc, argv);
    QApplication application(gArgc, gArgv);
    const std::string day = sampleDay();
    ScratchPrinter printer(kSettings);
    fillPrinter(day);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios of medians measured in this run, the window / the least follower:\n");
    reporter.ratio("CPU while another process sells", "Selling/0", "Selling/1", 1.5);
    reporter.ratio("delay from a call's return to its showing", "Delay/0", "Delay/1", 1.2);
    reporter.ratio("start-up to first paint", "Startup/0", "Startup/1", 1.2);
    reporter.ratio("CPU while idle", "Idle/0", "Idle/1", 1.2);
    benchmark::Shutdown();
}
