// Text helpers: the driver's callers speak Windows-1252, the emulator keeps
// and prints UTF-8, and the paper roll is laid out in fixed columns.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ondrixal {

std::string utf8FromCp1252(std::string_view text);
// Characters with no Windows-1252 form become '?'.
std::string cp1252FromUtf8(std::string_view text);

// A whole number as the printer writes one into its records: decimal
// digits, a minus sign before them when negative, nothing else; none for
// any other text or one out of range.
std::optional<int64_t> wholeNumber(std::string_view text);

// Number of characters (code points) of a UTF-8 text.
size_t columnsOf(std::string_view utf8);
// The first `columns` characters of a UTF-8 text.
std::string firstColumns(std::string_view utf8, size_t columns);

std::string padRight(std::string_view utf8, size_t columns);
std::string padLeft(std::string_view utf8, size_t columns);
std::string centred(std::string_view utf8, size_t columns);
// `left` and `right` on one line, `columns` wide, the gap filled with blanks.
std::string spread(std::string_view left, std::string_view right, size_t columns);

// Control characters (line breaks included) become blanks, so that a caller's
// text can never add lines or fields of its own to a printout or a file.
std::string withoutControls(std::string_view text);

// Breaks a text into lines of at most `columns` characters, at blanks where
// it can; line breaks in the text start a new line.
std::vector<std::string> wrapped(std::string_view utf8, size_t columns);
// Whether wrapped() leaves the text as it is, one line: no control
// characters, at most `columns` characters.
bool fitsOneLine(std::string_view utf8, size_t columns);

// A name as compared with others: lower case, accents dropped ("Cartão" and
// "CARTAO" are one name).
std::string foldedName(std::string_view utf8);

bool isAllDigits(std::string_view text);

} // namespace ondrixal

namespace ondrixal {

// Whether the bytes are well-formed UTF-8.
bool isValidUtf8(std::string_view text);
// Whether a UTF-8 text holds only what the printer prints: characters of
// Windows-1252, no control characters.
bool isPrintable(std::string_view utf8);
// A UTF-8 text with LF line ends as a file of a kind holds it: in
// Windows-1252 or UTF-8, with CRLF or LF.
std::string encodedText(std::string_view utf8, bool windows1252, bool crlf);

} // namespace ondrixal
