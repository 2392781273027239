#include "PaperRoll.h"

#include "emulator/model/State.h"

#include <cstdlib>
#include <sstream>

namespace ondrixal::view {

namespace {

const std::string kRule(kPaperColumns, '-');

bool startsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

bool isBlank(const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; }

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
        if (current_.lines.empty() && isBlank(line))
            return; // the gap between documents
        if (const size_t header = headerStartingAt(lines, at)) {
            close(true);
            headerLinesLeft_ = static_cast<int>(header) + 2; // through the line with the COO
        }
        current_.lines.push_back(line);
        if (isMakersLine(line))
            close(true);
    }
    // The last document is finished only when its maker's line is printed,
    // or when it is a cheque's face, which is printed whole.
    std::vector<PaperDocument> done()
    {
        close(false);
        return std::move(documents_);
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
};

} // namespace

std::vector<PaperDocument> documentsOf(const std::string& roll)
{
    std::vector<std::string> lines;
    std::istringstream in(roll);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    Splitter splitter;
    for (size_t i = 0; i < lines.size(); ++i)
        splitter.add(lines, i);
    return splitter.done();
}

} // namespace ondrixal::view
