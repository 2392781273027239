#include "Call.h"

#include "CallRecord.h"
#include "Database.h"
#include "emulator/platform/Files.h"
#include "Memory.h"
#include "emulator/model/Layout.h"
#include "emulator/model/StateFile.h"
#include "emulator/model/Text.h"

#include "emulator/platform/System.h"

#include <cstring>
#include <memory>
#include <set>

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

// An answer file's text as the system's programs read it: Windows-1252
// with CRLF on Windows.
std::string answerFileText(const std::string& utf8)
{
    return encodedText(utf8, kSystemTextFiles.windows1252, kSystemTextFiles.crlf);
}

std::string tripleText(const Result& r)
{
    return std::to_string(r.ack) + "," + std::to_string(r.st1) + "," + std::to_string(r.st2);
}

// With no ini there is no output directory: Retorno.txt goes to the default
// state directory and names every place the ini was looked for.
Result noIni()
{
    std::string why = "nenhum Ondrixal.ini encontrado; procurado, nesta ordem, em:";
    for (const std::string& place : iniCandidates())
        why += "\n  " + place;
    return Result::failed(code::kNoIni, why);
}

// The settings a call without an ini answers and is logged under: the
// default state directory's.
Settings withoutIni()
{
    Settings s;
    s.stateDir = s.outputDir = defaultStateDir();
    s.paperRoll = joinPath(s.stateDir, "Bobina.txt");
    return s;
}

void reportNoIni(const char* function)
{
    const std::string dir = defaultStateDir();
    if (!makeDirectories(dir))
        return;
    const std::string replyFile = joinPath(dir, "Retorno.txt");
    std::string temporary;
    try {
        temporary = writeTemporaryBeside(replyFile, answerFileText(replyText(function, noIni(), "")));
        placeAnswer(temporary, replyFile);
    } catch (const std::exception&) {
        removeTemporary(temporary); // nowhere to say it: the return code alone tells
    }
}

// The paper roll's length as the call takes it, and as the memory's last
// commit recorded it (the call writes its length only when it differs).
struct RollLength {
    int64_t agreed = 0;
    std::optional<int64_t> recorded;
};

// A printout after the length the memory's last commit recorded is what a
// call killed before its commit left, one call's: at most one document
// begins in it. A roll with more has documents the memory does not know,
// printed after the memory's last commit and answered: the memory is older
// than the roll (put back to a copy, its -wal deleted), and the printer
// refuses to go on from it and reuse their COO numbers (DatabaseError).
void requireOneCallBeyondMemory(const std::string& roll, int64_t recorded)
{
    const size_t documents = documentsBegunIn(readFrom(roll, recorded));
    if (documents > 1)
        throw DatabaseError(DatabaseError::Kind::Damaged,
                            "mais antiga que a bobina " + roll + ": há " + std::to_string(documents) +
                                " documentos impressos depois do último que ela registrou");
}

// The paper roll as the memory agrees it is: cut back to the length the
// last commit recorded when a crash left a printout after it; a roll found
// shorter (cut or replaced by hand), or one the memory has not known at this
// path, is taken as it is.
RollLength agreedRollLength(PrinterMemory& memory, const std::string& roll, int64_t length)
{
    const std::optional<int64_t> recorded = memory.rollLength(roll);
    if (!recorded || length <= *recorded)
        return {length, recorded};
    requireOneCallBeyondMemory(roll, *recorded);
    truncateTo(roll, *recorded);
    return {*recorded, recorded};
}

// A state file's contents imported into a new memory beside a roll of
// `rollLength` bytes; answers the printout a crash had cut off before the
// state file's printer put it on the roll.
std::string importStateFile(PrinterMemory& memory, const std::string& file, int64_t rollLength)
{
    const std::optional<std::string> text = readWhole(file);
    if (!text)
        return {};
    const StateFileContents contents = decodeState(*text);
    memory.importState(contents);
    const bool printoutCutOff = rollLength + static_cast<int64_t>(contents.lastPrintout.size()) == contents.paperLength;
    return printoutCutOff ? contents.lastPrintout : std::string();
}

