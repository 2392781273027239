// Ondrixal.ini: where it is looked up, and what it says. It is looked at on
// every call, so a user can change the emulated conditions while the program
// runs, and parsed again only when the file changed.
#pragma once

#include "emulator/model/Printer.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ondrixal {

enum class Paper { Ok, Low, Out };
enum class Drawer { Auto, Open, Closed };

// Faults and situations a user sets to see how the program copes.
struct Conditions {
    bool powerOff = false; // every call: -6
    bool replyLost = false; // the command takes effect, the call returns 0
    bool busy = false; // the printer refuses every command outright: ACK 21
    bool noisyLine = false; // commands arrive garbled: not executed
    bool mechanismError = false; // printing commands are not executed
    bool cmosError = false; // commands that change the state are not executed
    Paper paper = Paper::Ok;
    Drawer drawer = Drawer::Auto;
    int64_t drawerClosedAt = 0; // the printer's clock when the drawer was pushed shut
};

// Whether the drawer reads open: as it was opened and timed, unless pushed
// shut since, or as the condition forces it.
bool drawerReadsOpen(const Conditions& c, const Printer& printer);

// [Setup]: what a new printer (no memory yet) programs for itself on its
// first use. Empty: a new printer starts with nothing programmed.
struct Setup {
    std::vector<TaxRate> taxRates; // in the order they are programmed
    std::map<int, std::string> departments; // 1..20
    std::map<int, std::string> nonFiscal; // 1..30, the non-fiscal totalisers
};

struct Settings {
    std::string iniPath;
    // Why the ini cannot be used (a number out of its range, a bad [Setup]
    // line), naming the key; empty when it can. Every call then fails with -4.
    std::string problem;
    std::string stateDir;
    bool stateDirIsDefault = true; // the default directory is created; a named one must exist
    std::string outputDir; // Status.txt and Retorno.txt
    std::string paperRoll;
    int64_t lockTimeoutMs = 3000;
    int64_t callLogSize = 10000; // the newest calls the memory's call log keeps
    int64_t clockOffsetSeconds = 0;
    Machine machine;
    Conditions conditions;
    std::map<std::string, ChequeLayout> banks; // [Banks]: bank code = its cheque's layout
    std::string chequeCity; // [Cheque] City and Payee, for a cheque that names none
    std::string chequePayee;
    Setup setup;
};

// Where Ondrixal.ini is looked for, in this order: the working directory,
// beside the program, $XDG_CONFIG_HOME/ondrixal (a user's own settings), each
// of $XDG_CONFIG_DIRS (default /etc/xdg) plus /ondrixal, then the default
// installed with this library (<libdir>/../etc/xdg/ondrixal for any prefix).
std::vector<std::string> iniCandidates();
// The first readable one of iniCandidates(). When that is a shared default
// (of $XDG_CONFIG_DIRS or the installed one), the user's own
// $XDG_CONFIG_HOME/ondrixal/Ondrixal.ini is first made from it, said on the
// standard error, and answered instead: the shared file is never written.
std::optional<std::string> findIni();

// $XDG_DATA_HOME/ondrixal: the state directory when the ini names none.
std::string defaultStateDir();

// Nothing when no readable Ondrixal.ini is found.
std::optional<Settings> loadSettings();

// The printer's files under these settings: its memory, an older state file
// waiting to be imported and the lock in the state directory; the answer
// files in the output directory.
std::string memoryFileIn(const Settings& s);
std::string stateFileIn(const Settings& s);
std::string lockFileIn(const Settings& s);
std::string statusFileIn(const Settings& s);
std::string replyFileIn(const Settings& s);

struct IniValue {
    std::string section;
    std::string key;
    std::string value;
};

// Sets the values in the ini file at `iniPath` (through a link, in the file
// it names) as one step: under a lock on the file's folder, waiting up to
// `lockTimeoutMs`, written to a temporary of its own and renamed over it,
// keeping its mode and owner. Throws FileError when it cannot.
//
// A section or key named more than once: the last one counts, for the
// reader and the writer alike, and a value is read exactly as it is written
// after its '='. Each value replaces its key's last line, or is added at the
// end of its section's last block, or in a section added; every other line
// is kept as it is. The caller makes sure a value holds no line break.
void updateIni(const std::string& iniPath, const std::vector<IniValue>& values, int64_t lockTimeoutMs);

} // namespace ondrixal
