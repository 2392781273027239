// Ondrixal.ini: where it is looked up, and what it says. It is read again on
// every call, so a user can change the emulated conditions while the program
// runs.
#pragma once

#include "Printer.h"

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
    bool powerOff = false;       // every call: -6
    bool replyLost = false;      // the command takes effect, the call returns 0
    bool busy = false;           // the printer refuses every command outright: ACK 21
    bool noisyLine = false;      // commands arrive garbled: not executed
    bool mechanismError = false; // printing commands are not executed
    bool cmosError = false;      // commands that change the state are not executed
    Paper paper = Paper::Ok;
    Drawer drawer = Drawer::Auto;
};

struct Settings {
    std::string iniPath;
    std::string stateDir;
    bool stateDirIsDefault = true; // the default directory is created; a named one must exist
    std::string outputDir;         // Status.txt and Retorno.txt
    std::string paperRoll;
    int64_t lockTimeoutMs = 3000;
    int64_t clockOffsetSeconds = 0;
    Machine machine;
    Conditions conditions;
    std::map<std::string, ChequeLayout> banks; // [Banks]: bank code = its cheque's layout
    std::string chequeCity;                    // [Cheque] City and Payee, for a cheque that names none
    std::string chequePayee;
};

// Where Ondrixal.ini is looked for, in this order: the working directory,
// beside the program, $XDG_CONFIG_HOME/ondrixal (a user's own settings), each
// of $XDG_CONFIG_DIRS (default /etc/xdg) plus /ondrixal, then the default
// installed with this library (<libdir>/../etc/xdg/ondrixal for any prefix).
std::vector<std::string> iniCandidates();
// The first readable one of iniCandidates().
std::optional<std::string> findIni();

// $XDG_DATA_HOME/ondrixal: the state directory when the ini names none.
std::string defaultStateDir();

// Nothing when no readable Ondrixal.ini is found.
std::optional<Settings> loadSettings();

// The ini text with `key=value` set in `section`: the key's line replaced,
// or added at the end of the section, or the section added. The caller
// makes sure the value holds no line break.
std::string withIniValue(const std::string& iniText, const std::string& section, const std::string& key,
                         const std::string& value);

// Exposed for tests: the settings of one ini text, paths relative to `iniDir`.
Settings parseSettings(const std::string& iniText, const std::string& iniDir);

} // namespace ondrixal
