// Answers to the information queries, from the state alone. Lists are fixed
// width records joined by commas; amounts are zero-padded cents.
#include "Printer.h"

#include "Text.h"

namespace ondrixal {

namespace {

// Width of an amount in every list: 12345 cents is answered as 00000000012345.
constexpr int kAmountDigits = 14;

std::string amount(Cents cents)
{
    return digits(cents, kAmountDigits);
}

// The comma is added only once there is text before it, so no list starts with one; no parts at
// all give an empty answer.
std::string joined(const std::vector<std::string>& parts)
{
    std::string out;
    for (const std::string& part : parts)
        out += (out.empty() ? "" : ",") + part;
    return out;
}

std::string fixedWidth(const std::string& text, size_t columns)
{
    return padRight(firstColumns(text, columns), columns);
}

// The sixteen programmable totals, then FF, II and NN.
std::vector<std::string> taxTotals(const DayTotals& totals)
{
    std::vector<std::string> parts;
    // All sixteen positions are asked for, programmed or not, so the list has 19 totals however
    // many rates exist. The keys are the two-digit positions, 01 to 16.
    for (int i = 1; i <= kMaxTaxRates; ++i)
        parts.push_back(amount(totals.taxTotal(digits(i, 2))));
    for (const char* key : {kSubstitution, kExempt, kNotLevied})
        parts.push_back(amount(totals.taxTotal(key)));
    return parts;
}

} // namespace

std::string Printer::taxRates(bool issOnly) const
{
    // With 18,00% for ICMS and then 5,00% for ISS, the answer is 1800,0500, or 0500 alone when
    // only ISS is asked for. That shorter list loses the positions, which issRateIndexes() gives
    // in the same order.
    std::vector<std::string> parts;
    for (const TaxRate& rate : state_.taxRates)
        if (!issOnly || rate.iss)
            parts.push_back(digits(rate.hundredths, 4));
    return joined(parts);
}

std::string Printer::issRateIndexes() const
{
    std::vector<std::string> parts;
    for (size_t i = 0; i < state_.taxRates.size(); ++i)
        if (state_.taxRates[i].iss)
            parts.push_back(digits(static_cast<int64_t>(i) + 1, 2));
    return joined(parts);
}

// One amount each: ICMS and ISS together (apart in the partial totals).
std::string Printer::cancellations() const
{
    return amount(state_.day.cancellations());
}
std::string Printer::discounts() const
{
    return amount(state_.day.discounts());
}

std::string Printer::lastReduction() const
{
    const ZRecord z = memory_.last().value_or(ZRecord{});
    std::vector<std::string> parts = {digits(z.crz, 4),
                                      digits(z.coo, 6),
                                      digits(z.cro, 4),
                                      sixDigitDate(z.movementDate),
                                      sixDigitDate(z.date),
                                      sixDigitTime(z.time),
                                      digits(z.grandTotal, 18),
                                      amount(z.totals.gross()),
                                      amount(z.totals.icms.cancellations),
                                      amount(z.totals.icms.discounts),
                                      amount(z.totals.icms.increases),
                                      digits(z.totals.cancelledCoupons, 4)};
    for (std::string& total : taxTotals(z.totals))
        parts.push_back(std::move(total));
    const SalesTotals& iss = z.totals.iss;
    for (const Cents total : {iss.gross, iss.cancellations, iss.discounts, iss.increases})
        parts.push_back(amount(total));
    return joined(parts);
}

std::string Printer::dateNow() const
{
    return sixDigitDate(now().date);
}
std::string Printer::timeNow() const
{
    return sixDigitTime(now().time);
}
std::string Printer::movementDate() const
{
    return sixDigitDate(state_.movementDate);
}

std::string Printer::departments() const
{
    std::vector<std::string> parts;
    for (const Named& d : state_.departments)
        parts.push_back(fixedWidth(d.name, 20) + amount(d.total) + digits(d.count, 4));
    return joined(parts);
}

int32_t Printer::fiscalFlags() const
{
    int32_t flags = 0;
    if (state_.coupon)
        flags |= 1;
    if (state_.coupon && state_.coupon->phase != CouponPhase::Selling)
        flags |= 2;
    if (state_.settings.summerTime)
        flags |= 4;
    if (state_.reducedOnDate == today())
        flags |= 8;
    if (couponCancellable() && (state_.coupon || !reductionDue()))
        flags |= 32;
    if (fiscalMemoryFull())
        flags |= 128;
    return flags;
}

std::string Printer::paymentForms() const
{
    std::vector<std::string> parts;
    for (const Named& form : state_.paymentForms)
        parts.push_back(fixedWidth(form.name, 16) + amount(form.total));
    return joined(parts);
}

std::string Printer::grandTotal() const
{
    return digits(state_.grandTotal, 18);
}
std::string Printer::cancelledCoupons() const
{
    return digits(state_.day.cancelledCoupons, 4);
}
std::string Printer::reductions() const
{
    return digits(state_.crz, 4);
}
std::string Printer::serialNumber() const
{
    return firstColumns(machine_.identity.serialNumber, 15);
}
std::string Printer::couponNumber() const
{
    return digits(state_.coo, 6);
}

std::string Printer::lastItem() const
{
    // The open coupon comes first, then the last one; with neither the answer is 0000. Both are
    // read by reference, so no items are copied.
    const auto& coupon = state_.coupon ? state_.coupon : state_.lastCoupon;
    return digits(coupon ? static_cast<int64_t>(coupon->items.size()) : 0, 4);
}

std::string Printer::nonFiscalTotals() const
{
    std::vector<std::string> parts;
    for (const Named& n : state_.nonFiscal)
        parts.push_back(digits(n.count, 4) + amount(n.total) + fixedWidth(n.name, 19));
    return joined(parts);
}

std::string Printer::subtotal() const
{
    return amount(state_.coupon ? state_.coupon->total() : 0);
}

std::string Printer::partialTotals() const
{
    std::vector<std::string> parts = taxTotals(state_.day);
    for (const SalesTotals* sales : {&state_.day.icms, &state_.day.iss})
        for (const Cents total : {sales->cancellations, sales->discounts, sales->increases})
            parts.push_back(amount(total));
    return joined(parts);
}

} // namespace ondrixal
