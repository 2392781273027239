/*
 * Turns packed dates and times into text and gathers lines for the paper: line() wraps what is too
 * wide, centre() cuts it to a single line, and text() joins what was gathered, in order.
 */
#include "Layout.h"

#include "State.h"
#include "Text.h"

namespace ondrixal {

std::string dateText(int32_t d)
{
    return digits(d % 100, 2) + "/" + digits(d / 100 % 100, 2) + "/" + digits(d / 10000, 4);
}

std::string timeText(int32_t t)
{
    return digits(t / 10000, 2) + ":" + digits(t / 100 % 100, 2) + ":" + digits(t % 100, 2);
}

// The century is dropped: 20241225 gives 251224.
std::string sixDigitDate(int32_t d) { return digits(d % 100, 2) + digits(d / 100 % 100, 2) + digits(d / 10000 % 100, 2); }
std::string sixDigitTime(int32_t t) { return digits(t, 6); }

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
    for (std::string& part : wrapped(text, kPaperColumns))
        lines_.push_back(std::move(part));
}

void Sheet::centre(std::string_view text) { lines_.push_back(centred(firstColumns(text, kPaperColumns), kPaperColumns)); }

void Sheet::amount(std::string_view label, Cents cents) { line(spread(label, formatMoney(cents), kPaperColumns)); }

void Sheet::blank(int64_t count)
{
    for (int64_t i = 0; i < count; ++i)
        lines_.emplace_back();
}

std::string Sheet::text() const
{
    std::string out;
    // The last line ends in a newline too; an empty sheet gives an empty string.
    for (const std::string& l : lines_)
        out += l + '\n';
    return out;
}

} // namespace ondrixal
