#include "Text.h"

#include "driver/Cp1252.h"

#include <charconv>
#include <cstdint>

namespace ondrixal {

namespace {

// U+00E9 takes the middle branch and gives C3 A9; U+20AC takes the last and gives E2 82 AC.
void appendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Decodes one UTF-8 character at `at`, moving `at` past it; bad bytes give '?'.
char32_t nextCodePoint(std::string_view text, size_t& at)
{
    // Needs `at` inside the text. At least one byte is consumed whatever it holds, so the callers'
    // loops come to an end.
    const auto lead = static_cast<unsigned char>(text[at++]);
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (lead >= 0x80 && extra == 0)
        return U'?';
    // The mask keeps the lead byte's payload. For E2 82 AC, extra is 2, the mask 0x0F and the
    // first value 2; the next two bytes bring it to 0x20AC.
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (; extra > 0; --extra) {
        // The byte that breaks the sequence is not consumed: it is decoded on the next call as a
        // character of its own.
        if (at >= text.size() || !isContinuation(static_cast<unsigned char>(text[at])))
            return U'?';
        code = (code << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return code;
}

// A text with fewer columns gives its whole size, so the result can be used in substr as it is.
size_t byteOffsetOfColumn(std::string_view utf8, size_t columns)
{
    size_t at = 0;
    for (size_t seen = 0; at < utf8.size() && seen < columns; ++seen)
        nextCodePoint(utf8, at);
    return at;
}

} // namespace

std::optional<int64_t> wholeNumber(std::string_view text)
{
    int64_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number); // no blank, no plus sign
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

std::string utf8FromCp1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size()); // most texts are ASCII: a byte a character
    for (const char c : text)
        appendUtf8(out, cp1252::characterOf(static_cast<unsigned char>(c)));
    return out;
}

std::string cp1252FromUtf8(std::string_view text)
{
    std::string out;
    for (size_t at = 0; at < text.size();)
        out += cp1252::byteOf(nextCodePoint(text, at));
    return out;
}

namespace {

// What a printout asks of each of its lines: its UTF-8 continuation bytes
// and its control characters, counted.
struct ByteCounts {
    size_t continuations = 0;
    size_t controls = 0;
};

// Counted without a branch, so that the compiler makes the loop of vector
// instructions.
ByteCounts byteCountsOf(std::string_view text)
{
    ByteCounts counts;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        counts.continuations += static_cast<size_t>(isContinuation(byte));
        counts.controls += static_cast<size_t>(byte < 0x20) | static_cast<size_t>(byte == 0x7F);
    }
    return counts;
}

} // namespace

size_t columnsOf(std::string_view utf8)
{
    return utf8.size() - byteCountsOf(utf8).continuations;
}

std::string firstColumns(std::string_view utf8, size_t columns)
{
    return std::string(utf8.substr(0, byteOffsetOfColumn(utf8, columns)));
}

// A text already wide enough is returned whole, not cut; the same holds for padLeft and centred.
std::string padRight(std::string_view utf8, size_t columns)
{
    const size_t used = columnsOf(utf8);
    return std::string(utf8) + std::string(used < columns ? columns - used : 0, ' ');
}

std::string padLeft(std::string_view utf8, size_t columns)
{
    const size_t used = columnsOf(utf8);
    return std::string(used < columns ? columns - used : 0, ' ') + std::string(utf8);
}

// Adds blanks on the left only, rounding down: 3 characters in 10 columns get 3 blanks before them
// and none after.
std::string centred(std::string_view utf8, size_t columns)
{
    const size_t used = columnsOf(utf8);
    return used >= columns ? std::string(utf8) : std::string((columns - used) / 2, ' ') + std::string(utf8);
}

std::string spread(std::string_view left, std::string_view right, size_t columns)
{
    const size_t used = columnsOf(left) + columnsOf(right);
    const size_t gap = used < columns ? columns - used : 1;
    std::string line;
    line.reserve(left.size() + gap + right.size());
    line.append(left).append(gap, ' ').append(right);
    return line;
}

std::string withoutControls(std::string_view text)
{
    std::string out(text);
    // Going byte by byte is enough, since the bytes of a multi-byte UTF-8 character are all 0x80
    // or more.
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    return out;
}