// A new memory is committed on its own, with the roll's length as it found
// it and its import if it had one, before the call's command: a process
// killed after printing and before its commit then leaves a memory that
// knows the roll, and the next call cuts the printout off again rather than
// import anew beside it or keep it on a roll an earlier printer left. A
// memory with nothing imported awaits its programming from [Setup].
void commitNewMemory(PrinterMemory& memory, const std::string& roll, int64_t rollLength)
{
    memory.setRollLength(roll, rollLength);
    if (!memory.imported())
        memory.setAwaitingSetup(true);
    memory.commit();
    memory.begin();
}

// The memory stays open between the calls of a process, so that a call
// reads only what another process changed since (PrinterMemory). It is
// opened anew for another file or timeout, when its file was changed
// behind it, and after any error of the database.
struct OpenMemory {
    int64_t process = 0;
    std::string path;
    int64_t timeoutMs = 0;
    std::unique_ptr<PrinterMemory> memory;
};

OpenMemory& openMemory()
{
    static OpenMemory open;
    return open;
}

void closeMemory()
{
    OpenMemory& open = openMemory();
    if (open.process != processId())
        (void)open.memory.release(); // a forked child leaves its parent's connection alone
    open.memory.reset();
}

// A new memory is made under a name of its own and linked into place once
// SQLite has written its first page, in WAL mode: a memory found empty was
// then cut to nothing, never made so, and is refused rather than begun
// anew beside a roll that holds its documents.
void makeMemoryFile(const std::string& path)
{
    removeLeftoverTemporariesBeside(path); // of a making a kill cut off
    const std::string temporary = writeTemporaryBeside(path, "");
    try {
        Database(temporary, 0, Database::Open::Existing).execute("PRAGMA journal_mode=WAL");
        placeOnce(temporary, path);
    } catch (...) {
        removeTemporary(temporary);
        throw;
    }
}

void requireMemoryFile(const std::string& path)
{
    if (!exists(path))
        makeMemoryFile(path);
    else if (sizeOf(path) == 0)
        throw DatabaseError(DatabaseError::Kind::Damaged, "o arquivo está vazio");
}

// The memory of `path` for this call of `process` (this process's id).
PrinterMemory& memoryAt(const std::string& path, int64_t timeoutMs, int64_t process)
{
    OpenMemory& open = openMemory();
    if (open.memory &&
        (open.process != process || open.path != path || open.timeoutMs != timeoutMs || !open.memory->fileUnchanged()))
        closeMemory();
    if (!open.memory) {
        requireMemoryFile(path);
        open.memory = std::make_unique<PrinterMemory>(path, timeoutMs);
        open.process = process;
        open.path = path;
        open.timeoutMs = timeoutMs;
    }
    return *open.memory;
}

// Programs a new printer with the [Setup] of its settings, through the
// printer's own programming commands; the first refusal is answered.
Result programNewPrinter(Printer& printer, const Setup& setup)
{
    for (const TaxRate& rate : setup.taxRates)
        if (Result r = printer.programTaxRate(rate.hundredths, rate.iss); !r.executed())
            return r;
    for (const auto& [index, name] : setup.departments)
        if (Result r = printer.nameDepartment(index, name); !r.executed())
            return r;
    for (const auto& [index, name] : setup.nonFiscal)
        if (Result r = printer.nameNonFiscalTotaliser(index, name); !r.executed())
            return r;
    return Result::ok();
}

// A memory that is not a database, or does not hold together, or holds a
// state this build does not read: the call fails and leaves it as it is.
Result damagedMemory(const Settings& s, const char* why)
{
    return Result::failed(code::kExecution,
                          "a memória da impressora " + memoryFileIn(s) + " está danificada (" + why +
                              "); ela fica como está");
}

// Status.txt or Retorno.txt could not be written: the call is still logged.
Result unwritableAnswers()
{
    return Result::failed(code::kStatusFiles, "não foi possível gravar Status.txt e Retorno.txt");
}

// The memory's disk has no room for what the call writes: nothing of it
// is kept, and the printer goes on once there is room again.
Result memoryDiskFull(const Settings& s)
{
    return Result::failed(code::kExecution,
                          "nada foi feito: o disco da memória da impressora " + memoryFileIn(s) + " está cheio");
}

// Any other failure of the call's transaction.
Result nothingDone(const char* why)
{
    return Result::failed(code::kExecution, std::string("nada foi feito: ") + why);
}

