#include "Validation.h"

#include <cstdint>
#include <cstdlib>

namespace ondrixal {

namespace {

// The counters are held to where the model stops or wraps them (State.h):
// a number past that is one no printer reaches.
constexpr int64_t kMostTable = 9999; // a table's number: four digits
constexpr Cents kMostGrandTotal = 999999999999999999; // eighteen digits
constexpr Mills kMostQuantity = 99999999; // 99.999,999
constexpr int64_t kMostCount = 999999999;
constexpr int64_t kMostClockAdjust = 36500LL * 86400; // a hundred years
constexpr int64_t kLastMoment = 253402300799; // 31/12/9999 23:59:59

// Dates are numbers of the form yyyymmdd: 20240315 splits into 2024, 3 and 15. Each part is held
// to its own range; 0 and negative numbers fail on the year.
bool validDate(int32_t d)
{
    const int32_t year = d / 10000, month = d / 100 % 100, day = d % 100;
    return year >= 1000 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

bool validTime(int32_t t)
{
    return t >= 0 && t / 10000 < 24 && t / 100 % 100 < 60 && t % 100 < 60;
}

// Walks the state and keeps the first limit broken.
class Check {
public:
    explicit Check(const PrinterState& s, Rows rows = Rows::Checked) : s_(s), rows_(rows) { }

    void require(bool holds, const char* what)
    {
        if (!holds && !problem_)
            problem_ = std::string("estado inconsistente: ") + what;
    }
    void within(int64_t value, int64_t least, int64_t most, const char* what)
    {
        require(value >= least && value <= most, what);
    }
    void amount(Cents value, const char* what) { within(value, -kMaxAnswerAmount, kMaxAnswerAmount, what); }
    void date(int32_t value, bool optional, const char* what)
    {
        require((optional && value == 0) || validDate(value), what);
    }
    void form(int index, const char* what) { within(index, 0, static_cast<int64_t>(s_.paymentForms.size()) - 1, what); }

    void taxKey(const std::string& key)
    {
        const bool fixed = key == kSubstitution || key == kExempt || key == kNotLevied;
        const int index = fixed || key.size() != 2 ? 0 : std::atoi(key.c_str());
        require(fixed || (index >= 1 && index <= static_cast<int>(s_.taxRates.size())), "a alíquota de um item");
    }
    // A payment form counts its payments without a limit of its own; a
    // department its items and a receipt totaliser its receipts, up to a day's count.
    void named(const Named& n, int64_t mostCount = kMostCount)
    {
        amount(n.total, "o total de um registrador");
        within(n.count, 0, mostCount, "a contagem de um registrador");
    }
    void item(const Item& i)
    {
        within(i.number, 1, static_cast<int64_t>(kMaxCouponItems), "o número de um item");
        within(i.quantity, 0, kMostQuantity, "a quantidade de um item");
        within(i.unitPrice, 0, kMaxItemValue * 10, "o valor unitário de um item");
        within(i.priceDecimals, 2, 3, "as casas decimais de um item");
        within(i.gross, 0, kMaxAnswerAmount, "o valor de um item");
        within(i.discount, 0, kMaxAnswerAmount, "o desconto de um item");
        within(i.increase, 0, kMaxAnswerAmount, "o acréscimo de um item");
        within(i.department, 0, kDepartments, "o departamento de um item");
        taxKey(i.taxKey);
    }
    void sale(const ItemSale& i)
    {
        within(i.quantity, 0, kMostQuantity, "a quantidade de um item de mesa");
        within(i.unitPrice, 0, kMaxItemValue * 10, "o valor unitário de um item de mesa");
        within(i.priceDecimals, 2, 3, "as casas decimais de um item de mesa");
        within(i.discount, 0, kMaxAnswerAmount, "o desconto de um item de mesa");
        within(i.increase, 0, kMaxAnswerAmount, "o acréscimo de um item de mesa");
        taxKey(i.rate);
    }
    void payments(const std::vector<Payment>& list)
    {
        for (const Payment& p : list) {
            form(p.form, "a forma de um pagamento");
            amount(p.amount, "o valor de um pagamento"); // a payment moved away is a negative one
        }
    }
    void menuItem(const MenuItem& item)
    {
        within(item.unitPrice, 0, kMaxItemValue * 10, "o valor de um item do cardápio");
        within(item.priceDecimals, 2, 3, "as casas decimais de um item do cardápio");
        taxKey(item.taxKey);
    }
    template <class T, class Each>
    void rows(const RowList<T>& list, Each each)
    {
        if (rows_ == Rows::Checked)
            for (const T& row : list)
                (this->*each)(row);
    }
    void coupon(const Coupon& c)
    {
        within(c.coo, 0, kMaxDocumentCounter, "o COO de um cupom");
        rows(c.items, &Check::item);
        amount(c.adjustment, "o acréscimo ou desconto de um cupom");
        payments(c.payments);
        payments(c.linked);
        within(c.changeForm, -1, static_cast<int64_t>(s_.paymentForms.size()) - 1, "a forma do troco");
        within(c.table, 0, kMostTable, "a mesa de um cupom");
        amount(c.tableAdjustment, "o acréscimo ou desconto de uma mesa");
        within(c.tableRate, 0, 9999, "o percentual da conferência de uma mesa");
    }
    void day(const DayTotals& d)
    {
        for (const Cents total :
             {d.icms.gross, d.icms.cancellations, d.icms.discounts, d.icms.increases, d.iss.gross, d.iss.cancellations,
              d.iss.discounts, d.iss.increases, d.supplies, d.withdrawals, d.receipts})
            amount(total, "um total do dia");
        for (const auto& [key, total] : d.byTaxKey) {
            taxKey(key);
            amount(total, "o total de uma alíquota");
        }
        within(d.cancelledCoupons, 0, kMaxDayCount, "os cupons cancelados");
    }
    void reduction(const ZRecord& z)
    {
        within(z.crz, 1, kMaxReductions, "o CRZ de uma redução");
        within(z.coo, 0, kMaxDocumentCounter, "o COO de uma redução");
        within(z.cro, 0, kMaxRestarts, "o CRO de uma redução");
        for (const int64_t counter : {z.ccf, z.gnf, z.grg})
            within(counter, 0, kMaxDocumentCounter, "um contador de documentos de uma redução");
        within(z.cdc, 0, kMaxVoucherCounter, "o CDC de uma redução");
        date(z.movementDate, true, "a data de movimento de uma redução");
        date(z.date, false, "a data de uma redução");
        require(validTime(z.time), "a hora de uma redução");
        within(z.grandTotal, 0, kMostGrandTotal, "o grande total de uma redução");
        day(z.totals);
        for (const Named& n : z.nonFiscal)
            named(n, kMaxDayCount);
    }
    void cheque(const Cheque& c)
    {
        for (const int column :
             {c.layout.amountColumn, c.layout.wordsColumn, c.layout.payeeColumn, c.layout.cityColumn})
            within(column, 1, kPaperColumns, "uma coluna do cheque");
        within(c.amount, 0, kMaxAnswerAmount, "o valor do cheque");
        date(c.date, true, "a data do cheque");
        within(c.startedAt, 0, kLastMoment, "o início do cheque");
    }

    std::optional<std::string> problem() const { return problem_; }

private:
    const PrinterState& s_;
    Rows rows_;
    std::optional<std::string> problem_;
};

void counters(Check& c, const PrinterState& s)
{
    for (const int64_t counter : {s.coo, s.ccf, s.gnf, s.grg, s.authenticatedCoo})
        c.within(counter, 0, kMaxDocumentCounter, "um contador de documentos");
    c.within(s.cdc, 0, kMaxVoucherCounter, "o CDC");
    c.within(s.crz, 0, kMaxReductions, "o CRZ");
    c.within(s.cro, 0, kMaxRestarts, "o CRO");
    c.within(s.grandTotal, 0, kMostGrandTotal, "o grande total");
    c.within(s.clockAdjustSeconds, -kMostClockAdjust, kMostClockAdjust, "o ajuste do relógio");
    c.within(s.authentications, 0, kMaxAuthentications, "as autenticações");
    c.within(s.drawerOpenedAt, 0, kLastMoment, "a abertura da gaveta");
}

void programming(Check& c, const PrinterState& s)
{
    c.within(static_cast<int64_t>(s.taxRates.size()), 0, kMaxTaxRates, "as alíquotas");
    for (const TaxRate& rate : s.taxRates)
        c.within(rate.hundredths, 1, 9999, "uma alíquota");
    for (const Named& n : s.departments)
        c.named(n, kMaxDayCount);
    for (const Named& n : s.nonFiscal)
        c.named(n, kMaxDayCount);
    c.require(!s.paymentForms.empty(), "nenhuma forma de pagamento");
    c.within(static_cast<int64_t>(s.paymentForms.size()), 1, kMaxPaymentForms, "as formas de pagamento");
    for (const Named& n : s.paymentForms)
        c.named(n);
    c.within(s.settings.lineSpacing, 0, 255, "o espaçamento entre linhas");
    c.within(s.settings.linesBetweenCoupons, 0, 99, "as linhas entre cupons");
    c.within(s.settings.needleForce, 0, 2, "a força das agulhas");
    c.require(s.rateChanges.size() == s.taxRates.size(), "os registros da programação das alíquotas");
}

void documents(Check& c, const PrinterState& s)
{
    c.date(s.movementDate, true, "a data de movimento");
    c.date(s.reducedOnDate, true, "a data da última redução");
    c.day(s.day);
    for (const auto* coupon : {&s.coupon, &s.lastCoupon})
        if (*coupon)
            c.coupon(**coupon);
    if (s.document) {
        c.within(s.document->coo, 0, kMaxDocumentCounter, "o COO do documento aberto");
        c.within(s.document->couponCoo, 0, kMaxDocumentCounter, "o cupom do comprovante");
    }
    if (s.lastReceipt) {
        c.within(s.lastReceipt->coo, 0, kMaxDocumentCounter, "o COO do último recebimento");
        c.payments({s.lastReceipt->payment});
        c.payments(s.lastReceipt->linked);
    }
    if (s.cheque)
        c.cheque(*s.cheque);
    c.within(static_cast<int64_t>(s.tables.size()), 0, kMaxTables, "as mesas");
    for (const Table& table : s.tables) {
        c.within(table.number, 1, kMostTable, "o número de uma mesa");
        c.amount(table.adjustment, "o acréscimo ou desconto de uma mesa");
        c.within(table.adjustmentRate, 0, 9999, "o percentual da conferência de uma mesa");
        c.rows(table.items, &Check::sale);
    }
    c.rows(s.menu, &Check::menuItem);
}

} // namespace

std::optional<std::string> validateState(const PrinterState& state, Rows rows)
{
    Check check(state, rows);
    counters(check, state);
    programming(check, state);
    documents(check, state);
    return check.problem();
}

namespace {

template <class Row>
std::optional<std::string> rowProblem(const Row& row, const PrinterState& state, void (Check::*check)(const Row&))
{
    Check checking(state);
    (checking.*check)(row);
    return checking.problem();
}

} // namespace

std::optional<std::string> validateRow(const Item& item, const PrinterState& state)
{
    return rowProblem(item, state, &Check::item);
}
std::optional<std::string> validateRow(const ItemSale& item, const PrinterState& state)
{
    return rowProblem(item, state, &Check::sale);
}
std::optional<std::string> validateRow(const MenuItem& item, const PrinterState& state)
{
    return rowProblem(item, state, &Check::menuItem);
}

// Checks the record alone and not its neighbours: neither the sequence of the records nor their
// agreement with the state's counters is looked at. The state serves only to look up tax keys and
// is not itself validated, so call validateState first.
std::optional<std::string> validateReduction(const ZRecord& record, const PrinterState& state)
{
    Check check(state);
    check.reduction(record);
    return check.problem();
}

} // namespace ondrixal
