// The paper roll's layout: 48 columns of UTF-8 text, one document after
// another, separated by the programmed number of blank lines.
#pragma once

#include "Money.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ondrixal {

std::string dateText(int32_t yyyymmdd); // "21/12/2026"
std::string timeText(int32_t hhmmss); // "09:30:00"
std::string sixDigitDate(int32_t yyyymmdd); // "211226"
std::string sixDigitTime(int32_t hhmmss); // "093000"

// The line that heads every document on the roll: its date and time at the
// left, its COO at the right.
std::string documentHeading(int32_t yyyymmdd, int32_t hhmmss, int64_t coo);
// How many documents begin on a piece of the paper roll, by their headings.
size_t documentsBegunIn(std::string_view paper);

// A caller's text as printed lines: broken at the paper's width, a memo's
// closing line breaks dropped.
std::vector<std::string> paperLines(std::string_view text);

// Emphasised print: every character as wide as two ("A B C").
std::string doubleWidth(std::string_view utf8);

// The lines of one printout.
class Sheet {
public:
    // Long lines are broken at 48 columns.
    void line(std::string_view text);
    void line(std::string&& text);
    void line(const char* text) { line(std::string_view(text)); }
    // A line as it is, however wide: the picture of a paper wider than the roll.
    void picture(std::string_view text) { lines_.emplace_back(text); }
    void rule() { line(std::string(48, '-')); }
    void centre(std::string_view text);
    void amount(std::string_view label, Cents cents);
    void blank(int64_t count);
    bool empty() const { return lines_.empty(); }
    std::string text() const;

private:
    void wrap(std::string_view text);

    std::vector<std::string> lines_;
};

} // namespace ondrixal
