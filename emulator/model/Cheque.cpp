// Cheques: a cheque goes in, is positioned and printed, one step at a time;
// its face is printed on the roll once the printing is done.
#include "Printer.h"

#include "Text.h"
#include "Words.h"

#include <optional>

namespace ondrixal {

namespace {

// The face of a cheque, in the columns the printer prints it at: wider than
// the roll, so each field of the bank's layout stays on its own line.
constexpr size_t kChequeColumns = 80;

// `text` from a 1-based column of the cheque; none when it would pass the edge.
std::optional<std::string> placedAt(const std::string& text, int column)
{
    std::string placed = std::string(static_cast<size_t>(column - 1), ' ') + text;
    if (columnsOf(placed) > kChequeColumns)
        return std::nullopt;
    return placed;
}

// A line of the cheque: blank to its edge, or, for the amount in words,
// starred out to it.
std::string blankToEdge(const std::string& line)
{
    return padRight(line, kChequeColumns);
}

std::string starredOut(const std::string& line)
{
    const size_t used = columnsOf(line);
    if (used == 0)
        return std::string(kChequeColumns, '*');
    return used + 1 >= kChequeColumns ? blankToEdge(line) : line + " " + std::string(kChequeColumns - used - 1, '*');
}

// The cheque's lines as printed on it: the amount, the amount in words on
// the cheque's two lines for it (the first from its column, the second from
// the cheque's left edge), the payee, the city with the date, the message.
// None when a field does not fit where the layout puts it.
std::optional<std::vector<std::string>> chequeFace(const Cheque& c, const PrinterSettings& s)
{
    const ChequeLayout& at = c.layout;
    const std::string words = "(" + amountInWords(c.amount, s.currencySingular, s.currencyPlural) + ")";
    const size_t firstWidth = kChequeColumns - static_cast<size_t>(at.wordsColumn - 1);
    const std::vector<std::string> firstCut = wrapped(words, firstWidth);
    std::string rest;
    for (size_t i = 1; i < firstCut.size(); ++i)
        rest += (rest.empty() ? "" : " ") + firstCut[i];
    const auto amount = placedAt(s.currencySymbol + "$ " + formatMoney(c.amount), at.amountColumn);
    const auto firstWords = placedAt(firstCut.front(), at.wordsColumn);
    const auto payee = placedAt(c.payee, at.payeeColumn);
    const auto city = placedAt(c.city + ", " + dateInWords(c.date), at.cityColumn);
    if (!amount || !firstWords || columnsOf(rest) > kChequeColumns || !payee || !city)
        return std::nullopt;
    std::vector<std::string> face{blankToEdge(*amount), starredOut(*firstWords), starredOut(rest), blankToEdge(*payee),
                                  blankToEdge(*city)};
    if (!c.message.empty())
        for (const std::string& line : wrapped(c.message, kChequeColumns))
            face.push_back(blankToEdge(line));
    return face;
}

} // namespace

// A cheque is printed on the cheque, never into a document left open.
Result Printer::printCheque(Cheque cheque)
{
    if (Result open = nothingOpen(); !open.executed())
        return open;
    if (state_.cheque)
        return Result::refused(0, 0, "já há um cheque sendo impresso");
    if (cheque.amount <= 0)
        return Result::refused(0, st2::kParameterType, "um cheque de valor zero");
    if (cheque.date == 0)
        cheque.date = today();
    if (!chequeFace(cheque, state_.settings))
        return Result::refused(0, st2::kParameterType, "um campo do cheque passa da margem direita na coluna do banco");
    cheque.startedAt = clock_.now();
    state_.cheque = cheque;
    catchUp(); // a printer without steps prints it at once
    return Result::ok();
}

Result Printer::cancelCheque()
{
    if (!state_.cheque)
        return Result::refused(0, st2::kCancelNotAllowed, "nenhum cheque está sendo impresso");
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

// What the roll shows of a cheque: its face as printed on it, framed, line
// for line and column for column.
void Printer::printChequeFace(const Cheque& c)
{
    const std::string border = "+" + std::string(kChequeColumns, '-') + "+";
    sheet_.rule();
    sheet_.line("CHEQUE - BANCO " + c.bank);
    sheet_.picture(border);
    for (const std::string& line : chequeFace(c, state_.settings).value_or(std::vector<std::string>{}))
        sheet_.picture("|" + line + "|");
    sheet_.picture(border);
    sheet_.rule();
}

} // namespace ondrixal
