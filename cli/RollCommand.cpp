// ondrixal bobina: the paper roll as the printer printed it, whole or one
// document, and what it prints next.
#include "Commands.h"
#include "DriverFunctions.h"

#include "emulator/driver/Settings.h"
#include "emulator/view/PaperRoll.h"

#include <iostream>
#include <limits>

namespace ondrixal::cli {

namespace {

std::string rollPath()
{
    const std::optional<Settings> settings = loadSettings();
    if (!settings)
        throw std::runtime_error("O arquivo Ondrixal.ini não foi encontrado");
    return settings->paperRoll;
}

std::string documentText(const view::PaperDocument& document)
{
    std::string text;
    for (const std::string& line : document.lines)
        text += line + "\n";
    return text;
}

int64_t cooIn(const std::string& typed)
{
    const std::optional<int64_t> coo = integerWithin(typed, 1, std::numeric_limits<int64_t>::max());
    if (!coo)
        throw UsageError("--documento pede o COO de um documento, um número maior que zero: \"" + typed + "\" não é");
    return *coo;
}

std::string selected(const std::string& roll, const Options& options)
{
    const std::string* coo = options.value("--documento");
    if (!coo && !options.has("--ultimo"))
        return roll;
    const std::vector<view::PaperDocument> documents = view::documentsOf(roll);
    if (!coo) {
        if (!documents.empty())
            return documentText(documents.back());
        if (options.has("--seguir"))
            return {}; // the first document is the one to come
        throw std::runtime_error("a bobina não tem documento");
    }
    const int64_t wanted = cooIn(*coo);
    for (const view::PaperDocument& document : documents)
        if (document.coo == wanted)
            return documentText(document);
    throw std::runtime_error("a bobina não tem documento com o COO " + *coo);
}

} // namespace

int rollCommand(const Arguments& arguments)
{
    const Options options = optionsOf(arguments, {"--seguir", "--ultimo"}, {"--documento"});
    if (options.has("--ultimo") && options.value("--documento"))
        throw UsageError("--documento e --ultimo não vão juntos");
    if (const std::string* coo = options.value("--documento"))
        cooIn(*coo);
    const std::string path = rollPath();
    view::RollFile roll;
    std::cout << selected(roll.next(path).bytes, options) << std::flush;
    if (!options.has("--seguir"))
        return kExitDone;
    // As tail -f: what is printed next, and the whole roll again when it was
    // cut back (a call that failed after it printed) or replaced.
    for (;;) {
        pauseBeforeNextLook();
        const view::RollFile::Bytes printed = roll.next(path);
        if (printed.restarted)
            std::cerr << "ondrixal bobina: a bobina foi cortada ou trocada; segue desde o começo\n";
        std::cout << printed.bytes << std::flush;
    }
}

} // namespace ondrixal::cli
