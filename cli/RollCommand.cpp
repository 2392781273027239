// ondrixal bobina: the paper roll as the printer printed it, whole or one
// document, and what it prints next.
#include "Commands.h"
#include "DriverFunctions.h"

#include "emulator/platform/Files.h"
#include "emulator/driver/Settings.h"
#include "emulator/view/PaperRoll.h"

#include <limits>
#include <fstream>
#include <iostream>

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

// What was printed on the roll at `path` since the last look, as `tail -f`
// shows it: a roll cut back (a call that failed after it printed) is read
// on from its new end, a new roll in its place from its start.
class RollFollower {
public:
    RollFollower(std::string path, int64_t from) : path_(std::move(path)), offset_(from), stamp_(stampOf(path_)) { }

    std::string newText()
    {
        const std::optional<FileStamp> stamp = stampOf(path_);
        if (!stamp) {
            offset_ = 0;
            stamp_ = stamp;
            return {};
        }
        if (!stamp_ || stamp->inode != stamp_->inode || stamp->device != stamp_->device)
            offset_ = 0;
        else if (stamp->size < offset_)
            offset_ = stamp->size;
        stamp_ = stamp;
        if (stamp->size == offset_)
            return {};
        std::ifstream file(path_, std::ios::binary);
        file.seekg(offset_);
        std::string text(static_cast<size_t>(stamp->size - offset_), '\0');
        file.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<size_t>(file.gcount()));
        offset_ += static_cast<int64_t>(text.size());
        return text;
    }

private:
    std::string path_;
    int64_t offset_;
    std::optional<FileStamp> stamp_;
};

} // namespace

int rollCommand(const Arguments& arguments)
{
    const Options options = optionsOf(arguments, {"--seguir", "--ultimo"}, {"--documento"});
    if (options.has("--ultimo") && options.value("--documento"))
        throw UsageError("--documento e --ultimo não vão juntos");
    if (const std::string* coo = options.value("--documento"))
        cooIn(*coo);
    const std::string path = rollPath();
    const std::string roll = readWhole(path).value_or("");
    std::cout << selected(roll, options) << std::flush;
    if (!options.has("--seguir"))
        return kExitDone;
    for (RollFollower follower(path, static_cast<int64_t>(roll.size()));;) {
        pauseBeforeNextLook();
        std::cout << follower.newText() << std::flush;
    }
}

} // namespace ondrixal::cli
