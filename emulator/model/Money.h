// Exact decimal amounts: money in integer cents, quantities and unit prices
// in integer thousandths. Texts use the decimal comma, as the driver's
// callers type them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ondrixal {

using Cents = int64_t;
using Mills = int64_t;

// The widest amounts the printer answers, which bound what it totals: 14
// digits of cents in the queries and on paper, 12 for a day's total in a
// Tipo 60 analytic record (so a day's gross sales, which bound every other
// total of the day), 16 for the grand total in the Tipo 60 master record.
constexpr Cents kMaxAnswerAmount = 99'999'999'999'999;
constexpr Cents kMaxDayTotal = 999'999'999'999;
constexpr Cents kMaxGrandTotal = 9'999'999'999'999'999;

// Reads "123", "12,3" or "12,345": digits with at most `decimals` places
// after an optional comma, scaled to an integer of 10^-decimals units.
// Refuses signs, blanks, dots, an empty text and more than `maxIntegerDigits`
// whole digits.
std::optional<int64_t> parseDecimal(std::string_view text, int decimals, int maxIntegerDigits = 12);

// Integer division by a power of ten, truncating or rounding by ABNT NBR
// 5891: to the nearest, an exact half to the even digit (0,025 -> 0,02 and
// 0,035 -> 0,04). Negative values round as their magnitude does.
int64_t scaleDown(int64_t value, int64_t divisor, bool truncate);

// a x b / divisor, scaled down as above; none when the product overflows.
std::optional<int64_t> scaledProduct(int64_t a, int64_t b, int64_t divisor, bool truncate);

// `total` + `amount` when the result stays within 0..`limit`.
std::optional<Cents> sumWithin(Cents total, Cents amount, Cents limit);

// `amount` shared out in proportion to `weights` (non-negative, not all
// zero), the parts adding up to it exactly: each part is its exact share cut
// to the cent, and the cents left over go one each to the largest remainders
// (the later weight on a tie), so no part is above its exact share rounded up.
std::vector<Cents> shareOut(Cents amount, const std::vector<Cents>& weights);

// 1234567 cents -> "12.345,67"; negative values get a leading '-'.
std::string formatMoney(Cents cents);
// 1500 mills -> "1,500"
std::string formatMills(Mills mills);
// A unit value kept in mills, with the 2 or 3 decimals it was given in:
// 1500 -> "1,50" or "1,500".
std::string formatUnitPrice(Mills mills, int decimals);
// 1800 hundredths -> "18,00"
std::string formatPercent(int64_t hundredths);
// Zero-padded decimal digits, `width` wide; a negative value, which no
// total should ever reach, keeps its '-' in front so that it shows.
std::string digits(int64_t value, int width);

} // namespace ondrixal