bool fitsOneLine(std::string_view utf8, size_t columns)
{
    const ByteCounts counts = byteCountsOf(utf8);
    return counts.controls == 0 && utf8.size() - counts.continuations <= columns;
}

std::vector<std::string> wrapped(std::string_view utf8, size_t columns)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // With <=, an empty text still gives one empty line, and a closing line break gives an empty
    // last one.
    while (start <= utf8.size()) {
        size_t end = utf8.find('\n', start);
        if (end == std::string_view::npos)
            end = utf8.size();
        std::string_view paragraph = utf8.substr(start, end - start);
        // Taken off before withoutControls, which would turn it into a trailing blank.
        if (!paragraph.empty() && paragraph.back() == '\r')
            paragraph.remove_suffix(1);
        std::string rest = withoutControls(paragraph);
        while (columnsOf(rest) > columns) {
            const size_t limit = byteOffsetOfColumn(rest, columns);
            // The search includes the position just past the width, so a word that fills the line
            // exactly stays whole: "abcde fgh" in 5 columns gives "abcde" and "fgh". A blank at
            // position 0 is not used, as it would give an empty line.
            const size_t blank = rest.rfind(' ', limit);
            const size_t cut = blank != std::string::npos && blank > 0 ? blank : limit;
            lines.push_back(rest.substr(0, cut));
            // The blank at the cut is dropped, and only that one; a cut inside a word loses
            // nothing.
            rest.erase(0, rest[cut] == ' ' ? cut + 1 : cut);
        }
        lines.push_back(rest);
        start = end + 1;
    }
    return lines;
}

namespace {

// The letter without its accent, in lower case; other characters as they are.
char32_t plainLower(char32_t code)
{
    if (code >= U'A' && code <= U'Z')
        return code - U'A' + U'a';
    if (code < 0xC0 || code > 0xFF)
        return code;
    // Latin-1 from 0xC0 on, capitals then small letters alike: each one's
    // plain letter, '.' for those kept as they are.
    static const char kPlain[] = "aaaaaa.ceeeeiiii.nooooo.ouuuuy..";
    // Capitals and small letters lie 32 apart, so Ç (0xC7) and ç (0xE7) both reach index 7, 'c'.
    const char plain = kPlain[(code - 0xC0) % 32];
    return plain == '.' ? code : static_cast<char32_t>(plain);
}

} // namespace

std::string foldedName(std::string_view utf8)
{
    std::string out;
    for (size_t at = 0; at < utf8.size();)
        appendUtf8(out, plainLower(nextCodePoint(utf8, at)));
    return out;
}

// An empty text is not a number here. Signs and blanks are refused, but the length is not limited,
// so a caller converting the text has to mind overflow.
bool isAllDigits(std::string_view text)
{
    if (text.empty())
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace ondrixal

namespace ondrixal {

bool isValidUtf8(std::string_view text)
{
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const size_t extra = lead < 0x80  ? 0
            : lead >= 0xC2 && lead < 0xE0 ? 1
            : lead >= 0xE0 && lead < 0xF0 ? 2
            : lead >= 0xF0 && lead < 0xF5 ? 3
                                          : 4;
        if (extra == 4 || text.size() - at <= extra)
            return false;
        for (size_t i = 1; i <= extra; ++i)
            if (!isContinuation(static_cast<unsigned char>(text[at + i])))
                return false;
        // no overlong three- or four-byte forms
        const auto second = extra ? static_cast<unsigned char>(text[at + 1]) : 0;
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xF0 && second < 0x90))
            return false;
        at += extra + 1;
    }
    return true;
}

std::string encodedText(std::string_view utf8, bool windows1252, bool crlf)
{
    const std::string text = windows1252 ? cp1252FromUtf8(utf8) : std::string(utf8);
    if (!crlf)
        return text;
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    return bytes;
}

bool isPrintable(std::string_view utf8)
{
    for (const char c : utf8)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    return isValidUtf8(utf8) && utf8FromCp1252(cp1252FromUtf8(utf8)) == utf8;
}

} // namespace ondrixal
