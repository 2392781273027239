#include "PaperRoll.h"

#include "emulator/model/State.h"
#include "emulator/platform/Files.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace ondrixal::view {

namespace {

const std::string kRule(kPaperColumns, '-');

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool isBlank(const std::string& line)
{
    return line.find_first_not_of(' ') == std::string::npos;
}

bool isMakersLine(const std::string& line)
{
    return startsWith(line, "ONDRIXAL EMULADO") && line.find("FAB: ") != std::string::npos;
}

// "CNPJ: ...", "IE: ...", a rule, then the date with "COO: nnnnnn".
bool isHeaderAt(const std::vector<std::string>& lines, size_t at)
{
    return at + 3 < lines.size() && startsWith(lines[at], "CNPJ: ") && startsWith(lines[at + 1], "IE: ") &&
        lines[at + 2] == kRule && lines[at + 3].find("COO: ") != std::string::npos;
}

std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The document's counters printed under its number: "CCF: 000001", "GNF: 000001  GRG: 000001".
bool isCountersLine(const std::string& line)
{
    const std::string text = trimmed(line);
    for (const char* counter : {"CCF: ", "GNF: ", "GRG: ", "CDC: "})
        if (startsWith(text, counter))
            return true;
    return false;
}

void describe(PaperDocument& document)
{
    const std::vector<std::string>& lines = document.lines;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (isHeaderAt(lines, i)) {
            const std::string& dated = lines[i + 3];
            document.coo = std::strtoll(dated.c_str() + dated.find("COO: ") + 5, nullptr, 10);
            size_t title = i + 4;
            while (title < lines.size() && isCountersLine(lines[title]))
                ++title;
            if (title < lines.size())
                document.title = trimmed(lines[title]);
            return;
        }
        if (startsWith(lines[i], "CHEQUE - BANCO ")) {
            document.title = lines[i];
            return;
        }
    }
}

// The header's first line when the header starts `ahead` lines below
// `at` (the owner's name and address come before it): ahead + 1, else 0.
size_t headerStartingAt(const std::vector<std::string>& lines, size_t at)
{
    for (size_t ahead = 0; ahead <= 2 && at + ahead < lines.size(); ++ahead) {
        if (isBlank(lines[at + ahead]))
            return 0;
        if (isHeaderAt(lines, at + ahead))
            return ahead + 1;
    }
    return 0;
}

class Splitter {
public:
    void add(const std::vector<std::string>& lines, size_t at)
    {
        const std::string& line = lines[at];
        if (headerLinesLeft_ > 0) {
            --headerLinesLeft_;
            current_.lines.push_back(line);
            return;
        }
        if (current_.lines.empty() && isBlank(line)) {
            openFrom_ = at + 1; // the gap between documents
            return;
        }
        if (const size_t header = headerStartingAt(lines, at)) {
            close(true);
            openFrom_ = at;
            headerLinesLeft_ = static_cast<int>(header) + 2; // through the line with the COO
        }
        current_.lines.push_back(line);
        if (isMakersLine(line)) {
            close(true);
            openFrom_ = at + 1;
        }
    }
    // The last document is finished only when its maker's line is printed,
    // or when it is a cheque's face, which is printed whole.
    PaperSplit done()
    {
        const size_t closed = documents_.size();
        close(false);
        return PaperSplit{std::move(documents_), closed, openFrom_};
    }

private:
    void close(bool finished)
    {
        while (!current_.lines.empty() && isBlank(current_.lines.back()))
            current_.lines.pop_back();
        if (!current_.lines.empty()) {
            describe(current_);
            current_.finished = finished || current_.coo == 0;
            documents_.push_back(std::move(current_));
        }
        current_ = PaperDocument{};
    }

    PaperDocument current_;
    std::vector<PaperDocument> documents_;
    int headerLinesLeft_ = 0;
    size_t openFrom_ = 0;
};

