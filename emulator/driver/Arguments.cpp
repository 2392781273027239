#include "Arguments.h"

#include "emulator/model/Text.h"

#include <cctype>

namespace ondrixal {

namespace {

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysIn(int month, int year)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must already be 1 to 12, since it indexes the table; dateOf checks it first.
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

} // namespace

std::string textOf(const char* argument)
{
    return argument ? utf8FromCp1252(argument) : std::string();
}

bool isOneLine(const std::string& text)
{
    return withoutControls(text) == text;
}

std::string PrintedTexts::line(const char* argument)
{
    const std::string line = textOf(argument);
    // Checked before the blanks are trimmed; once one text fails, later good ones cannot restore
    // followed_.
    followed_ = followed_ && isOneLine(line);
    const size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

std::string PrintedTexts::lines(const char* argument)
{
    const std::string text = textOf(argument);
    // Only this copy has its breaks blanked for the check; the caller gets the text with them
    // intact.
    std::string withoutBreaks = text;
    for (char& c : withoutBreaks)
        if (c == '\r' || c == '\n')
            c = ' ';
    followed_ = followed_ && isOneLine(withoutBreaks);
    return text;
}

bool isBuyerId(const std::string& id)
{
    // An empty id passes too.
    return id.size() <= 29 && id.find_first_not_of("0123456789./- ") == std::string::npos;
}

std::optional<AdjustmentArgument> adjustmentOf(const char* increaseOrDiscount, const char* kind, const char* value)
{
    const std::string which = upper(textOf(increaseOrDiscount));
    const std::string by = textOf(kind);
    if (!isOneOf(which, "A", "D") || !isOneOf(by, "$", "%"))
        return std::nullopt;
    // The kind picks the parser and so the unit of the value: "%" with "12,50" gives 1250
    // hundredths.
    const auto amount = by == "$" ? moneyOf(textOf(value)) : percentOf(textOf(value));
    if (!amount)
        return std::nullopt;
    return AdjustmentArgument{which == "A" ? Adjustment::Increase : Adjustment::Discount,
                              by == "$" ? AmountKind::Value : AmountKind::Percent, *amount};
}

std::string upper(std::string text)
{
    // The cast matters: toupper is undefined for a negative char, which a UTF-8 byte may be.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool isOneOf(const std::string& text, const char* first, const char* second)
{
    return text == first || text == second;
}

bool isFormName(const std::string& name)
{
    return lengthWithin(name, 1, 16) && isOneLine(name);
}
bool isRegisterName(const std::string& name)
{
    return lengthWithin(name, 1, 19) && isOneLine(name);
}

bool lengthWithin(const std::string& utf8, size_t least, size_t most)
{
    const size_t length = columnsOf(utf8);
    return length >= least && length <= most;
}

std::optional<Cents> moneyOf(const std::string& text)
{
    return parseDecimal(text, 2, 12);
}
std::optional<int64_t> percentOf(const std::string& text)
{
    return parseDecimal(text, 2, 2);
}

ItemSale itemNamed(PrintedTexts& texts, const char* code, const char* description, const char* rate)
{
    ItemSale sale;
    sale.code = texts.line(code);
    sale.description = texts.line(description);
    // The rate bypasses texts, so it has no effect on followRule.
    sale.rate = upper(textOf(rate));
    return sale;
}

int priceDecimalsOf(const std::string& text)
{
    const size_t comma = text.find(',');
    // "1,250" has 5 - 1 - 1 = 3 characters after the comma and gives 3; "1,25" or "5" gives 2.
    return comma != std::string::npos && text.size() - comma - 1 == 3 ? 3 : 2;
}

std::optional<int32_t> dateOf(const std::string& text)
{
    if ((text.size() != 6 && text.size() != 8) || !isAllDigits(text))
        return std::nullopt;
    const int day = std::stoi(text.substr(0, 2));
    const int month = std::stoi(text.substr(2, 2));
    const int year = text.size() == 6 ? 2000 + std::stoi(text.substr(4)) : std::stoi(text.substr(4));
    // The order counts: daysIn runs only once the month is known to be valid. "290224" passes,
    // 2024 being a leap year, and becomes 20240229.
    if (month < 1 || month > 12 || day < 1 || day > daysIn(month, year) || year < 1970)
        return std::nullopt;
    return year * 10000 + month * 100 + day;
}

std::optional<int32_t> timeOf(const std::string& text)
{
    if (text.size() != 6 || !isAllDigits(text))
        return std::nullopt;
    const int value = std::stoi(text);
    // 235959 splits into 23, 59 and 59; leading zeros vanish, so "000530" is answered as 530.
    if (value / 10000 > 23 || value / 100 % 100 > 59 || value % 100 > 59)
        return std::nullopt;
    return value;
}

std::optional<int64_t> numberOf(const std::string& text, size_t most)
{
    if (text.size() > most || !isAllDigits(text))
        return std::nullopt;
    // stoll throws beyond 64 bits; a limit of 18 digits or fewer cannot reach that.
    return std::stoll(text);
}

} // namespace ondrixal
