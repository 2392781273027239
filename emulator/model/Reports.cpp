// The fiscal day's readings and reductions, and the fiscal memory.
#include "Printer.h"

#include "Text.h"

#include <ctime>

namespace ondrixal {

namespace {

Cents netSales(const DayTotals& t) { return t.gross - t.cancellations - t.discounts + t.increases; }

} // namespace

void Printer::printDayTotals(const DayTotals& totals, Cents grandTotal)
{
    sheet_.line("TOTALIZADORES");
    sheet_.amount("  GRANDE TOTAL", grandTotal);
    sheet_.amount("  VENDA BRUTA", totals.gross);
    sheet_.amount("  CANCELAMENTOS", totals.cancellations);
    sheet_.amount("  DESCONTOS", totals.discounts);
    sheet_.amount("  ACRÉSCIMOS", totals.increases);
    sheet_.amount("  VENDA LÍQUIDA", netSales(totals));
    sheet_.line(spread("  CUPONS CANCELADOS", digits(totals.cancelledCoupons, 4), kPaperColumns));
    sheet_.line("TOTAIS POR ALÍQUOTA");
    for (size_t i = 0; i < state_.taxRates.size(); ++i) {
        const std::string key = digits(static_cast<int64_t>(i) + 1, 2);
        sheet_.amount("  " + key + " " + taxLabel(key), totals.taxTotal(key));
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
        sheet_.line("  COO: " + digits(state_.coo, 6) + "  CRZ: " + digits(state_.crz, 4) + "  CRO: " + digits(state_.cro, 4));
        if (state_.movementDate != 0)
            sheet_.line("  MOVIMENTO DE " + dateText(state_.movementDate));
        printDayTotals(state_.day, state_.grandTotal);
        printMoneyMovements(state_.day, receiptsWithMovement());
    });
    return Result::ok();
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

Result Printer::reductionZ()
{
    if (state_.coupon)
        return Result::refused(st1::kCouponOpen, 0, "a fiscal coupon is open");
    if (fiscalMemoryFull())
        return Result::refused(0, st2::kFiscalMemoryFull, "the fiscal memory is full");
    const LocalTime moment = now();
    if (state_.reducedOnDate == moment.date && state_.movementDate == 0)
        return Result::refused(0, 0, "a Z reduction was already made today");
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
    sheet_.line("MOVIMENTO DO DIA: " + dateText(record.movementDate));
    sheet_.line("  COO: " + digits(record.coo, 6) + "  CRZ: " + digits(record.crz, 4) + "  CRO: " + digits(record.cro, 4));
    printDayTotals(record.totals, record.grandTotal);
    printMoneyMovements(record.totals, record.nonFiscal);
    endDocument();
    memory_.append(record);
    state_.reducedOnDate = record.movementDate;
    state_.movementDate = 0;
    state_.lastCoupon.reset();
    zeroDay();
    return Result::ok();
}

Result Printer::setClock(int32_t date, int32_t time)
{
    std::tm parts{};
    parts.tm_year = date / 10000 - 1900;
    parts.tm_mon = date / 100 % 100 - 1;
    parts.tm_mday = date % 100;
    parts.tm_hour = time / 10000;
    parts.tm_min = time / 100 % 100;
    parts.tm_sec = time % 100;
    parts.tm_isdst = -1;
    const std::time_t wanted = std::mktime(&parts);
    if (wanted == static_cast<std::time_t>(-1))
        return Result::refused(0, st2::kParameterType, "not a date and time");
    state_.clockAdjustSeconds = static_cast<int64_t>(wanted) - clock_.now();
    return Result::ok();
}

Result Printer::openDay(Cents amount, std::string_view form)
{
    if (Result allowed = fiscalDocumentAllowed(); !allowed.executed())
        return allowed;
    if (state_.movementDate != 0)
        return Result::refused(0, 0, "the fiscal day is already open");
    openDayIfNeeded();
    readingX(false);
    return amount > 0 ? bookSupply(amount, form) : Result::ok();
}

void Printer::printRecords(const std::vector<ZRecord>& records, bool bySerial, const std::string& range)
{
    printReport("LEITURA DA MEMÓRIA FISCAL", bySerial, false, [&] {
        sheet_.line(range);
        sheet_.line(spread("CRZ  COO    MOVIMENTO", "VENDA LÍQUIDA", kPaperColumns));
        Cents sum = 0;
        for (const ZRecord& z : records) {
            sheet_.amount(digits(z.crz, 4) + " " + digits(z.coo, 6) + " " + dateText(z.movementDate), netSales(z.totals));
            sum += netSales(z.totals);
        }
        sheet_.rule();
        sheet_.line(spread("REDUÇÕES NO PERÍODO", digits(static_cast<int64_t>(records.size()), 4), kPaperColumns));
        sheet_.amount("TOTAL DO PERÍODO", sum);
        sheet_.amount("GRANDE TOTAL", records.empty() ? state_.grandTotal : records.back().grandTotal);
    });
}

Result Printer::readFiscalMemory(const std::function<std::vector<ZRecord>()>& recordsInRange, bool bySerial, const std::string& range)
{
    if (Result open = nothingOpen(); !open.executed())
        return open;
    printRecords(recordsInRange(), bySerial, range);
    return Result::ok();
}

Result Printer::fiscalMemoryByDate(int32_t from, int32_t to, bool bySerial)
{
    if (from > to)
        return Result::refused(0, st2::kParameterType, "the first date is after the last");
    return readFiscalMemory([=] { return memory_.byMovementDate(from, to); }, bySerial,
                            "PERÍODO: " + dateText(from) + " a " + dateText(to));
}

Result Printer::fiscalMemoryByReduction(int64_t from, int64_t to, bool bySerial)
{
    if (from > to)
        return Result::refused(0, st2::kParameterType, "the first reduction is after the last");
    return readFiscalMemory([=] { return memory_.byReduction(from, to); }, bySerial,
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

// ---- the day's fiscal reports, by the serial line ------------------------------

// A report of the last reduction's day: its record and the first COO of
// the day, the one after the reduction before it.
Result Printer::onLastReductionDay(const std::function<void(const ZRecord&, int64_t firstCoo)>& report)
{
    const std::optional<ZRecord> last = memory_.last();
    if (!last)
        return Result::refused(0, 0, "no Z reduction has been made: the day has no fiscal record yet");
    const std::vector<ZRecord> before = memory_.byReduction(last->crz - 1, last->crz - 1);
    report(*last, before.empty() ? 1 : before.back().coo + 1);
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
    sheet_.amount("GRANDE TOTAL INICIAL", z.grandTotal - t.gross);
    sheet_.amount("GRANDE TOTAL FINAL", z.grandTotal);
    sheet_.amount("VENDA BRUTA", t.gross);
    sheet_.amount("CANCELAMENTOS", t.cancellations);
    sheet_.amount("DESCONTOS", t.discounts);
    sheet_.amount("ACRÉSCIMOS", t.increases);
    sheet_.amount("VENDA LÍQUIDA", netSales(t));
    sheet_.line(spread("ALÍQUOTA       BASE DE CÁLCULO", "IMPOSTO", kPaperColumns));
    for (size_t i = 0; i < state_.taxRates.size(); ++i) {
        const std::string key = digits(static_cast<int64_t>(i) + 1, 2);
        taxLine(taxLabel(key), t.taxTotal(key), scaleDown(t.taxTotal(key) * state_.taxRates[i].hundredths, 10000, false));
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
                   digits(z.totals.gross, 16) + digits(z.grandTotal, 16) + std::string(37, ' ') + "\n";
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
    for (size_t i = 0; i < state_.taxRates.size(); ++i) {
        const Cents value = t.taxTotal(digits(static_cast<int64_t>(i) + 1, 2));
        if (state_.taxRates[i].iss)
            iss += value;
        else
            rows.emplace_back(digits(state_.taxRates[i].hundredths, 4), value);
    }
    rows.insert(rows.end(), {{"F", t.taxTotal(kSubstitution)}, {"I", t.taxTotal(kExempt)}, {"N", t.taxTotal(kNotLevied)},
                             {"CANC", t.cancellations}, {"DESC", t.discounts}, {"ISS", iss}});
    for (const auto& [code, value] : rows)
        serial_ += type60Head('A', z) + padRight(code, 4) + digits(value, 12) + std::string(79, ' ') + "\n";
}

} // namespace ondrixal
