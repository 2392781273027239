#include "Money.h"

#include <cstdio>

namespace ondrixal {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<int64_t> parseDigits(std::string_view text)
{
    int64_t value = 0;
    for (const char c : text) {
        if (!isDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

int64_t powerOfTen(int exponent)
{
    int64_t value = 1;
    while (exponent-- > 0)
        value *= 10;
    return value;
}

// "1234567" -> "1.234.567"
std::string groupThousands(std::string whole)
{
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3)
        whole.insert(static_cast<size_t>(at), ".");
    return whole;
}

std::string fixedPoint(int64_t value, int decimals, bool grouped)
{
    const bool negative = value < 0;
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    const auto scale = static_cast<uint64_t>(powerOfTen(decimals));
    std::string whole = std::to_string(magnitude / scale);
    std::string fraction = std::to_string(magnitude % scale);
    fraction.insert(0, static_cast<size_t>(decimals) - fraction.size(), '0');
    return (negative ? "-" : "") + (grouped ? groupThousands(whole) : whole) + "," + fraction;
}

} // namespace

std::optional<int64_t> parseDecimal(std::string_view text, int decimals, int maxIntegerDigits)
{
    const size_t comma = text.find(',');
    const std::string_view whole = text.substr(0, comma);
    const std::string_view fraction = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    if (whole.empty() || static_cast<int>(whole.size()) > maxIntegerDigits)
        return std::nullopt;
    if (comma != std::string_view::npos && (fraction.empty() || static_cast<int>(fraction.size()) > decimals))
        return std::nullopt;
    const auto wholeValue = parseDigits(whole);
    const auto fractionValue = parseDigits(fraction);
    if (!wholeValue || !fractionValue)
        return std::nullopt;
    const int64_t fractionScaled = *fractionValue * powerOfTen(decimals - static_cast<int>(fraction.size()));
    return *wholeValue * powerOfTen(decimals) + fractionScaled;
}

int64_t scaleDown(int64_t value, int64_t divisor, bool truncate)
{
    return truncate ? value / divisor : (value + divisor / 2) / divisor;
}

std::string formatMoney(Cents cents) { return fixedPoint(cents, 2, true); }
std::string formatMills(Mills mills) { return fixedPoint(mills, 3, true); }
std::string formatUnitPrice(Mills mills, int decimals) { return decimals == 3 ? formatMills(mills) : formatMoney(mills / 10); }
std::string formatPercent(int64_t hundredths) { return fixedPoint(hundredths, 2, false); }

std::string digits(int64_t value, int width)
{
    std::string text = std::to_string(value < 0 ? 0 : value);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<size_t>(width) - text.size(), '0');
    return text;
}

} // namespace ondrixal
