// One call of a driver function, from the settings to the answer files. Its
// course, and what it answers where a step fails:
//   1. Ondrixal.ini found and within its ranges (else -4);
//   2. the answer files writable (else -8);
//   3. the printer on (else -6);
//   4. the state directory there (else -5), the memory's files regular
//      files (else -1), and locked (else -5);
//   5. the paper roll a regular file (else -1);
//   6. the memory's transaction begun (else -5), the memory readable and
//      valid (else -1);
//   7. a new memory committed at once, with a state file imported when there
//      is one;
//   8. the paper roll cut back to what the memory recorded;
//   9. the emulated conditions;
//  10. a new printer programmed from [Setup];
//  11. the command, its changes saved, its printout appended and flushed
//      (else -1);
//  12. the call's record added to the memory's call log;
//  13. Status.txt and Retorno.txt written to temporaries (else -8);
//  14. the commit (else -1);
//  15. the answer files renamed into place.
// Whatever fails before the commit leaves the memory (but for a new one's
// first commit) and the roll as they were.
#pragma once

#include "emulator/model/Printer.h"
#include "emulator/platform/Files.h"
#include "Settings.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ondrixal {

// The arguments of the driver function being called, as its record in the
// call log shows them, from its start to its end.
class PassedArguments {
public:
    explicit PassedArguments(std::vector<std::string> arguments);
    ~PassedArguments();
    PassedArguments(const PassedArguments&) = delete;
    PassedArguments& operator=(const PassedArguments&) = delete;
    // Those of the call going on; none outside one.
    static const std::vector<std::string>& current();

private:
    std::vector<std::string> arguments_;
    const PassedArguments* outer_;
};

class PrinterMemory;

enum class Access {
    Query, // reads the state only
    Change, // changes the state, prints nothing
    Print, // prints on the paper roll
};

class Call {
public:
    Call(const char* function, Access access);

    // The driver refuses an argument before anything reaches the printer.
    int32_t badParameter(const std::string& why) { return fail(code::kBadParameter, why); }
    // The driver itself fails the call with `driverCode`, as for a bank
    // missing from Ondrixal.ini.
    int32_t fail(int32_t driverCode, const std::string& why);
    // Work of the driver alone, such as writing Ondrixal.ini: the printer is
    // not reached, so its power and state do not matter.
    int32_t withoutPrinter(const std::function<Result(const Settings&)>& work);
    // Runs the command against the printer and reports its outcome.
    int32_t run(const std::function<Result(Printer&)>& command);
    // What the call answers, recorded in Retorno.txt.
    void answer(const std::string& utf8) { answer_ = utf8; }
    // The settings this call runs with; null without Ondrixal.ini.
    const Settings* settings() const { return settings_ ? &*settings_ : nullptr; }

    // The answer files as the call opened them before the printer's lock.
    struct OpenedAnswers {
        std::optional<AnswerFile> status, reply;
    };

    // A query's answer written into the caller's buffer of `capacity` bytes.
    int32_t query(const std::function<std::string(const Printer&)>& read, char* buffer, size_t capacity);

private:
    struct Answers;
    // Creates the default state directory and opens the answer files; -5
    // when the state directory (and with it the answer files) is missing, -8
    // when the answer files cannot be written, else 1.
    int32_t unreachable();
    // The code of a call stopped before its work: no ini, the answer files
    // unreachable (unreachable()), or an ini that cannot be used (-4, told
    // in the answer files); nothing when the work may go on.
    std::optional<int32_t> stopped();
    int32_t execute(const std::function<Result(Printer&)>& command);
    // With the state directory locked: one transaction of the memory.
    int32_t transact(const std::function<Result(Printer&)>& command);
    // A new printer programmed from [Setup], its changes saved when accepted.
    Result programFromSetup(PrinterMemory& memory);
    // Loads the state, runs the command, saves its changes and adds its printout to `paper`.
    Result runCommand(PrinterMemory& memory, const std::function<Result(Printer&)>& command, std::string& paper);
    void remember(const Result& result) const;
    // The emulated conditions' refusal of the command, and a printing
    // call's for a roll that cannot be written.
    Result conditionsRefusal(bool rollWritable) const;
    // The answer files of `result`, which gets the standing conditions.
    Answers answersFor(Result& result) const;
    // The answer files written at once, for a call that changed nothing:
    // what the call answers.
    Result answered(Result result);
    // The same, and the call logged.
    int32_t finish(const Result& result);
    // A call the printer's memory did not answer (no ini, an argument
    // refused, the printer off, the ini written) recorded in the call log
    // of a memory that exists under `s`.
    void logAlone(const Settings& s, const Result& result) const;
    void addStandingConditions(Result& result) const;

    const char* function_;
    Access access_;
    std::optional<Settings> settings_;
    std::string answer_;
    OpenedAnswers opened_;
};

// One command of a driver function, through a Call.
int32_t perform(const char* function, Access access, const std::function<Result(Printer&)>& command);
// A driver function refuses its arguments: -2.
int32_t refuse(const char* function, const std::string& why);

// The status triple of this process's last call, for Tarvonix_FI_RetornoImpressora.
int32_t lastStatus(int32_t* ack, int32_t* st1, int32_t* st2);

} // namespace ondrixal
