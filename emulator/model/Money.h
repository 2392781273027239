// Exact decimal amounts: money in integer cents, quantities and unit prices
// in integer thousandths. Texts use the decimal comma, as the driver's
// callers type them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ondrixal {

using Cents = int64_t;
using Mills = int64_t;

// Reads "123", "12,3" or "12,345": digits with at most `decimals` places
// after an optional comma, scaled to an integer of 10^-decimals units.
// Refuses signs, blanks, dots, an empty text and more than `maxIntegerDigits`
// whole digits.
std::optional<int64_t> parseDecimal(std::string_view text, int decimals, int maxIntegerDigits = 12);

// Integer division of a non-negative value by a power of ten, rounding half
// up or truncating.
int64_t scaleDown(int64_t value, int64_t divisor, bool truncate);

// 1234567 cents -> "12.345,67"; negative values get a leading '-'.
std::string formatMoney(Cents cents);
// 1500 mills -> "1,500"
std::string formatMills(Mills mills);
// A unit value kept in mills, with the 2 or 3 decimals it was given in:
// 1500 -> "1,50" or "1,500".
std::string formatUnitPrice(Mills mills, int decimals);
// 1800 hundredths -> "18,00"
std::string formatPercent(int64_t hundredths);
// Zero-padded decimal digits of a non-negative value, `width` wide.
std::string digits(int64_t value, int width);

} // namespace ondrixal