// The files SQLite opens while the call holds the printer: the memory and
// the side files it keeps beside it. Something other than a regular file at
// one of them is refused (FileError) before the lock is taken, so that no
// call waits on a FIFO there while every other program's call waits for it.
// The lock file and the paper roll are opened without waiting and refused
// by what they are then.
void requireRegularMemoryFiles(const Settings& s)
{
    const std::string memory = memoryFileIn(s);
    for (const std::string& file : {memory, memory + "-wal", memory + "-shm", memory + "-journal"})
        requireRegularOrMissing(file);
}

// Whether the lock file, the memory's files and the paper roll are regular
// files or missing.
bool regularPrinterFiles(const Settings& s)
{
    try {
        requireRegularMemoryFiles(s);
        for (const std::string& file : {lockFileIn(s), s.paperRoll})
            requireRegularOrMissing(file);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

Result lockRefused(const std::string& why)
{
    return Result::failed(code::kPort, "não foi possível travar a memória da impressora: " + why);
}

// The paper roll's length; FileError when something other than a regular
// file is at its place.
int64_t rollLengthAt(const std::string& roll)
{
    if (const std::optional<int64_t> size = regularFileSize(roll))
        return *size;
    requireRegularOrMissing(roll);
    return 0;
}

// A printing call's paper roll, opened once for its length and what the
// call appends; none for a call that prints nothing, or when it cannot be
// opened (the printer refuses the call for it, and rollLengthAt() anything
// but a regular file there).
std::optional<AppendedFile> openedRoll(Access access, const std::string& roll)
{
    if (access != Access::Print)
        return std::nullopt;
    try {
        return std::optional<AppendedFile>(std::in_place, roll);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

// Rolls back what the call left uncommitted.
class Transaction {
public:
    explicit Transaction(PrinterMemory& memory) : memory_(memory) { }
    ~Transaction()
    {
        try {
            memory_.rollback();
        } catch (const DatabaseError&) {
            closeMemory();
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    PrinterMemory& memory_;
};

// What a failed call put on the paper roll is cut off again, unless the
// call got as far as its commit.
class RollCutBack {
public:
    RollCutBack(const std::string& roll, int64_t length, bool printed) : roll_(roll), length_(length), armed_(printed)
    {
    }
    ~RollCutBack()
    {
        if (!armed_)
            return;
        try {
            truncateTo(roll_, length_);
        } catch (const FileError&) {
            // the next call cuts it back: the memory never recorded this length
        }
    }
    RollCutBack(const RollCutBack&) = delete;
    RollCutBack& operator=(const RollCutBack&) = delete;
    void dismiss() { armed_ = false; }

private:
    std::string roll_;
    int64_t length_;
    bool armed_;
};

// Whether an answer file already holds `text`: asked of the file the call
// opened before its lock, once, and closed then, before anything is renamed
// over it; a later answer of the call (its commit failed) asks the file at
// its path.
bool alreadyHolds(std::optional<AnswerFile>& opened, const std::string& path, const std::string& text)
{
    if (!opened)
        return holds(path, text);
    const bool same = opened->holds(text);
    opened.reset();
    return same;
}

class StagedAnswers {
public:
    StagedAnswers(const std::string& statusFile, const std::string& replyFile, Call::OpenedAnswers& opened)
        : statusFile_(statusFile), replyFile_(replyFile), opened_(opened)
    {
    }
    ~StagedAnswers()
    {
        if (placed_)
            return;
        removeTemporary(status_);
        removeTemporary(reply_);
    }
    StagedAnswers(const StagedAnswers&) = delete;
    StagedAnswers& operator=(const StagedAnswers&) = delete;
    // False when either cannot be written.
    bool write(const std::string& statusUtf8, const std::string& replyUtf8)
    {
        const std::string status = answerFileText(statusUtf8);
        const std::string reply = answerFileText(replyUtf8);
        try {
            if (!alreadyHolds(opened_.status, statusFile_, status))
                status_ = writeTemporaryBeside(statusFile_, status);
            if (!alreadyHolds(opened_.reply, replyFile_, reply))
                reply_ = writeTemporaryBeside(replyFile_, reply);
            return true;
        } catch (const FileError&) {
            return false;
        }
    }
    void place()
    {
        if (!status_.empty())
            placeAnswer(status_, statusFile_);
        if (!reply_.empty())
            placeAnswer(reply_, replyFile_);
        placed_ = true;
    }

private:
    std::string statusFile_, replyFile_, status_, reply_;
    Call::OpenedAnswers& opened_;
    bool placed_ = false;
};

// The answer files' temporaries that a call killed before its answers were
// in place left behind, looked for once a process in each folder: a call
// that fails removes its own.
void removeLeftoverAnswers(const Settings& s, int64_t process)
{
    static std::set<std::pair<int64_t, std::string>> cleared;
    if (!cleared.insert({process, s.outputDir}).second)
        return;
    removeLeftoverTemporariesBeside(statusFileIn(s));
    removeLeftoverTemporariesBeside(replyFileIn(s));
}

const PassedArguments*& passedNow()
{
    thread_local const PassedArguments* passed = nullptr;
    return passed;
}

} // namespace

PassedArguments::PassedArguments(std::vector<std::string> arguments)
    : arguments_(std::move(arguments)), outer_(passedNow())
{
    passedNow() = this;
}

PassedArguments::~PassedArguments()
{
    passedNow() = outer_;
}

const std::vector<std::string>& PassedArguments::current()
{
    static const std::vector<std::string> none;
    return passedNow() ? passedNow()->arguments_ : none;
}

Call::Call(const char* function, Access access) : function_(function), access_(access), settings_(loadSettings())
{
    if (!settings_)
        reportNoIni(function);
}

int32_t Call::unreachable()
{
    const Settings& s = *settings_;
    if (s.stateDirIsDefault)
        makeDirectories(s.stateDir);
    try {
        opened_.status.emplace(statusFileIn(s));
        opened_.reply.emplace(replyFileIn(s));
        return code::kExecuted;
    } catch (const FileError&) {
        // A state folder that is missing: no port, and nowhere to write the
        // answer files.
        return s.outputDir == s.stateDir && !isDirectory(s.stateDir) ? code::kPort : code::kStatusFiles;
    }
}

int32_t Call::fail(int32_t driverCode, const std::string& why)
{
    return withoutPrinter([&](const Settings&) { return Result::failed(driverCode, why); });
}

std::optional<int32_t> Call::stopped()
{
    if (!settings_) {
        logAlone(withoutIni(), noIni());
        return code::kNoIni;
    }
    const int32_t reachable = unreachable();
    if (reachable == code::kStatusFiles)
        logAlone(*settings_, unwritableAnswers());
    if (reachable != code::kExecuted)
        return reachable;
    if (!settings_->problem.empty())
        return finish(Result::failed(code::kNoIni, settings_->problem));
    return std::nullopt;
}

int32_t Call::withoutPrinter(const std::function<Result(const Settings&)>& work)
{
    if (const std::optional<int32_t> stop = stopped())
        return *stop;
    return finish(work(*settings_));
}

// The log is a record of the calls, not their verdict: a memory that is
// busy past LockTimeoutMs (the call waited that long already), damaged or
// not made yet leaves this one out.
void Call::logAlone(const Settings& s, const Result& result) const
{
    // A new printer's memory is made, and programmed, by its first command;
    // one beside a file that is no regular file is left alone.
    if (result.code == code::kPort || !exists(memoryFileIn(s)) || !regularPrinterFiles(s))
        return;
    try {
        PrinterMemory& memory = memoryAt(memoryFileIn(s), s.lockTimeoutMs, processId());
        const Transaction transaction(memory);
        if (memory.begin())
            return;
        memory.logCall(recordOfCall(function_, PassedArguments::current(), result, answer_), s.callLogSize);
        memory.commit();
    } catch (const std::exception&) {
        closeMemory();
    }
}

int32_t Call::run(const std::function<Result(Printer&)>& command)
{
    if (const std::optional<int32_t> stop = stopped())
        return *stop;
    return execute(command);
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

Result Call::conditionsRefusal(bool rollWritable) const
{
    const Conditions& c = settings_->conditions;
    if (c.busy)
        return Result{code::kExecuted, kNak, 0, 0, "a impressora está ocupada e recusa todo comando"};
    if (c.noisyLine)
        return Result::refused(st1::kNoEscape, 0, "o comando chegou corrompido por uma linha com ruído");
    if (access_ == Access::Print && c.mechanismError)
        return Result::refused(st1::kPrinterError, 0, "o mecanismo de impressão está em erro");
    if (access_ == Access::Print && c.paper == Paper::Out)
        return Result::refused(st1::kPaperOut, 0, "acabou o papel");
    if (access_ != Access::Query && c.cmosError)
        return Result::refused(0, st2::kCmosError, "a memória de trabalho (CMOS) está em erro");
    if (access_ == Access::Print && !rollWritable)
        return Result::refused(st1::kPrinterError, 0, "não foi possível escrever na bobina " + settings_->paperRoll);
    return Result::ok();
}

int32_t Call::execute(const std::function<Result(Printer&)>& command)
{
    const Settings& s = *settings_;
    if (s.conditions.powerOff)
        return finish(Result::failed(code::kPrinterOff, "a impressora está desligada"));
    // A state folder that holds the answer files too was seen by stopped().
    if (s.outputDir != s.stateDir && !isDirectory(s.stateDir))
        return finish(Result::failed(code::kPort, "a pasta de estado " + s.stateDir + " não existe"));
    try {
        requireRegularMemoryFiles(s);
    } catch (const FileError& e) {
        return finish(nothingDone(e.what()));
    }
    // Held until the answer files are in place, past the commit, so that
    // they always describe the last call.
    std::optional<FileLock> lock;
    try {
        lock.emplace(lockFileIn(s), s.lockTimeoutMs);
    } catch (const FileError& e) {
        return finish(lockRefused(e.what()));
    }
    if (!lock->locked())
        return finish(Result::failed(
            code::kPort,
            "não foi possível travar a memória da impressora: outro processo a está usando, ou a sua pasta não permite gravação"));
    try {
        return transact(command);
    } catch (const DatabaseError& e) {
        closeMemory();
        if (e.kind == DatabaseError::Kind::Busy)
            return answered(Result::failed(code::kPort,
                                           std::string("a memória da impressora está em uso por outro processo (") +
                                               e.what() + ")"))
                .code;
        if (e.kind == DatabaseError::Kind::Damaged)
            return answered(damagedMemory(s, e.what())).code;
        if (e.kind == DatabaseError::Kind::DiskFull)
            return answered(memoryDiskFull(s)).code;
        return answered(nothingDone(e.what())).code;
    } catch (const StateFileError& e) {
        return answered(Result::failed(code::kExecution,
                                       "o arquivo de estado " + stateFileIn(s) + " não pode ser usado (" + e.what() +
                                           "); ele fica como está"))
            .code;
    } catch (const RecordError& e) {
        closeMemory();
        return answered(damagedMemory(s, e.what())).code;
    } catch (const std::exception& e) {
        return answered(nothingDone(e.what())).code;
    }
}

struct Call::Answers {
    std::string status;
    std::string reply;
};

// The answer files written beside their places, renamed into them by
// place(); removed when the call fails before that. A file that already
// holds its answer (Status.txt is mostly "6,0,0") is left as it is: the
// renaming over a file is most of a query's cost.
int32_t Call::transact(const std::function<Result(Printer&)>& command)
{
    const Settings& s = *settings_;
    const int64_t process = processId();
    removeLeftoverAnswers(s, process);
    // The roll before the memory: one that is no regular file is refused
    // here, leaving a new memory unmade.
    std::optional<AppendedFile> rollFile = openedRoll(access_, s.paperRoll);
    const int64_t rollFound = rollFile ? rollFile->size() : rollLengthAt(s.paperRoll);
    PrinterMemory& memory = memoryAt(memoryFileIn(s), s.lockTimeoutMs, process);
    const Transaction transaction(memory);
    const bool newMemory = memory.begin();
    std::string paper = newMemory ? importStateFile(memory, stateFileIn(s), rollFound) : std::string();
    if (newMemory)
        commitNewMemory(memory, s.paperRoll, rollFound);
    const bool newPrinter = memory.awaitingSetup();
    const RollLength roll = agreedRollLength(memory, s.paperRoll, rollFound);
    Result result = conditionsRefusal(rollFile.has_value());
    const bool accepted = result.ack == kAck && result.executed();
    // A new printer refused (by a condition, or its programming) stays
    // awaiting its programming; the call is answered and logged as any other.
    const bool programmed = !newPrinter || (accepted && (result = programFromSetup(memory)).executed());
    if (accepted && programmed)
        result = runCommand(memory, command, paper);
    if (!paper.empty() && rollFile)
        rollFile->append(paper);
    else if (!paper.empty())
        appendDurably(s.paperRoll, paper); // a query's import, of a printout a crash cut off
    RollCutBack cutBack(s.paperRoll, roll.agreed, !paper.empty());
    const int64_t rollAfter = roll.agreed + static_cast<int64_t>(paper.size());
    if (roll.recorded != rollAfter)
        memory.setRollLength(s.paperRoll, rollAfter);
    const Answers answers = answersFor(result);
    memory.logCall(recordOfCall(function_, PassedArguments::current(), result, answer_), s.callLogSize);
    StagedAnswers staged(statusFileIn(s), replyFileIn(s), opened_);
    if (!staged.write(answers.status, answers.reply))
        return code::kStatusFiles;
    const bool stateFileImported = memory.imported(); // asked before the commit, as it may fail
    memory.commit();
    cutBack.dismiss();
    remember(result);
    // The command took effect: nothing after the commit may answer that it
    // did not. An answer file or the imported state file that cannot be
    // renamed now stays as it was (the state file is renamed by a later
    // call; it is never imported twice).
    try {
        staged.place();
        if (stateFileImported && exists(stateFileIn(s)))
            renameOver(stateFileIn(s), stateFileIn(s) + ".importado");
    } catch (const FileError&) {
    }
    return result.code;
}

// A new printer, programmed from [Setup] in the call's transaction before
// its command.
Result Call::programFromSetup(PrinterMemory& memory)
{
    const Settings& s = *settings_;
    PrinterState state = memory.load();
    const SystemClock clock(s.clockOffsetSeconds);
    Printer printer(state, memory.fiscalMemory(), clock, s.machine);
    const Result result = programNewPrinter(printer, s.setup);
    if (result.executed()) {
        memory.save(std::move(state));
        memory.setAwaitingSetup(false);
    }
    return result;
}

Result Call::runCommand(PrinterMemory& memory, const std::function<Result(Printer&)>& command, std::string& paper)
{
    const Settings& s = *settings_;
    PrinterState state = memory.load();
    const SystemClock clock(s.clockOffsetSeconds);
    Printer printer(state, memory.fiscalMemory(), clock, s.machine);
    const Result result = printer.perform(command);
    memory.save(std::move(state));
    paper += printer.printed();
    answer_ += printer.serialOutput();
    return result;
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

Call::Answers Call::answersFor(Result& result) const
{
    addStandingConditions(result);
    if (result.code == code::kExecuted && settings_->conditions.replyLost)
        result =
            Result::failed(code::kCommunication, "a resposta da impressora se perdeu; o comando pode ter tido efeito");
    const std::string triple = result.code == code::kExecuted ? tripleText(result) : "0,0,0";
    return Answers{triple + "\n", replyText(function_, result, answer_)};
}

void Call::remember(const Result& result) const
{
    if (result.code == code::kExecuted)
        lastTriple() = Triple{result.ack, result.st1, result.st2};
}

Result Call::answered(Result result)
{
    const Answers answers = answersFor(result);
    StagedAnswers staged(statusFileIn(*settings_), replyFileIn(*settings_), opened_);
    try {
        if (!staged.write(answers.status, answers.reply))
            return unwritableAnswers();
        staged.place();
    } catch (const FileError&) {
        return unwritableAnswers();
    }
    remember(result);
    return result;
}

int32_t Call::finish(const Result& result)
{
    const Result answer = answered(result);
    logAlone(*settings_, answer);
    return answer.code;
}

int32_t perform(const char* function, Access access, const std::function<Result(Printer&)>& command)
{
    return Call(function, access).run(command);
}

int32_t refuse(const char* function, const std::string& why)
{
    return Call(function, Access::Query).badParameter(why);
}

int32_t lastStatus(int32_t* ack, int32_t* st1, int32_t* st2)
{
    const std::optional<Settings> settings = loadSettings();
    if (!settings || !settings->problem.empty())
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
