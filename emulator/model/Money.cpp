#include "Money.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <numeric>
#include <utility>

namespace ondrixal {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// An empty text gives 0, which parseDecimal relies on when there is no comma. Length is not
// checked here: the caller bounds it so that the value fits 64 bits.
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

// A number's decimal digits, into `out` (room for 20); their count.
size_t decimalDigits(uint64_t value, char* out)
{
    return static_cast<size_t>(std::to_chars(out, out + 20, value).ptr - out);
}

// "-1.234.567,89": built in place, a report prints dozens of them.
std::string fixedPoint(int64_t value, int decimals, bool grouped)
{
    const bool negative = value < 0;
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    const auto scale = static_cast<uint64_t>(powerOfTen(decimals));
    char whole[20];
    const size_t wholeDigits = decimalDigits(magnitude / scale, whole);
    std::string text;
    text.reserve(1 + wholeDigits + wholeDigits / 3 + 1 + static_cast<size_t>(decimals));
    if (negative)
        text += '-';
    for (size_t i = 0; i < wholeDigits; ++i) {
        if (grouped && i > 0 && (wholeDigits - i) % 3 == 0)
            text += '.'; // "1234567" -> "1.234.567"
        text += whole[i];
    }
    text += ',';
    text.append(static_cast<size_t>(decimals), '0');
    uint64_t fraction = magnitude % scale;
    for (size_t at = text.size(); fraction > 0; fraction /= 10)
        text[--at] = static_cast<char>('0' + fraction % 10);
    return text;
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
    // A short fraction is raised to full scale: "12,3" with 3 decimals gives 3 x 100, so 12300 in
    // all.
    const int64_t fractionScaled = *fractionValue * powerOfTen(decimals - static_cast<int>(fraction.size()));
    return *wholeValue * powerOfTen(decimals) + fractionScaled;
}

int64_t scaleDown(int64_t value, int64_t divisor, bool truncate)
{
    const int64_t quotient = value / divisor;
    const int64_t remainder = value % divisor;
    const int64_t twice = 2 * (remainder < 0 ? -remainder : remainder);
    if (truncate || twice < divisor || (twice == divisor && quotient % 2 == 0))
        return quotient;
    // The sign comes from `value`, since the quotient may be 0: -7 by 10 gives 0 remainder -7,
    // rounded to -1.
    return quotient + (value < 0 ? -1 : 1);
}

std::optional<int64_t> scaledProduct(int64_t a, int64_t b, int64_t divisor, bool truncate)
{
    int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return std::nullopt;
    return scaleDown(product, divisor, truncate);
}

std::optional<Cents> sumWithin(Cents total, Cents amount, Cents limit)
{
    Cents sum = 0;
    if (__builtin_add_overflow(total, amount, &sum) || sum < 0 || sum > limit)
        return std::nullopt;
    return sum;
}

namespace {

// A non-negative 128-bit number, for an amount times a weight, which passes
// 64 bits; written out because 32-bit compilers have no __int128.
struct Wide {
    uint64_t high = 0, low = 0;
    bool operator<(const Wide& o) const { return high != o.high ? high < o.high : low < o.low; }
    bool operator==(const Wide& o) const { return high == o.high && low == o.low; }
    Wide operator+(const Wide& o) const { return {high + o.high + (low + o.low < low ? 1 : 0), low + o.low}; }
    Wide operator-(const Wide& o) const { return {high - o.high - (low < o.low ? 1 : 0), low - o.low}; }
};

Wide product(uint64_t a, uint64_t b)
{
    const uint64_t aLow = a & 0xffffffffu, aHigh = a >> 32, bLow = b & 0xffffffffu, bHigh = b >> 32;
    const uint64_t lowLow = aLow * bLow, highLow = aHigh * bLow, lowHigh = aLow * bHigh, highHigh = aHigh * bHigh;
    const uint64_t middle = (lowLow >> 32) + (highLow & 0xffffffffu) + (lowHigh & 0xffffffffu);
    return {highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32), (middle << 32) | (lowLow & 0xffffffffu)};
}

// `n` / `d` and its remainder, by long division; the quotient fits 64 bits.
std::pair<uint64_t, Wide> divided(const Wide& n, const Wide& d)
{
    uint64_t quotient = 0;
    Wide remainder;
    for (int bit = 127; bit >= 0; --bit) {
        remainder = {(remainder.high << 1) | (remainder.low >> 63),
                     (remainder.low << 1) | ((bit >= 64 ? n.high >> (bit - 64) : n.low >> bit) & 1)};
        if (!(remainder < d)) {
            remainder = remainder - d;
            if (bit < 64)
                quotient |= uint64_t{1} << bit;
        }
    }
    return {quotient, remainder};
}

} // namespace

std::vector<Cents> shareOut(Cents amount, const std::vector<Cents>& weights)
{
    Wide whole;
    for (const Cents weight : weights)
        whole = whole + Wide{0, static_cast<uint64_t>(weight)};
    const Cents magnitude = amount < 0 ? -amount : amount;
    std::vector<Cents> parts;
    std::vector<Wide> remainders;
    Cents left = magnitude;
    for (const Cents weight : weights) {
        const auto [share, remainder] =
            divided(product(static_cast<uint64_t>(magnitude), static_cast<uint64_t>(weight)), whole);
        parts.push_back(static_cast<Cents>(share));
        remainders.push_back(remainder);
        left -= parts.back();
    }
    std::vector<size_t> order(weights.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return remainders[b] < remainders[a] || (remainders[a] == remainders[b] && a > b);
    });
    for (size_t i = 0; left > 0; ++i, --left)
        ++parts[order[i]];
    if (amount < 0)
        for (Cents& part : parts)
            part = -part;
    return parts;
}

std::string formatMoney(Cents cents)
{
    return fixedPoint(cents, 2, true);
}
std::string formatMills(Mills mills)
{
    return fixedPoint(mills, 3, true);
}
std::string formatUnitPrice(Mills mills, int decimals)
{
    return decimals == 3 ? formatMills(mills) : formatMoney(mills / 10);
}
std::string formatPercent(int64_t hundredths)
{
    return fixedPoint(hundredths, 2, false);
}

std::string digits(int64_t value, int width)
{
    const bool negative = value < 0;
    char number[20];
    const size_t count =
        decimalDigits(negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value), number);
    const size_t room = static_cast<size_t>(std::max(width - (negative ? 1 : 0), 0));
    std::string text;
    text.reserve(1 + std::max(room, count));
    if (negative)
        text += '-';
    if (count < room)
        text.append(room - count, '0');
    text.append(number, count);
    return text;
}

} // namespace ondrixal
