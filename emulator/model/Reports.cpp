// The fiscal day's readings and reductions, and the fiscal memory.
#include "Printer.h"

#include "Text.h"

#include <algorithm>

namespace ondrixal {

namespace {

// A rate's tax on its base, rounded to the cent by ABNT NBR 5891. A day's
// base is bounded, so the product cannot overflow.
Cents taxOn(Cents base, int64_t hundredths)
{
    static_assert(kMaxDayTotal <= INT64_MAX / 10000, "a day's base times a rate fits 64 bits");
    return scaleDown(base * hundredths, 10000, false);
}

// The grand total of the last reduction numbered below `crz`; 0,00 before the first.
Cents grandTotalBeforeReduction(const FiscalMemory& memory, int64_t crz)
{
    const int64_t before = std::min(crz - 1, memory.count());
    const std::vector<ZRecord> found = before >= 1 ? memory.byReduction(before, before) : std::vector<ZRecord>{};
    return found.empty() ? 0 : found.back().grandTotal;
}

// The grand total of the last reduction of a day before `date`. The
// movement dates grow with the reductions (the clock never goes back
// before a record), so the reduction is found by halving, reading a few
// records only.
Cents grandTotalBeforeDate(const FiscalMemory& memory, int32_t date)
{
    int64_t low = 0; // a reduction before `date` (0: none)
    int64_t high = memory.count() + 1; // a reduction on or after it
    while (high - low > 1) {
        const int64_t middle = low + (high - low) / 2;
        const std::vector<ZRecord> found = memory.byReduction(middle, middle);
        (!found.empty() && found.back().movementDate < date ? low : high) = middle;
    }
    return grandTotalBeforeReduction(memory, low + 1);
}

// A report of the last reduction's day: its record and the first COO of
// the day, the one after the reduction before it.
Result onLastReductionDay(FiscalMemory& memory, const std::function<void(const ZRecord&, int64_t firstCoo)>& report)
{
    const std::optional<ZRecord> last = memory.last();
    if (!last)
        return Result::refused(0, 0, "nenhuma redução Z foi feita: o dia ainda não tem registro fiscal");
    const std::vector<ZRecord> before = memory.byReduction(last->crz - 1, last->crz - 1);
    report(*last, before.empty() ? 1 : nextOf(before.back().coo, kMaxDocumentCounter));
    return Result::ok();
}

// The totals of `rates`, numbered from 01, then those of the fixed
// totalisers.
void printRateTotals(Sheet& sheet, const std::vector<TaxRate>& rates, const DayTotals& totals)
{
    for (size_t i = 0; i < rates.size(); ++i) {
        const std::string key = digits(static_cast<int64_t>(i) + 1, 2);
        sheet.amount("  " + key + " " + labelOf(rates[i]), totals.taxTotal(key));
    }
    for (const char* key : {kSubstitution, kExempt, kNotLevied})
        sheet.amount(std::string("  ") + key, totals.taxTotal(key));
}

// A day's sales from gross to net, the cancellations, discounts and
// increases of ICMS and of ISS apart, as the readings print them.
void printSalesTotals(Sheet& sheet, const DayTotals& t, const std::string& indent)
{
    sheet.amount(indent + "VENDA BRUTA", t.gross());
    sheet.amount(indent + "CANCELAMENTOS ICMS", t.icms.cancellations);
    sheet.amount(indent + "CANCELAMENTOS ISS", t.iss.cancellations);
    sheet.amount(indent + "DESCONTOS ICMS", t.icms.discounts);
    sheet.amount(indent + "DESCONTOS ISS", t.iss.discounts);
    sheet.amount(indent + "ACRÉSCIMOS ICMS", t.icms.increases);
    sheet.amount(indent + "ACRÉSCIMOS ISS", t.iss.increases);
    sheet.amount(indent + "VENDA LÍQUIDA", t.net());
}

void printDayTotals(const PrinterState& state, Sheet& sheet, const DayTotals& totals, Cents grandTotal)
{
    sheet.line("TOTALIZADORES");
    sheet.amount("  GRANDE TOTAL", grandTotal);
    printSalesTotals(sheet, totals, "  ");
    sheet.line(spread("  CUPONS CANCELADOS", digits(totals.cancelledCoupons, 4), kPaperColumns));
    sheet.line("TOTAIS POR ALÍQUOTA");
    printRateTotals(sheet, state.taxRates, totals);
}

// Where the day's money went: payment forms, supplies, withdrawals and the
// non-fiscal receipts by totaliser.
void printMoneyMovements(const PrinterState& state, Sheet& sheet, const DayTotals& totals,
                         const std::vector<Named>& receipts)
{
    sheet.line("MEIOS DE PAGAMENTO");
    for (const Named& form : state.paymentForms)
        sheet.amount("  " + form.name, form.total);
    sheet.amount("  SUPRIMENTOS", totals.supplies);
    sheet.amount("  SANGRIAS", totals.withdrawals);
    sheet.line("NÃO FISCAIS");
    for (const Named& receipt : receipts)
        sheet.amount("  " + receipt.name + " (" + digits(receipt.count, 4) + ")", receipt.total);
    sheet.amount("  TOTAL DOS RECEBIMENTOS", totals.receipts);
}

std::vector<Named> receiptsWithMovement(const PrinterState& state)
{
    std::vector<Named> moved;
    for (size_t i = 0; i < state.nonFiscal.size(); ++i)
        if (state.nonFiscal[i].count > 0)
            moved.push_back(Named{digits(static_cast<int64_t>(i) + 1, 2) + " " + state.nonFiscal[i].name,
                                  state.nonFiscal[i].total, state.nonFiscal[i].count});
    return moved;
}

// The simplified reading: one line for each reduction, and the period's totals.
void printReductionLines(Sheet& sheet, const std::vector<ZRecord>& records)
{
    sheet.line(spread("CRZ  COO    MOVIMENTO", "VENDA LÍQUIDA", kPaperColumns));
    for (const ZRecord& z : records)
        sheet.amount(digits(z.crz, 4) + " " + digits(z.coo, 6) + " " + dateText(z.movementDate), z.totals.net());
}

// The rates programmed before a reduction's day ended: those it was sold under.
std::vector<TaxRate> ratesInForce(const PrinterState& state, const ZRecord& z)
{
    std::vector<TaxRate> rates;
    for (const RateRecord& r : state.rateChanges)
        if (r.crz < z.crz)
            rates.push_back(r.rate);
    return rates;
}

// The complete reading of one reduction: its counters, totals and the
// totals of the rates in force that day.
void printReductionInFull(const PrinterState& state, Sheet& sheet, const ZRecord& z)
{
    const DayTotals& t = z.totals;
    sheet.line("CRZ: " + digits(z.crz, 4) + "  COO: " + digits(z.coo, 6) + "  CRO: " + digits(z.cro, 4));
    sheet.line("MOVIMENTO: " + dateText(z.movementDate) + "  Z EM " + dateText(z.date) + " " + timeText(z.time));
    sheet.line("CCF: " + digits(z.ccf, 6) + "  GNF: " + digits(z.gnf, 6) + "  GRG: " + digits(z.grg, 6) +
               "  CDC: " + digits(z.cdc, 4));
    sheet.amount("GRANDE TOTAL", z.grandTotal);
    printSalesTotals(sheet, t, "");
    printRateTotals(sheet, ratesInForce(state, z), t);
    sheet.rule();
}

// Every counter the printer keeps, as the X and the Z show them.
void printCounters(const PrinterState& state, Sheet& sheet)
{
    sheet.line("  COO: " + digits(state.coo, 6) + "  CRZ: " + digits(state.crz, 4) + "  CRO: " + digits(state.cro, 4));
    sheet.line("  CCF: " + digits(state.ccf, 6) + "  GNF: " + digits(state.gnf, 6));
    sheet.line("  GRG: " + digits(state.grg, 6) + "  CDC: " + digits(state.cdc, 4));
}

void zeroDay(PrinterState& state)
{
    state.day = DayTotals{};
    for (Named& n : state.departments)
        n.total = n.count = 0;
    for (Named& n : state.nonFiscal)
        n.total = n.count = 0;
    for (Named& n : state.paymentForms)
        n.total = n.count = 0;
}

// A Tipo 60 record's start: "60", its kind, the day and the printer's serial number.
std::string type60Head(const Machine& machine, char kind, const ZRecord& z)
{
    return std::string("60") + kind + digits(z.movementDate, 8) +
        padRight(firstColumns(machine.identity.serialNumber, 20), 20);
}

void printSummaryMap(const PrinterState& state, const Machine& machine, Sheet& sheet, const ZRecord& z,
                     int64_t firstCoo)
{
    const DayTotals& t = z.totals;
    const auto taxLine = [&](const std::string& label, Cents base, Cents tax) {
        sheet.line(spread(padRight(label, 9) + padLeft(formatMoney(base), 20), formatMoney(tax), kPaperColumns));
    };
    sheet.line("MOVIMENTO: " + dateText(z.movementDate) + "  ECF: " + machine.identity.serialNumber);
    sheet.line("CRZ: " + digits(z.crz, 4) + "  CRO: " + digits(z.cro, 4) + "  COO: " + digits(firstCoo, 6) + " a " +
               digits(z.coo, 6));
    sheet.amount("GRANDE TOTAL INICIAL", z.grandTotal - t.gross());
    sheet.amount("GRANDE TOTAL FINAL", z.grandTotal);
    printSalesTotals(sheet, t, "");
    sheet.line(spread("ALÍQUOTA       BASE DE CÁLCULO", "IMPOSTO", kPaperColumns));
    const std::vector<TaxRate> rates = ratesInForce(state, z);
    for (size_t i = 0; i < rates.size(); ++i) {
        const std::string key = digits(static_cast<int64_t>(i) + 1, 2);
        taxLine(labelOf(rates[i]), t.taxTotal(key), taxOn(t.taxTotal(key), rates[i].hundredths));
    }
    for (const char* key : {kSubstitution, kExempt, kNotLevied})
        taxLine(key, t.taxTotal(key), 0);
}

void printType60Analytic(const PrinterState& state, const Machine& machine, std::string& serial, const ZRecord& z)
{
    const DayTotals& t = z.totals;
    std::vector<std::pair<std::string, Cents>> rows;
    Cents iss = 0;
    const std::vector<TaxRate> rates = ratesInForce(state, z);
    for (size_t i = 0; i < rates.size(); ++i) {
        const Cents value = t.taxTotal(digits(static_cast<int64_t>(i) + 1, 2));
        if (rates[i].iss)
            iss += value;
        else
            rows.emplace_back(digits(rates[i].hundredths, 4), value);
    }
    rows.insert(rows.end(),
                {{"F", t.taxTotal(kSubstitution)},
                 {"I", t.taxTotal(kExempt)},
                 {"N", t.taxTotal(kNotLevied)},
                 {"CANC", t.cancellations()},
                 {"DESC", t.discounts()},
                 {"ISS", iss}});
    for (const auto& [code, value] : rows)
        serial += type60Head(machine, 'A', z) + padRight(code, 4) + digits(value, 12) + std::string(79, ' ') + "\n";
}

} // namespace

// A report printed as a document of its own, or sent by the serial line:
// the same body, without header and footer.
void Printer::printReport(const char* title, bool bySerial, bool nonFiscal, const std::function<void()>& body)
{
    if (!bySerial) {
        nonFiscal ? beginNonFiscal(title) : beginDocument(title);
        body();
        endDocument();
        return;
    }
    Sheet kept = std::move(sheet_);
    sheet_ = Sheet{};
    body();
    serial_ += std::string(title) + "\n" + sheet_.text();
    sheet_ = std::move(kept);
}

Result Printer::readingX(bool bySerial)
{
    if (Result open = nothingOpen(); !open.executed())
        return open;
    printReport("LEITURA X", bySerial, false, [this] {
        sheet_.line("CONTADORES");
        printCounters(state_, sheet_);
        if (state_.movementDate != 0)
            sheet_.line("  MOVIMENTO DE " + dateText(state_.movementDate));
        printDayTotals(state_, sheet_, state_.day, state_.grandTotal);
        printMoneyMovements(state_, sheet_, state_.day, receiptsWithMovement(state_));
    });
    return Result::ok();
}

Result Printer::reductionZ(std::optional<LocalTime> clockAfter)
{
    if (state_.coupon)
        return Result::refused(st1::kCouponOpen, 0, "há um cupom fiscal aberto");
    if (fiscalMemoryFull())
        return Result::refused(0, st2::kFiscalMemoryFull, "a memória fiscal está cheia");
    const LocalTime moment = now();
    if (state_.reducedOnDate == moment.date && state_.movementDate == 0)
        return Result::refused(0, 0, "a redução Z de hoje já foi feita");
    if (clockAfter)
        if (Result settable = clockSettableTo(*clockAfter); !settable.executed())
            return settable;
    endOpenDocument(); // the printer ends a report or voucher left open by itself
    beginDocument("REDUÇÃO Z");
    ZRecord record;
    record.crz = ++state_.crz;
    record.coo = state_.coo;
    record.cro = state_.cro;
    record.movementDate = state_.movementDate != 0 ? state_.movementDate : moment.date;
    record.date = moment.date;
    record.time = moment.time;
    record.grandTotal = state_.grandTotal;
    record.totals = state_.day;
    record.nonFiscal = receiptsWithMovement(state_);
    record.ccf = state_.ccf;
    record.gnf = state_.gnf;
    record.grg = state_.grg;
    record.cdc = state_.cdc;
    sheet_.line("MOVIMENTO DO DIA: " + dateText(record.movementDate));
    printCounters(state_, sheet_);
    printDayTotals(state_, sheet_, record.totals, record.grandTotal);
    printMoneyMovements(state_, sheet_, record.totals, record.nonFiscal);
    endDocument();
    memory_.append(record);
    state_.reducedOnDate = record.movementDate;
    state_.movementDate = 0;
    state_.lastCoupon.reset();
    state_.lastReceipt.reset();
    zeroDay(state_);
    if (clockAfter)
        setClock(*clockAfter);
    return Result::ok();
}

// The latest date and time the fiscal memory holds, of any of its records.
int64_t Printer::lastFiscalMoment() const
{
    int64_t last = 0;
    if (const std::optional<ZRecord> z = memory_.last()) // the reductions' moments only grow
        last = orderOf(z->date, z->time);
    for (const RateRecord& r : state_.rateChanges)
        last = std::max(last, orderOf(r.date, r.time));
    for (const OwnerRecord& r : state_.ownerChanges)
        last = std::max(last, orderOf(r.date, r.time));
    for (const ClockRecord& r : state_.clockChanges)
        last = std::max(last, orderOf(r.newDate, r.newTime));
    return last;
}

// The clock is set with a Z, as a fiscal printer allows, and never back
// before anything its fiscal memory records: that Z included, so never
// before the printer's present moment either.
Result Printer::clockSettableTo(const LocalTime& wanted) const
{
    if (!secondsOf(wanted))
        return Result::refused(0, st2::kParameterType, "não é uma data e hora");
    const LocalTime moment = now();
    if (orderOf(wanted.date, wanted.time) < std::max(lastFiscalMoment(), orderOf(moment.date, moment.time)))
        return Result::refused(st1::kClockError, 0,
                               "o relógio não pode voltar para antes do último registro da memória fiscal");
    return Result::ok();
}

void Printer::setClock(const LocalTime& wanted)
{
    const LocalTime before = now();
    state_.clockAdjustSeconds = *secondsOf(wanted) - clock_.now();
    state_.clockChanges.push_back(ClockRecord{state_.crz, before.date, before.time, wanted.date, wanted.time});
}

Result Printer::openDay(Cents amount, std::string_view form)
{
    if (Result allowed = fiscalDocumentAllowed(); !allowed.executed())
        return allowed;
    if (state_.movementDate != 0)
        return Result::refused(0, 0, "o dia fiscal já está aberto");
    if (amount > 0)
        if (Result allowed = supplyAllowed(amount, form); !allowed.executed())
            return allowed;
    openDayIfNeeded();
    readingX(false);
    if (amount > 0)
        bookSupply(amount, form);
    return Result::ok();
}

// The records of the printer's own changes in the period, by kind.
void Printer::printChangeRecords(const FiscalPeriod& inPeriod)
{
    const auto when = [](int32_t date, int32_t time) { return "  " + dateText(date) + " " + timeText(time); };
    sheet_.line("ALTERAÇÕES DE ALÍQUOTAS");
    for (size_t i = 0; i < state_.rateChanges.size(); ++i) {
        const RateRecord& r = state_.rateChanges[i];
        if (inPeriod(r.crz + 1, r.date))
            sheet_.line(when(r.date, r.time) + " " + digits(static_cast<int64_t>(i) + 1, 2) + " " + labelOf(r.rate));
    }
    sheet_.line("ALTERAÇÕES DO PROPRIETÁRIO");
    for (const OwnerRecord& r : state_.ownerChanges)
        if (inPeriod(r.crz + 1, r.date)) {
            sheet_.line(when(r.date, r.time) + " " + r.owner);
            sheet_.line("    CNPJ: " + r.cnpj);
            sheet_.line("    IE: " + r.ie);
        }
    sheet_.line("ALTERAÇÕES DO RELÓGIO");
    for (const ClockRecord& r : state_.clockChanges)
        if (inPeriod(r.crz + 1, r.date))
            sheet_.line(when(r.date, r.time) + " -> " + dateText(r.newDate) + " " + timeText(r.newTime));
}

// The reductions come from the fiscal memory, read only now; `inPeriod`
// picks the change records, taking the reduction that closes a change's day
// (the one after it) and the change's date. The grand total is the one at
// the period's end: its last reduction's or, with none in it,
// `grandTotalBefore()`, that of the last reduction before it.
Result Printer::readFiscalMemory(const std::function<std::vector<ZRecord>()>& recordsInRange,
                                 const FiscalPeriod& inPeriod, const std::function<Cents()>& grandTotalBefore,
                                 bool bySerial, const std::string& range)
{
    if (Result open = nothingOpen(); !open.executed())
        return open;
    const std::vector<ZRecord> records = recordsInRange();
    const Cents grandTotal = records.empty() ? grandTotalBefore() : records.back().grandTotal;
    printReport("LEITURA DA MEMÓRIA FISCAL", bySerial, false, [&] {
        sheet_.line(range);
        if (machine_.simplifiedFiscalMemoryReading) {
            printReductionLines(sheet_, records);
            sheet_.rule();
        } else {
            sheet_.rule();
            for (const ZRecord& z : records)
                printReductionInFull(state_, sheet_, z);
            printChangeRecords(inPeriod);
            sheet_.rule();
        }
        Cents sum = 0;
        for (const ZRecord& z : records)
            sum += z.totals.net();
        sheet_.line(spread("REDUÇÕES NO PERÍODO", digits(static_cast<int64_t>(records.size()), 4), kPaperColumns));
        sheet_.amount("TOTAL DO PERÍODO", sum);
        sheet_.amount("GRANDE TOTAL", grandTotal);
    });
    return Result::ok();
}

Result Printer::fiscalMemoryByDate(int32_t from, int32_t to, bool bySerial)
{
    if (from > to)
        return Result::refused(0, st2::kParameterType, "a primeira data é posterior à última");
    return readFiscalMemory([=] { return memory_.byMovementDate(from, to); },
                            [=](int64_t, int32_t date) { return date >= from && date <= to; },
                            [=] { return grandTotalBeforeDate(memory_, from); }, bySerial,
                            "PERÍODO: " + dateText(from) + " a " + dateText(to));
}

Result Printer::fiscalMemoryByReduction(int64_t from, int64_t to, bool bySerial)
{
    if (from > to)
        return Result::refused(0, st2::kParameterType, "a primeira redução é posterior à última");
    return readFiscalMemory([=] { return memory_.byReduction(from, to); },
                            [=](int64_t crz, int32_t) { return crz >= from && crz <= to; },
                            [=] { return grandTotalBeforeReduction(memory_, from); }, bySerial,
                            "REDUÇÕES: " + digits(from, 4) + " a " + digits(to, 4));
}

Result Printer::printConfiguration()
{
    if (Result pending = reductionPending(); !pending.executed())
        return pending;
    if (Result open = nothingOpen(); !open.executed())
        return open;
    const PrinterSettings& s = state_.settings;
    beginDocument("CONFIGURAÇÕES DA IMPRESSORA");
    sheet_.line(spread("Símbolo da moeda", s.currencySymbol + "$", kPaperColumns));
    sheet_.line(spread("Moeda no singular", s.currencySingular, kPaperColumns));
    sheet_.line(spread("Moeda no plural", s.currencyPlural, kPaperColumns));
    sheet_.line(spread("Horário de verão", s.summerTime ? "SIM" : "NÃO", kPaperColumns));
    sheet_.line(spread("Cálculo do item", s.truncate ? "TRUNCAMENTO" : "ARREDONDAMENTO", kPaperColumns));
    sheet_.line(spread("Espaço entre linhas", std::to_string(s.lineSpacing), kPaperColumns));
    sheet_.line(spread("Linhas entre cupons", std::to_string(s.linesBetweenCoupons), kPaperColumns));
    static const char* const kForces[] = {"FRACO", "MÉDIO", "FORTE"};
    sheet_.line(spread("Força das agulhas", kForces[s.needleForce], kPaperColumns));
    sheet_.line("Alíquotas programadas:");
    for (size_t i = 0; i < state_.taxRates.size(); ++i)
        sheet_.line("  " + digits(static_cast<int64_t>(i) + 1, 2) + " " +
                    taxLabel(digits(static_cast<int64_t>(i) + 1, 2)));
    endDocument();
    return Result::ok();
}

Result Printer::printDepartments()
{
    if (Result pending = reductionPending(); !pending.executed())
        return pending;
    if (Result open = nothingOpen(); !open.executed())
        return open;
    beginDocument("DEPARTAMENTOS");
    for (size_t i = 0; i < state_.departments.size(); ++i) {
        const Named& d = state_.departments[i];
        sheet_.amount(digits(static_cast<int64_t>(i) + 1, 2) + " " + (d.name.empty() ? "(sem nome)" : d.name), d.total);
    }
    endDocument();
    return Result::ok();
}

// ---- the day's fiscal reports, by the serial line ------------------------------

Result Printer::summaryMap()
{
    return onLastReductionDay(memory_, [this](const ZRecord& day, int64_t firstCoo) {
        printReport("MAPA RESUMO", true, false, [&] { printSummaryMap(state_, machine_, sheet_, day, firstCoo); });
    });
}

// One record of 126 characters: the day's counters and totals.
Result Printer::type60Master()
{
    return onLastReductionDay(memory_, [this](const ZRecord& z, int64_t firstCoo) {
        serial_ += type60Head(machine_, 'M', z) + "001" + "2D" + digits(firstCoo, 6) + digits(z.coo, 6) +
            digits(z.crz, 6) + digits(z.cro, 3) + digits(z.totals.gross(), 16) + digits(z.grandTotal, 16) +
            std::string(37, ' ') + "\n";
    });
}

// One record of 126 characters for each ICMS rate, the fixed totalisers,
// cancellations, discounts and the ISS together.
Result Printer::type60Analytic()
{
    return onLastReductionDay(memory_,
                              [this](const ZRecord& z, int64_t) { printType60Analytic(state_, machine_, serial_, z); });
}

} // namespace ondrixal
