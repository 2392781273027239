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

} // namespace

void Printer::printDayTotals(const DayTotals& totals, Cents grandTotal)
{
    sheet_.line("TOTALIZADORES");
    sheet_.amount("  GRANDE TOTAL", grandTotal);
    printSalesTotals(totals, "  ");
    sheet_.line(spread("  CUPONS CANCELADOS", digits(totals.cancelledCoupons, 4), kPaperColumns));
    sheet_.line("TOTAIS POR ALÍQUOTA");
    printRateTotals(state_.taxRates, totals);
}

// The totals of `rates`, numbered from 01, then those of the fixed
// totalisers.
void Printer::printRateTotals(const std::vector<TaxRate>& rates, const DayTotals& totals)
{
    for (size_t i = 0; i < rates.size(); ++i) {
        const std::string key = digits(static_cast<int64_t>(i) + 1, 2);
        sheet_.amount("  " + key + " " + labelOf(rates[i]), totals.taxTotal(key));
    }
    for (const char* key : {kSubstitution, kExempt, kNotLevied})
        sheet_.amount(std::string("  ") + key, totals.taxTotal(key));
}

std::vector<Named> Printer::receiptsWithMovement() const
{
    std::vector<Named> moved;
    for (size_t i = 0; i < state_.nonFiscal.size(); ++i)
        if (state_.nonFiscal[i].count > 0)
            moved.push_back(Named{digits(static_cast<int64_t>(i) + 1, 2) + " " + state_.nonFiscal[i].name,
                                  state_.nonFiscal[i].total, state_.nonFiscal[i].count});
    return moved;
}

// Where the day's money went: payment forms, supplies, withdrawals and the
// non-fiscal receipts by totaliser.
void Printer::printMoneyMovements(const DayTotals& totals, const std::vector<Named>& receipts)
{
    sheet_.line("MEIOS DE PAGAMENTO");
    for (const Named& form : state_.paymentForms)
        sheet_.amount("  " + form.name, form.total);
    sheet_.amount("  SUPRIMENTOS", totals.supplies);
    sheet_.amount("  SANGRIAS", totals.withdrawals);
    sheet_.line("NÃO FISCAIS");
    for (const Named& receipt : receipts)
        sheet_.amount("  " + receipt.name + " (" + digits(receipt.count, 4) + ")", receipt.total);
    sheet_.amount("  TOTAL DOS RECEBIMENTOS", totals.receipts);
}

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
        printCounters();
        if (state_.movementDate != 0)
            sheet_.line("  MOVIMENTO DE " + dateText(state_.movementDate));
        printDayTotals(state_.day, state_.grandTotal);
        printMoneyMovements(state_.day, receiptsWithMovement());
    });
    return Result::ok();
}

// Every counter the printer keeps, as the X and the Z show them.
void Printer::printCounters()
{
    sheet_.line("  COO: " + digits(state_.coo, 6) + "  CRZ: " + digits(state_.crz, 4) + "  CRO: " + digits(state_.cro, 4));
    sheet_.line("  CCF: " + digits(state_.ccf, 6) + "  GNF: " + digits(state_.gnf, 6));
    sheet_.line("  GRG: " + digits(state_.grg, 6) + "  CDC: " + digits(state_.cdc, 4));
}

