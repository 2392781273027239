// Cheques: a cheque goes in, is positioned and printed, one step at a time;
// its face is printed on the roll once the printing is done.
#include "Printer.h"

#include "Text.h"
#include "Words.h"

namespace ondrixal {

namespace {

// `text` starting at a 1-based column.
std::string atColumn(const std::string& text, int column) { return std::string(static_cast<size_t>(column - 1), ' ') + text; }

} // namespace

Result Printer::printCheque(Cheque cheque)
{
    if (state_.cheque)
        return Result::refused(0, 0, "a cheque is already being printed");
    if (cheque.amount <= 0)
        return Result::refused(0, st2::kParameterType, "a cheque of zero");
    if (cheque.date == 0)
        cheque.date = today();
    cheque.startedAt = clock_.now();
    state_.cheque = cheque;
    catchUp(); // a printer without steps prints it at once
    return Result::ok();
}

Result Printer::cancelCheque()
{
    if (!state_.cheque)
        return Result::refused(0, st2::kCancelNotAllowed, "no cheque is being printed");
    state_.cheque.reset();
    return Result::ok();
}

ChequeStatus Printer::chequeStatus() const
{
    if (!state_.cheque)
        return ChequeStatus::Done;
    const int64_t step = machine_.chequeStepSeconds;
    const int64_t elapsed = clock_.now() - state_.cheque->startedAt;
    if (elapsed < step)
        return ChequeStatus::Waiting;
    if (elapsed < 2 * step)
        return ChequeStatus::Positioned;
    return elapsed < 3 * step ? ChequeStatus::Printing : ChequeStatus::Done;
}

void Printer::printChequeFace(const Cheque& c)
{
    const ChequeLayout& at = c.layout;
    const PrinterSettings& s = state_.settings;
    sheet_.rule();
    sheet_.line("CHEQUE - BANCO " + c.bank);
    sheet_.line(atColumn(s.currencySymbol + "$ " + formatMoney(c.amount), at.amountColumn));
    const size_t width = static_cast<size_t>(kPaperColumns - at.wordsColumn + 1);
    std::vector<std::string> words = wrapped("(" + amountInWords(c.amount, s.currencySingular, s.currencyPlural) + ")", width);
    std::string& last = words.back(); // the rest of the line is starred out
    if (columnsOf(last) + 1 < width)
        last += " " + std::string(width - columnsOf(last) - 1, '*');
    for (const std::string& line : words)
        sheet_.line(atColumn(line, at.wordsColumn));
    sheet_.line(atColumn(c.payee, at.payeeColumn));
    sheet_.line(atColumn(c.city + ", " + dateInWords(c.date), at.cityColumn));
    printText(c.message);
    sheet_.rule();
}

} // namespace ondrixal
