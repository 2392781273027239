#include "Call.h"

#include "Files.h"
#include "StateFile.h"
#include "Text.h"

#include <cstring>

namespace ondrixal {

namespace {

struct Triple {
    int32_t ack = kAck;
    int32_t st1 = 0;
    int32_t st2 = 0;
};

// Each process answers the status of its own last call.
std::optional<Triple>& lastTriple()
{
    static std::optional<Triple> triple;
    return triple;
}

std::string stateFileIn(const Settings& s) { return s.stateDir + "/estado.dat"; }
std::string lockFileIn(const Settings& s) { return s.stateDir + "/estado.lock"; }
std::string statusFileIn(const Settings& s) { return s.outputDir + "/Status.txt"; }
std::string replyFileIn(const Settings& s) { return s.outputDir + "/Retorno.txt"; }

std::string tripleText(const Result& r) { return std::to_string(r.ack) + "," + std::to_string(r.st1) + "," + std::to_string(r.st2); }

} // namespace

Call::Call(const char* function, Access access) : function_(function), access_(access), settings_(loadSettings()) {}

int32_t Call::unreachable() const
{
    const Settings& s = *settings_;
    if (s.stateDirIsDefault)
        makeDirectories(s.stateDir);
    if (s.outputDir == s.stateDir && !isDirectory(s.stateDir))
        return code::kPort; // no port, and nowhere to write the answer files
    if (!writable(statusFileIn(s)) || !writable(replyFileIn(s)))
        return code::kStatusFiles;
    return code::kExecuted;
}

int32_t Call::fail(int32_t driverCode, const std::string& why)
{
    return withoutPrinter([&](const Settings&) { return Result::failed(driverCode, why); });
}

int32_t Call::withoutPrinter(const std::function<Result(const Settings&)>& work)
{
    if (!settings_)
        return code::kNoIni;
    const int32_t reachable = unreachable();
    return reachable == code::kExecuted ? finish(work(*settings_)) : reachable;
}

int32_t Call::run(const std::function<Result(Printer&)>& command)
{
    if (!settings_)
        return code::kNoIni;
    const int32_t reachable = unreachable();
    return reachable == code::kExecuted ? finish(execute(command)) : reachable;
}

int32_t Call::query(const std::function<std::string(const Printer&)>& read, char* buffer, size_t capacity)
{
    std::string value;
    const int32_t result = run([&](Printer& printer) {
        value = read(printer);
        answer(value);
        return Result::ok();
    });
    if (result == code::kExecuted && buffer && capacity > 0) {
        const std::string bytes = cp1252FromUtf8(value);
        const size_t length = std::min(bytes.size(), capacity - 1);
        std::memcpy(buffer, bytes.data(), length);
        buffer[length] = '\0';
    }
    return result;
}

Result Call::conditionsRefusal() const
{
    const Conditions& c = settings_->conditions;
    if (c.busy)
        return Result{code::kExecuted, kNak, 0, 0, "the printer is busy and refuses every command"};
    if (c.noisyLine)
        return Result::refused(st1::kNoEscape, 0, "the command arrived garbled on a noisy line");
    if (access_ == Access::Print && c.mechanismError)
        return Result::refused(st1::kPrinterError, 0, "the printing mechanism is in error");
    if (access_ == Access::Print && c.paper == Paper::Out)
        return Result::refused(st1::kPaperOut, 0, "the paper is out");
    if (access_ != Access::Query && c.cmosError)
        return Result::refused(0, st2::kCmosError, "the working memory (CMOS) is in error");
    if (access_ == Access::Print && !writable(settings_->paperRoll))
        return Result::refused(st1::kPrinterError, 0, "the paper roll " + settings_->paperRoll + " cannot be written");
    return Result::ok();
}

Result Call::execute(const std::function<Result(Printer&)>& command)
{
    const Settings& s = *settings_;
    if (s.conditions.powerOff)
        return Result::failed(code::kPrinterOff, "the printer is off");
    if (!isDirectory(s.stateDir))
        return Result::failed(code::kPort, "the state directory " + s.stateDir + " does not exist");
    const FileLock lock(lockFileIn(s), s.lockTimeoutMs);
    if (!lock.locked())
        return Result::failed(code::kPort, "the printer's state could not be locked: another process is using it, or its directory is not writable");
    try {
        return executeLocked(command);
    } catch (const StateFileError& e) {
        return Result::failed(code::kExecution, "the state file " + stateFileIn(s) + " cannot be used (" + e.what() + "); it is left as it is");
    } catch (const std::exception& e) {
        return Result::failed(code::kExecution, e.what());
    }
}

Result Call::executeLocked(const std::function<Result(Printer&)>& command)
{
    const Settings& s = *settings_;
    const std::optional<std::string> saved = readWhole(stateFileIn(s));
    StateFileContents state = saved ? decodeState(*saved) : StateFileContents{};
    const std::string before = saved ? *saved : encodeState(state);
    if (Result refusal = conditionsRefusal(); refusal.ack != kAck || !refusal.executed())
        return refusal;
    finishInterruptedPrintout(state);
    const SystemClock clock(s.clockOffsetSeconds);
    FiscalMemoryInMemory memory;
    memory.records = std::move(state.fiscalMemory);
    Printer printer(state.state, memory, clock, s.machine);
    printer.catchUp();
    const Result result = command(printer);
    state.fiscalMemory = std::move(memory.records);
    const std::string paper = printer.printed();
    if (!paper.empty()) {
        state.lastPrintout = paper;
        state.paperLength += static_cast<int64_t>(paper.size());
    }
    if (const std::string after = encodeState(state); after != before)
        commitFile(stateFileIn(s), after);
    if (!paper.empty())
        appendFile(s.paperRoll, paper);
    answer_ += printer.serialOutput();
    return result;
}

// The state is committed before its printout reaches the paper roll; when a
// crash came in between, the roll is one printout short and gets it now. A
// roll of any other length was changed by hand and is taken as it is.
void Call::finishInterruptedPrintout(StateFileContents& state) const
{
    const int64_t length = sizeOf(settings_->paperRoll);
    if (length == state.paperLength)
        return;
    if (length + static_cast<int64_t>(state.lastPrintout.size()) != state.paperLength)
        state.paperLength = length;
    else if (writable(settings_->paperRoll))
        appendFile(settings_->paperRoll, state.lastPrintout);
}

void Call::addStandingConditions(Result& result) const
{
    if (result.code != code::kExecuted || result.ack != kAck)
        return;
    const Conditions& c = settings_->conditions;
    if (c.paper == Paper::Low)
        result.st1 |= st1::kPaperLow;
    if (c.paper == Paper::Out)
        result.st1 |= st1::kPaperOut;
    if (c.mechanismError)
        result.st1 |= st1::kPrinterError;
    if (c.cmosError)
        result.st2 |= st2::kCmosError;
}

int32_t Call::finish(Result result)
{
    addStandingConditions(result);
    if (result.code == code::kExecuted && settings_->conditions.replyLost)
        result = Result::failed(code::kCommunication, "the printer's reply was lost; the command may have taken effect");
    const std::string triple = result.code == code::kExecuted ? tripleText(result) : "0,0,0";
    std::string reply = "Funcao: " + std::string(function_) + "\nRetorno: " + std::to_string(result.code) + "\n";
    if (result.code == code::kExecuted)
        reply += "Status: " + triple + "\n";
    if (!result.reason.empty())
        reply += "Motivo: " + result.reason + "\n";
    if (!answer_.empty())
        reply += "Resposta:\n" + answer_ + (answer_.back() == '\n' ? "" : "\n");
    try {
        rewriteFile(statusFileIn(*settings_), triple + "\n");
        rewriteFile(replyFileIn(*settings_), reply);
    } catch (const std::exception&) {
        return code::kStatusFiles;
    }
    if (result.code == code::kExecuted)
        lastTriple() = Triple{result.ack, result.st1, result.st2};
    return result.code;
}

int32_t perform(const char* function, Access access, const std::function<Result(Printer&)>& command)
{
    return Call(function, access).run(command);
}

int32_t refuse(const char* function, const std::string& why) { return Call(function, Access::Query).badParameter(why); }

int32_t lastStatus(int32_t* ack, int32_t* st1, int32_t* st2)
{
    const std::optional<Settings> settings = loadSettings();
    if (!settings)
        return code::kNoIni;
    Triple triple = lastTriple().value_or(Triple{});
    if (!lastTriple() && settings->conditions.paper != Paper::Ok)
        triple.st1 = settings->conditions.paper == Paper::Low ? st1::kPaperLow : st1::kPaperOut;
    if (ack)
        *ack = triple.ack;
    if (st1)
        *st1 = triple.st1;
    if (st2)
        *st2 = triple.st2;
    return code::kExecuted;
}

} // namespace ondrixal