void Printer::zeroDay()
{
    state_.day = DayTotals{};
    for (Named& n : state_.departments)
        n.total = n.count = 0;
    for (Named& n : state_.nonFiscal)
        n.total = n.count = 0;
    for (Named& n : state_.paymentForms)
        n.total = n.count = 0;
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
    record.nonFiscal = receiptsWithMovement();
    record.ccf = state_.ccf;
    record.gnf = state_.gnf;
    record.grg = state_.grg;
    record.cdc = state_.cdc;
    sheet_.line("MOVIMENTO DO DIA: " + dateText(record.movementDate));
    printCounters();
    printDayTotals(record.totals, record.grandTotal);
    printMoneyMovements(record.totals, record.nonFiscal);
    endDocument();
    memory_.append(record);
    state_.reducedOnDate = record.movementDate;
    state_.movementDate = 0;
    state_.lastCoupon.reset();
    state_.lastReceipt.reset();
    zeroDay();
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
        return Result::refused(st1::kClockError, 0, "o relógio não pode voltar para antes do último registro da memória fiscal");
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

// A day's sales from gross to net, the cancellations, discounts and
// increases of ICMS and of ISS apart, as the readings print them.
void Printer::printSalesTotals(const DayTotals& t, const std::string& indent)
{
    sheet_.amount(indent + "VENDA BRUTA", t.gross());
    sheet_.amount(indent + "CANCELAMENTOS ICMS", t.icms.cancellations);
    sheet_.amount(indent + "CANCELAMENTOS ISS", t.iss.cancellations);
    sheet_.amount(indent + "DESCONTOS ICMS", t.icms.discounts);
    sheet_.amount(indent + "DESCONTOS ISS", t.iss.discounts);
    sheet_.amount(indent + "ACRÉSCIMOS ICMS", t.icms.increases);
    sheet_.amount(indent + "ACRÉSCIMOS ISS", t.iss.increases);
    sheet_.amount(indent + "VENDA LÍQUIDA", t.net());
}

// The simplified reading: one line for each reduction, and the period's totals.
void Printer::printReductionLines(const std::vector<ZRecord>& records)
{
    sheet_.line(spread("CRZ  COO    MOVIMENTO", "VENDA LÍQUIDA", kPaperColumns));
    for (const ZRecord& z : records)
        sheet_.amount(digits(z.crz, 4) + " " + digits(z.coo, 6) + " " + dateText(z.movementDate), z.totals.net());
}

// The complete reading of one reduction: its counters, totals and the
// totals of the rates in force that day.
void Printer::printReductionInFull(const ZRecord& z)
{
    const DayTotals& t = z.totals;
    sheet_.line("CRZ: " + digits(z.crz, 4) + "  COO: " + digits(z.coo, 6) + "  CRO: " + digits(z.cro, 4));
    sheet_.line("MOVIMENTO: " + dateText(z.movementDate) + "  Z EM " + dateText(z.date) + " " + timeText(z.time));
    sheet_.line("CCF: " + digits(z.ccf, 6) + "  GNF: " + digits(z.gnf, 6) + "  GRG: " + digits(z.grg, 6) + "  CDC: " + digits(z.cdc, 4));
    sheet_.amount("GRANDE TOTAL", z.grandTotal);
    printSalesTotals(t, "");
    printRateTotals(ratesInForce(z), t);
    sheet_.rule();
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
Result Printer::readFiscalMemory(const std::function<std::vector<ZRecord>()>& recordsInRange, const FiscalPeriod& inPeriod,
                                 const std::function<Cents()>& grandTotalBefore, bool bySerial, const std::string& range)
{
    if (Result open = nothingOpen(); !open.executed())
        return open;
    const std::vector<ZRecord> records = recordsInRange();
    const Cents grandTotal = records.empty() ? grandTotalBefore() : records.back().grandTotal;
    printReport("LEITURA DA MEMÓRIA FISCAL", bySerial, false, [&] {
        sheet_.line(range);
        if (machine_.simplifiedFiscalMemoryReading) {
            printReductionLines(records);
            sheet_.rule();
        } else {
            sheet_.rule();
            for (const ZRecord& z : records)
                printReductionInFull(z);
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

// The grand total of the last reduction numbered below `crz`; 0,00 before the first.
Cents Printer::grandTotalBeforeReduction(int64_t crz) const
{
    const int64_t before = std::min(crz - 1, memory_.count());
    const std::vector<ZRecord> found = before >= 1 ? memory_.byReduction(before, before) : std::vector<ZRecord>{};
    return found.empty() ? 0 : found.back().grandTotal;
}

// The grand total of the last reduction of a day before `date`. The
// movement dates grow with the reductions (the clock never goes back
// before a record), so the reduction is found by halving, reading a few
// records only.
Cents Printer::grandTotalBeforeDate(int32_t date) const
{
    int64_t low = 0; // a reduction before `date` (0: none)
    int64_t high = memory_.count() + 1; // a reduction on or after it
    while (high - low > 1) {
        const int64_t middle = low + (high - low) / 2;
        const std::vector<ZRecord> found = memory_.byReduction(middle, middle);
        (!found.empty() && found.back().movementDate < date ? low : high) = middle;
    }
    return grandTotalBeforeReduction(low + 1);
}

Result Printer::fiscalMemoryByDate(int32_t from, int32_t to, bool bySerial)
{
    if (from > to)
        return Result::refused(0, st2::kParameterType, "a primeira data é posterior à última");
    return readFiscalMemory([=] { return memory_.byMovementDate(from, to); },
                            [=](int64_t, int32_t date) { return date >= from && date <= to; },
                            [=] { return grandTotalBeforeDate(from); }, bySerial,
                            "PERÍODO: " + dateText(from) + " a " + dateText(to));
}

Result Printer::fiscalMemoryByReduction(int64_t from, int64_t to, bool bySerial)
{
    if (from > to)
        return Result::refused(0, st2::kParameterType, "a primeira redução é posterior à última");
    return readFiscalMemory([=] { return memory_.byReduction(from, to); },
                            [=](int64_t crz, int32_t) { return crz >= from && crz <= to; },
                            [=] { return grandTotalBeforeReduction(from); }, bySerial,
                            "REDUÇÕES: " + digits(from, 4) + " a " + digits(to, 4));
}

Result Printer::printConfiguration()
{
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
        sheet_.line("  " + digits(static_cast<int64_t>(i) + 1, 2) + " " + taxLabel(digits(static_cast<int64_t>(i) + 1, 2)));
    endDocument();
    return Result::ok();
}

Result Printer::printDepartments()
{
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

// The rates programmed before a reduction's day ended: those it was sold under.
std::vector<TaxRate> Printer::ratesInForce(const ZRecord& z) const
{
    std::vector<TaxRate> rates;
    for (const RateRecord& r : state_.rateChanges)
        if (r.crz < z.crz)
            rates.push_back(r.rate);
    return rates;
}

// ---- the day's fiscal reports, by the serial line ------------------------------

// A report of the last reduction's day: its record and the first COO of
// the day, the one after the reduction before it.
Result Printer::onLastReductionDay(const std::function<void(const ZRecord&, int64_t firstCoo)>& report)
{
    const std::optional<ZRecord> last = memory_.last();
    if (!last)
        return Result::refused(0, 0, "nenhuma redução Z foi feita: o dia ainda não tem registro fiscal");
    const std::vector<ZRecord> before = memory_.byReduction(last->crz - 1, last->crz - 1);
    report(*last, before.empty() ? 1 : nextOf(before.back().coo, kMaxDocumentCounter));
    return Result::ok();
}

Result Printer::summaryMap()
{
    return onLastReductionDay([this](const ZRecord& day, int64_t firstCoo) {
        printReport("MAPA RESUMO", true, false, [&] { printSummaryMap(day, firstCoo); });
    });
}

void Printer::printSummaryMap(const ZRecord& z, int64_t firstCoo)
{
    const DayTotals& t = z.totals;
    const auto taxLine = [this](const std::string& label, Cents base, Cents tax) {
        sheet_.line(spread(padRight(label, 9) + padLeft(formatMoney(base), 20), formatMoney(tax), kPaperColumns));
    };
    sheet_.line("MOVIMENTO: " + dateText(z.movementDate) + "  ECF: " + machine_.identity.serialNumber);
    sheet_.line("CRZ: " + digits(z.crz, 4) + "  CRO: " + digits(z.cro, 4) + "  COO: " + digits(firstCoo, 6) + " a " + digits(z.coo, 6));
    sheet_.amount("GRANDE TOTAL INICIAL", z.grandTotal - t.gross());
    sheet_.amount("GRANDE TOTAL FINAL", z.grandTotal);
    printSalesTotals(t, "");
    sheet_.line(spread("ALÍQUOTA       BASE DE CÁLCULO", "IMPOSTO", kPaperColumns));
    const std::vector<TaxRate> rates = ratesInForce(z);
    for (size_t i = 0; i < rates.size(); ++i) {
        const std::string key = digits(static_cast<int64_t>(i) + 1, 2);
        taxLine(labelOf(rates[i]), t.taxTotal(key), taxOn(t.taxTotal(key), rates[i].hundredths));
    }
    for (const char* key : {kSubstitution, kExempt, kNotLevied})
        taxLine(key, t.taxTotal(key), 0);
}

// A Tipo 60 record's start: "60", its kind, the day and the printer's serial number.
std::string Printer::type60Head(char kind, const ZRecord& z) const
{
    return std::string("60") + kind + digits(z.movementDate, 8) + padRight(firstColumns(machine_.identity.serialNumber, 20), 20);
}

// One record of 126 characters: the day's counters and totals.
Result Printer::type60Master()
{
    return onLastReductionDay([this](const ZRecord& z, int64_t firstCoo) {
        serial_ += type60Head('M', z) + "001" + "2D" + digits(firstCoo, 6) + digits(z.coo, 6) + digits(z.crz, 6) + digits(z.cro, 3) +
                   digits(z.totals.gross(), 16) + digits(z.grandTotal, 16) + std::string(37, ' ') + "\n";
    });
}

// One record of 126 characters for each ICMS rate, the fixed totalisers,
// cancellations, discounts and the ISS together.
Result Printer::type60Analytic()
{
    return onLastReductionDay([this](const ZRecord& z, int64_t) { printType60Analytic(z); });
}

void Printer::printType60Analytic(const ZRecord& z)
{
    const DayTotals& t = z.totals;
    std::vector<std::pair<std::string, Cents>> rows;
    Cents iss = 0;
    const std::vector<TaxRate> rates = ratesInForce(z);
    for (size_t i = 0; i < rates.size(); ++i) {
        const Cents value = t.taxTotal(digits(static_cast<int64_t>(i) + 1, 2));
        if (rates[i].iss)
            iss += value;
        else
            rows.emplace_back(digits(rates[i].hundredths, 4), value);
    }
    rows.insert(rows.end(), {{"F", t.taxTotal(kSubstitution)}, {"I", t.taxTotal(kExempt)}, {"N", t.taxTotal(kNotLevied)},
                             {"CANC", t.cancellations()}, {"DESC", t.discounts()}, {"ISS", iss}});
    for (const auto& [code, value] : rows)
        serial_ += type60Head('A', z) + padRight(code, 4) + digits(value, 12) + std::string(79, ' ') + "\n";
}

} // namespace ondrixal
