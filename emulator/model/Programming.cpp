// Programming the printer: tax rates, names, the currency and print settings.
#include "Printer.h"

#include "Text.h"

#include <algorithm>

namespace ondrixal {

// Blanks in front of the symbol are dropped before it is stored. A symbol of blanks alone ends up
// empty, since a search that finds nothing erases the whole text.
Result Printer::setCurrencySymbol(std::string_view symbol)
{
    if (Result open = nothingOpen(); !open.executed())
        return open;
    std::string trimmed(symbol);
    trimmed.erase(0, trimmed.find_first_not_of(' '));
    state_.settings.currencySymbol = trimmed;
    return Result::ok();
}

// The choice yields a reference to one of the two settings, so a single assignment writes either.
// The name is stored as given, whatever document is open.
Result Printer::setCurrencyName(bool plural, std::string_view name)
{
    (plural ? state_.settings.currencyPlural : state_.settings.currencySingular) = std::string(name);
    return Result::ok();
}

// Switched off, summer time puts the clock an hour back: never to or before
// the last fiscal memory record or the last document, so a printer takes
// it only an hour after them.
Result Printer::toggleSummerTime()
{
    if (Result quiet = noMovement(); !quiet.executed())
        return quiet;
    const LocalTime back = localTimeOf(clock_.now() + state_.clockAdjustSeconds - 3600);
    if (state_.settings.summerTime && orderOf(back) <= std::max(lastFiscalMoment(), state_.lastDocumentAt))
        return Result::refused(
            st1::kClockError, 0,
            "o fim do horário de verão poria o relógio antes do último registro fiscal ou do último documento: "
            "só uma hora depois deles");
    state_.settings.summerTime = !state_.settings.summerTime;
    state_.clockAdjustSeconds += state_.settings.summerTime ? 3600 : -3600;
    return Result::ok();
}

Result Printer::nameDepartment(int index, std::string_view name)
{
    if (Result open = nothingOpen(); !open.executed())
        return open;
    // Departments count from 1 and the list from 0, so department 1 is element 0; the index must
    // lie within the list.
    state_.departments[static_cast<size_t>(index - 1)].name = std::string(name);
    return Result::ok();
}

Result Printer::nameNonFiscalTotaliser(int index, std::string_view name)
{
    if (Result open = nothingOpen(); !open.executed())
        return open;
    state_.nonFiscal[static_cast<size_t>(index - 1)].name = std::string(name);
    return Result::ok();
}

Result Printer::programTaxRate(int64_t hundredths, bool iss)
{
    if (Result quiet = noMovement(); !quiet.executed())
        return quiet;
    if (fiscalMemoryFull()) // the rate's record would not fit
        return Result::refused(0, st2::kFiscalMemoryFull,
                               "a memória fiscal está cheia: a alíquota não pode ser gravada");
    if (hundredths <= 0)
        return Result::refused(0, st2::kParameterType, "uma alíquota zero");
    if (static_cast<int>(state_.taxRates.size()) >= kMaxTaxRates)
        return Result::refused(0, st2::kRateTableFull, "as 16 alíquotas já estão programadas");
    state_.taxRates.push_back(TaxRate{iss, hundredths});
    const LocalTime moment = now();
    state_.rateChanges.push_back(RateRecord{state_.crz, moment.date, moment.time, TaxRate{iss, hundredths}});
    return Result::ok();
}

Result Printer::setTruncation(bool truncate)
{
    if (Result quiet = noMovement(); !quiet.executed())
        return quiet;
    state_.settings.truncate = truncate;
    return Result::ok();
}

Result Printer::setLineSpacing(int64_t dots)
{
    if (dots < 0 || dots > 255)
        return Result::refused(0, st2::kParameterType, "o espaçamento entre linhas vai de 0 a 255");
    state_.settings.lineSpacing = dots;
    return Result::ok();
}

Result Printer::setLinesBetweenCoupons(int64_t lines)
{
    if (lines < 0 || lines > 99)
        return Result::refused(0, st2::kParameterType, "as linhas entre cupons vão de 0 a 99");
    state_.settings.linesBetweenCoupons = lines;
    return Result::ok();
}

Result Printer::setNeedleForce(int64_t level)
{
    // Checked before the level: on a thermal head any level, even a valid one, is answered as an
    // unknown command and not as a bad parameter.
    if (machine_.thermalHead)
        return Result::refused(st1::kUnknownCommand, 0, "uma cabeça de impressão térmica não tem agulhas");
    if (level < 0 || level > 2)
        return Result::refused(0, st2::kParameterType, "a força das agulhas é 0, 1 ou 2");
    state_.settings.needleForce = level;
    return Result::ok();
}

Result Printer::reset()
{
    if (state_.cro >= kMaxRestarts)
        return Result::refused(0, 0,
                               "o contador de reinícios de operação (CRO) já está em " + std::to_string(kMaxRestarts) +
                                   ", o máximo que comporta");
    ++state_.cro;
    state_.nextDescription.clear();
    state_.nextUnit.clear();
    state_.drawerOpenedAt = 0;
    return Result::ok();
}

Result Printer::openDrawer()
{
    state_.drawerOpenedAt = clock_.now();
    return Result::ok();
}

bool Printer::drawerOpen(int64_t closedAt) const
{
    return state_.drawerOpenedAt != 0 && state_.drawerOpenedAt > closedAt &&
        clock_.now() - state_.drawerOpenedAt < machine_.drawerOpenSeconds;
}

} // namespace ondrixal
