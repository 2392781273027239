// ondrixal chamadas: the printer's call log, and the calls as they come.
#include "Commands.h"
#include "DriverFunctions.h"
#include "Texts.h"

#include "emulator/driver/Settings.h"
#include "emulator/view/CallLog.h"

#include <limits>
#include <iostream>

namespace ondrixal::cli {

namespace {

int64_t idIn(const std::string& typed)
{
    const std::optional<int64_t> id = integerWithin(typed, 0, std::numeric_limits<int64_t>::max());
    if (!id)
        throw UsageError("--desde pede o número de uma chamada: \"" + typed + "\" não é");
    return *id;
}

} // namespace

int callsCommand(const Arguments& arguments)
{
    const Options options = optionsOf(arguments, {"--seguir", "--json"}, {"--desde"});
    int64_t last = options.value("--desde") ? idIn(*options.value("--desde")) : 0;
    const std::optional<Settings> settings = loadSettings();
    if (!settings)
        throw std::runtime_error("O arquivo Ondrixal.ini não foi encontrado");
    const view::DatabaseCallLog log(memoryFileIn(*settings));
    const bool asJson = options.has("--json");
    int64_t epoch = log.epoch();
    for (;;) {
        if (log.epoch() != epoch) {
            // Another memory (deleted, replaced, made anew): its ids start again.
            epoch = log.epoch();
            last = 0;
            std::cerr << "ondrixal chamadas: a memória da impressora é outra; segue desde a sua primeira chamada\n";
        }
        for (const CallRecord& record : log.after(last)) {
            std::cout << (asJson ? callJson(record) : callLine(record)) << "\n";
            last = record.id;
        }
        std::cout << std::flush;
        if (!options.has("--seguir"))
            return kExitDone;
        pauseBeforeNextLook();
    }
}

} // namespace ondrixal::cli