// What a look at the roll read: the bytes from where the last look ended,
// or from the start when the file is another, shorter, or no longer holds
// the bytes the last look ended with.
struct RollBytes {
    bool restart = false;
    std::string bytes;
    int64_t end = 0;
    std::string identity;
    std::string tail;
};

constexpr size_t kCheckedBytes = 64;

RollBytes readRollFrom(const std::string& path, const std::string& identity, int64_t offset, const std::string& seen)
{
    RollBytes read;
    try {
        read.identity = identityOf(path);
        const std::optional<FileStamp> stamp = stampOf(path);
        if (read.identity.empty() || !stamp) {
            read.restart = !identity.empty(); // no roll (yet): an empty one
            read.identity.clear();
            return read;
        }
        const int64_t checkedFrom = offset - static_cast<int64_t>(seen.size());
        const bool same = read.identity == identity && stamp->size >= offset;
        const std::string rest = same ? readFrom(path, checkedFrom) : std::string();
        read.restart = !same || rest.compare(0, seen.size(), seen) != 0;
        read.bytes = read.restart ? readFrom(path, 0) : rest.substr(seen.size());
        read.end = (read.restart ? 0 : offset) + static_cast<int64_t>(read.bytes.size());
    } catch (const FileError&) {
        read = RollBytes{}; // not a regular file, or unreadable now: no roll
        read.restart = !identity.empty();
        return read;
    }
    const std::string last = (read.restart ? std::string() : seen) + read.bytes;
    read.tail = last.substr(last.size() - std::min(last.size(), kCheckedBytes));
    return read;
}

// The roll's complete lines in `bytes` added to `lines`; the last line,
// until its line break is printed, kept in `partial`.
void addLines(const std::string& bytes, std::string& partial, std::vector<std::string>& lines)
{
    size_t from = 0;
    for (size_t end; (end = bytes.find('\n', from)) != std::string::npos; from = end + 1) {
        lines.push_back(partial + bytes.substr(from, end - from));
        partial.clear();
    }
    partial += bytes.substr(from);
}

} // namespace

PaperSplit splitIntoDocuments(const std::vector<std::string>& lines)
{
    Splitter splitter;
    for (size_t i = 0; i < lines.size(); ++i)
        splitter.add(lines, i);
    return splitter.done();
}

std::vector<PaperDocument> documentsOf(const std::string& roll)
{
    std::vector<std::string> lines;
    std::string partial;
    addLines(roll, partial, lines);
    if (!partial.empty())
        lines.push_back(partial);
    return splitIntoDocuments(lines).documents;
}

RollFile::Bytes RollFile::next(const std::string& path)
{
    RollBytes read = readRollFrom(path, identity_, offset_, seen_);
    identity_ = read.identity;
    offset_ = read.end;
    seen_ = read.tail;
    return {std::move(read.bytes), read.restart};
}

PaperUpdate PaperRoll::follow(const std::string& path)
{
    const RollFile::Bytes read = file_.next(path);
    if (read.restarted)
        restart();
    else if (read.bytes.empty())
        return PaperUpdate{documents_.size(), {}};
    const size_t before = openLines_.size();
    addLines(read.bytes, partial_, openLines_);
    if (openLines_.size() == before && !read.restarted)
        return PaperUpdate{documents_.size(), {}};
    // Only the lines from the last document still open on are split again.
    PaperSplit split = splitIntoDocuments(openLines_);
    const size_t kept = closed_;
    documents_.resize(closed_);
    for (PaperDocument& document : split.documents)
        documents_.push_back(std::move(document));
    closed_ += split.closed;
    openLines_.erase(openLines_.begin(), openLines_.begin() + static_cast<std::ptrdiff_t>(split.openFrom));
    return PaperUpdate{kept, {documents_.begin() + static_cast<std::ptrdiff_t>(kept), documents_.end()}};
}

void PaperRoll::restart()
{
    documents_.clear();
    openLines_.clear();
    partial_.clear();
    closed_ = 0;
}

} // namespace ondrixal::view
