// The commands of `ondrixal`, each with its help. A command answers its exit
// status: kExit* below.
#pragma once

#include <string>
#include <vector>

namespace ondrixal::cli {

constexpr int kExitDone = 0; // done; for `chamar`, the printer executed the command
constexpr int kExitRefused = 1; // `chamar`: the printer refused the command
constexpr int kExitFailed = 2; // the driver failed the call, or the command could not do its work
constexpr int kExitUsage = 3; // a wrong use of the command line: nothing was done

using Arguments = std::vector<std::string>;

struct Command {
    const char* name;
    const char* summary;
    const char* help; // `ondrixal NAME --help`,
    std::string (*helpTable)(); // then this table, where there is one
    int (*run)(const Arguments& arguments);
};

const std::vector<Command>& commands();

int callCommand(const Arguments& arguments); // chamar
int stateCommand(const Arguments& arguments); // estado
int rollCommand(const Arguments& arguments); // bobina
int callsCommand(const Arguments& arguments); // chamadas
int conditionCommand(const Arguments& arguments); // condicao

std::string functionsTable(); // the driver's functions with their parameters
std::string conditionsTable(); // the conditions with their values

// The options of a command that takes only flags and options with a value:
// each of `flags` at most once, each of `valued` followed by its value.
// Throws UsageError for anything else.
struct Options {
    std::vector<std::string> flags;
    std::vector<std::pair<std::string, std::string>> values;
    bool has(const std::string& flag) const;
    const std::string* value(const std::string& option) const;
};
Options optionsOf(const Arguments& arguments, const std::vector<std::string>& flags,
                  const std::vector<std::string>& valued);

// Waits a moment between two looks of a command that follows the printer.
void pauseBeforeNextLook();

} // namespace ondrixal::cli
