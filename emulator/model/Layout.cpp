#include "Layout.h"

#include "State.h"
#include "Text.h"

#include <algorithm>

namespace ondrixal {

std::string dateText(int32_t d)
{
    return digits(d % 100, 2) + "/" + digits(d / 100 % 100, 2) + "/" + digits(d / 10000, 4);
}

std::string timeText(int32_t t)
{
    return digits(t / 10000, 2) + ":" + digits(t / 100 % 100, 2) + ":" + digits(t % 100, 2);
}

std::string documentHeading(int32_t yyyymmdd, int32_t hhmmss, int64_t coo)
{
    return spread(dateText(yyyymmdd) + " " + timeText(hhmmss), "COO: " + digits(coo, 6), kPaperColumns);
}

size_t documentsBegunIn(std::string_view paper)
{
    // A heading's shape, '9' for any digit.
    static const std::string shape = spread("99/99/9999 99:99:99", "COO: 999999", kPaperColumns);
    const auto isHeading = [](std::string_view line) {
        if (line.size() != shape.size())
            return false;
        for (size_t i = 0; i < shape.size(); ++i)
            if (shape[i] == '9' ? line[i] < '0' || line[i] > '9' : line[i] != shape[i])
                return false;
        return true;
    };
    size_t headings = 0;
    for (size_t start = 0; start < paper.size();) {
        const size_t end = std::min(paper.find('\n', start), paper.size());
        headings += isHeading(paper.substr(start, end - start)) ? 1 : 0;
        start = end + 1;
    }
    return headings;
}

std::string sixDigitDate(int32_t d)
{
    return digits(d % 100, 2) + digits(d / 100 % 100, 2) + digits(d / 10000 % 100, 2);
}
std::string sixDigitTime(int32_t t)
{
    return digits(t, 6);
}

std::vector<std::string> paperLines(std::string_view text)
{
    std::vector<std::string> lines = wrapped(text, kPaperColumns);
    // Drops blank lines at the end only; text that is all blank yields no lines.
    while (!lines.empty() && lines.back().find_first_not_of(' ') == std::string::npos)
        lines.pop_back();
    return lines;
}

std::string doubleWidth(std::string_view utf8)
{
    std::string out;
    for (const char c : utf8) {
        // UTF-8 continuation bytes are 10xxxxxx, and a space before one would split the character:
        // "ção" becomes "ç ã o", with no space at the end.
        const bool startsCharacter = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        if (startsCharacter && !out.empty())
            out += ' ';
        out += c;
    }
    return out;
}

void Sheet::line(std::string_view text)
{
    line(std::string(text));
}

// Most lines a printout makes are short: taken as they are, not wrapped.
void Sheet::line(std::string&& text)
{
    if (fitsOneLine(text, kPaperColumns))
        lines_.push_back(std::move(text));
    else
        wrap(text);
}

void Sheet::wrap(std::string_view text)
{
    for (std::string& part : wrapped(text, kPaperColumns))
        lines_.push_back(std::move(part));
}

void Sheet::centre(std::string_view text)
{
    lines_.push_back(centred(firstColumns(text, kPaperColumns), kPaperColumns));
}

void Sheet::amount(std::string_view label, Cents cents)
{
    line(spread(label, formatMoney(cents), kPaperColumns));
}

void Sheet::blank(int64_t count)
{
    for (int64_t i = 0; i < count; ++i)
        lines_.emplace_back();
}

std::string Sheet::text() const
{
    size_t size = 0;
    for (const std::string& l : lines_)
        size += l.size() + 1;
    std::string out;
    out.reserve(size);
    for (const std::string& l : lines_) {
        out += l;
        out += '\n';
    }
    return out;
}

} // namespace ondrixal
