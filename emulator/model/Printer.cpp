// The printer's common rules (the fiscal day, documents) and the coupon.
#include "Printer.h"

#include "Text.h"

#include <algorithm>
#include <map>

namespace ondrixal {

namespace {

// The net value of the coupon's live items by rate, in the totalisers' order
// (01 to 16, then FF, II, NN).
std::map<std::string, Cents> amountsByRate(const Coupon& coupon)
{
    // Cancelled items are skipped, so a rate whose items are all cancelled gets no entry rather
    // than a zero one.
    std::map<std::string, Cents> amounts;
    for (const Item& item : coupon.items)
        if (!item.cancelled)
            amounts[item.taxKey] += item.net();
    return amounts;
}

// The coupon's increase or discount on its subtotal, shared out over its
// rates in proportion to their amounts, so that every rate's total is what
// was paid for it.
std::map<std::string, Cents> adjustmentByRate(const Coupon& coupon)
{
    std::map<std::string, Cents> amounts = amountsByRate(coupon);
    // With no live items there are no weights, and shareOut needs a non-zero sum to divide by.
    if (coupon.adjustment == 0 || amounts.empty())
        return {};
    std::vector<Cents> weights;
    for (const auto& [key, amount] : amounts)
        weights.push_back(amount);
    // A discount of 100 cents over 3000 at rate 01 and 1000 at FF gives -75 and -25. The parts
    // come back in the order of the weights, which is the map's key order, so the loop below can
    // match them by position.
    const std::vector<Cents> parts = shareOut(coupon.adjustment, weights);
    size_t at = 0;
    for (auto& [key, amount] : amounts)
        amount = parts[at++];
    return amounts;
}

} // namespace

// Cancelled items stay in the list, so they must be skipped here. This is the subtotal before the
// increase or discount on the whole coupon.
Cents Coupon::itemsTotal() const
{
    Cents sum = 0;
    for (const Item& item : items)
        sum += item.cancelled ? 0 : item.net();
    return sum;
}

// The list may hold negative entries: movePayment adds a pair that cancels out, so moving money
// between forms leaves this sum alone.
Cents Coupon::paid() const
{
    Cents sum = 0;
    for (const Payment& p : payments)
        sum += p.amount;
    return sum;
}

Cents totalOf(const std::vector<Payment>& payments, int form)
{
    Cents sum = 0;
    for (const Payment& p : payments)
        sum += p.form == form ? p.amount : 0;
    return sum;
}

Cents Coupon::paidWith(int form) const
{
    return totalOf(payments, form);
}
Cents Coupon::linkedWith(int form) const
{
    return totalOf(linked, form);
}

int Coupon::liveItems() const
{
    return static_cast<int>(std::count_if(items.begin(), items.end(), [](const Item& i) { return !i.cancelled; }));
}

namespace {

bool sameOwner(const OwnerRecord& r, const Identity& id)
{
    return r.owner == id.owner && r.cnpj == id.cnpj && r.ie == id.ie;
}

// Whether the totaliser is an ISS rate: the fixed ones (FF, II, NN) are ICMS.
bool isIss(const PrinterState& state, const std::string& taxKey)
{
    return isAllDigits(taxKey) && state.taxRates[static_cast<size_t>(std::stoi(taxKey) - 1)].iss;
}

SalesTotals& salesOf(PrinterState& state, const std::string& taxKey)
{
    return isIss(state, taxKey) ? state.day.iss : state.day.icms;
}

// Adds an item's net value to its rate's and department's totals (sign 1),
// or takes it out again (sign -1).
void bookItem(PrinterState& state, const Item& item, int sign)
{
    state.day.byTaxKey[item.taxKey] += sign * item.net();
    if (item.department > 0) {
        Named& department = state.departments[static_cast<size_t>(item.department - 1)];
        department.total += sign * item.net();
        department.count += sign;
    }
}

// Adds the coupon's increase or discount to its rates' totals (sign 1), or
// takes it out again (sign -1).
void bookAdjustment(PrinterState& state, const Coupon& coupon, int sign)
{
    for (const auto& [key, part] : adjustmentByRate(coupon))
        state.day.byTaxKey[key] += sign * part;
}

void reverseCoupon(PrinterState& state, Coupon& coupon)
{
    for (const Item& item : coupon.items)
        if (!item.cancelled)
            bookItem(state, item, -1);
    bookAdjustment(state, coupon, -1);
    for (const Payment& p : coupon.payments)
        state.paymentForms[static_cast<size_t>(p.form)].total -= p.amount;
    if (coupon.changeForm >= 0)
        state.paymentForms[static_cast<size_t>(coupon.changeForm)].total += coupon.change();
    // All that it added to the net sales, each rate's to its tax.
    std::map<std::string, Cents> added = amountsByRate(coupon);
    for (const auto& [key, part] : adjustmentByRate(coupon))
        added[key] += part;
    for (const auto& [key, amount] : added)
        salesOf(state, key).cancellations += amount;
    state.day.cancelledCoupons += 1;
    coupon.cancelled = true;
}

void cancelItemLines(PrinterState& state, Sheet& sheet, Item& item)
{
    item.cancelled = true;
    if (state.coupon->tableRate == 0)
        state.coupon->tableAdjustment = 0; // a table check's amount was for all its items
    salesOf(state, item.taxKey).cancellations += item.net();
    bookItem(state, item, -1);
    sheet.amount("CANCELAMENTO DO ITEM " + digits(item.number, 3), -item.net());
}

// The owner a document bears: the one the fiscal memory recorded last, so
// that a change in the middle of a day waits for the next day's opening
// (the ini's until one is recorded).
Identity documentOwner(const PrinterState& state, const Machine& machine)
{
    Identity id = machine.identity;
    if (!state.ownerChanges.empty()) {
        const OwnerRecord& recorded = state.ownerChanges.back();
        id.owner = recorded.owner;
        id.cnpj = recorded.cnpj;
        id.ie = recorded.ie;
    }
    return id;
}

// The first call that finds the ini's owner changed while the printer may
// not record it (a day open, or today's Z made) says that the change waits
// for the next day.
void noteAwaitedOwner(PrinterState& state, const Machine& machine, int32_t today, Result& result)
{
    const Identity& id = machine.identity;
    const auto& changes = state.ownerChanges;
    const bool awaited = state.awaitedOwner == id.owner && state.awaitedCnpj == id.cnpj && state.awaitedIe == id.ie;
    const bool recordableNow = state.movementDate == 0 && state.reducedOnDate != today;
    if (recordableNow || changes.empty() || sameOwner(changes.back(), id) || awaited)
        return;
    state.awaitedOwner = id.owner;
    state.awaitedCnpj = id.cnpj;
    state.awaitedIe = id.ie;
    const std::string note = "o novo proprietário (" + id.owner + ", CNPJ " + id.cnpj +
        ") será gravado na memória fiscal na abertura do próximo dia; até lá os documentos saem com o proprietário gravado";
    result.reason += (result.reason.empty() ? "" : "; ") + note;
}

} // namespace

Printer::Printer(PrinterState& state, FiscalMemory& memory, const Clock& clock, const Machine& machine)
    : state_(state), memory_(memory), clock_(clock), machine_(machine)
{
}

LocalTime Printer::now() const
{
    return localTimeOf(clock_.now() + state_.clockAdjustSeconds);
}

// ---- the fiscal day -------------------------------------------------------

Result Printer::nothingOpen() const
{
    if (state_.coupon)
        return Result::refused(st1::kCouponOpen, 0, "há um cupom fiscal aberto");
    if (state_.document)
        return Result::refused(0, 0,
                               state_.document->kind == DocumentKind::Report ? "há um relatório gerencial aberto"
                                                                             : "há um comprovante vinculado aberto");
    return Result::ok();
}

bool Printer::reductionDue() const
{
    return state_.movementDate != 0 && state_.movementDate < today();
}

Result Printer::noMovement() const
{
    if (Result open = nothingOpen(); !open.executed())
        return open;
    if (state_.movementDate != 0)
        return Result::refused(0, 0, "o dia fiscal tem movimento: permitido só depois da redução Z");
    return Result::ok();
}

Result Printer::fiscalDocumentAllowed() const
{
    const Identity& id = machine_.identity;
    if (id.cnpj.empty() || id.ie.empty())
        return Result::refused(0, st2::kOwnerNotProgrammed, "o CNPJ ou a IE do proprietário não está programado");
    if (fiscalMemoryFull())
        return Result::refused(0, st2::kFiscalMemoryFull, "a memória fiscal está cheia");
    const int32_t date = today();
    const std::optional<ZRecord> last = memory_.last();
    const int32_t lastDate = last ? last->date : 0;
    if (date < std::max({state_.movementDate, state_.reducedOnDate, lastDate}))
        return Result::refused(st1::kClockError, 0, "o relógio marca uma data anterior à última data fiscal");
    if (state_.reducedOnDate == date)
        return Result::refused(0, 0, "a redução Z de hoje já foi feita: nenhum documento fiscal até amanhã");
    if (Result pending = reductionPending(); !pending.executed())
        return pending;
    return nothingOpen();
}

// A day still open past its date is frozen until its Z: no document and no
// change of its books, only the Z and the readings (and the cancelling of
// a coupon left open, which the Z needs first).
Result Printer::reductionPending() const
{
    if (reductionDue())
        return Result::refused(
            0, 0, "redução Z pendente: o dia fiscal de " + dateText(state_.movementDate) + " ainda está aberto");
    return Result::ok();
}

// Called once the document is sure to be printed or about to be booked. The first call of a day
// sets its date; later ones return at once, so the owner is compared once per day.
void Printer::openDayIfNeeded()
{
    if (state_.movementDate != 0)
        return;
    state_.movementDate = today();
    recordOwnerIfChanged();
}

// The owner is that of the ini; a day opened under another owner than the
// last one recorded writes the change into the fiscal memory.
void Printer::recordOwnerIfChanged()
{
    const Identity& id = machine_.identity;
    state_.awaitedOwner.clear();
    state_.awaitedCnpj.clear();
    state_.awaitedIe.clear();
    if (!state_.ownerChanges.empty() && sameOwner(state_.ownerChanges.back(), id))
        return;
    const LocalTime moment = now();
    state_.ownerChanges.push_back(OwnerRecord{state_.crz, moment.date, moment.time, id.owner, id.cnpj, id.ie});
}

Result Printer::perform(const std::function<Result(Printer&)>& command)
{
    catchUp();
    Result result = command(*this);
    if (result.executed())
        noteAwaitedOwner(state_, machine_, today(), result);
    return result;
}

// ---- documents ------------------------------------------------------------

void Printer::beginDocument(const char* title, const std::string& counters)
{
    state_.coo = nextOf(state_.coo, kMaxDocumentCounter);
    const Identity id = documentOwner(state_, machine_);
    sheet_.centre(id.owner);
    if (!id.address.empty())
        sheet_.centre(id.address);
    sheet_.line("CNPJ: " + id.cnpj);
    sheet_.line("IE: " + id.ie);
    sheet_.rule();
    const LocalTime moment = now();
    state_.lastDocumentAt = orderOf(moment);
    sheet_.line(documentHeading(moment.date, moment.time, state_.coo));
    if (!counters.empty())
        sheet_.line(padLeft(counters, kPaperColumns));
    sheet_.centre(title);
    sheet_.rule();
}

void Printer::beginNonFiscal(const char* title, const std::string& counter)
{
    state_.gnf = nextOf(state_.gnf, kMaxDocumentCounter);
    beginDocument(title, "GNF: " + digits(state_.gnf, 6) + (counter.empty() ? "" : "  " + counter));
}

void Printer::printText(std::string_view text)
{
    for (const std::string& line : paperLines(text))
        sheet_.line(line);
}

// Prints the footer and the gap before the next document. It clears no state: the caller still has
// to reset the open coupon or document.
void Printer::endDocument()
{
    sheet_.rule();
    sheet_.line(spread("ONDRIXAL EMULADO", "FAB: " + machine_.identity.serialNumber, kPaperColumns));
    sheet_.blank(state_.settings.linesBetweenCoupons);
}

// ---- the coupon ------------------------------------------------------------

void Printer::startCoupon(const char* title, CouponKind kind, std::string_view buyerId)
{
    openDayIfNeeded();
    state_.ccf = nextOf(state_.ccf, kMaxDocumentCounter);
    // A longer description or a unit given for another document is not this one's.
    state_.nextDescription.clear();
    state_.nextUnit.clear();
    beginDocument(title, "CCF: " + digits(state_.ccf, 6));
    Coupon coupon;
    coupon.coo = state_.coo;
    coupon.kind = kind;
    coupon.buyerId = std::string(buyerId);
    if (!coupon.buyerId.empty()) {
        sheet_.line("CPF/CNPJ consumidor: " + coupon.buyerId);
        sheet_.rule();
    }
    state_.coupon = coupon;
}

void Printer::printItemsHeader()
{
    sheet_.line("ITEM CÓDIGO DESCRIÇÃO");
    sheet_.line(spread("QTD. UN. VL.UNIT ST", "VL.ITEM", kPaperColumns));
}

Result Printer::openCoupon(std::string_view buyerId)
{
    if (Result allowed = fiscalDocumentAllowed(); !allowed.executed())
        return allowed;
    startCoupon("CUPOM FISCAL", CouponKind::Sale, buyerId);
    printItemsHeader();
    return Result::ok();
}

// Turns the caller's way of naming a rate into the key of the day's totals. The three special
// codes pass unchanged, two digits are a position in the table, and four digits are a percentage
// in hundredths to look up. `taxKey` is written on success only.
Result Printer::resolveRate(const std::string& rate, std::string& taxKey) const
{
    if (rate == kSubstitution || rate == kExempt || rate == kNotLevied) {
        taxKey = rate;
        return Result::ok();
    }
    if (rate.size() == 2 && isAllDigits(rate)) {
        const int index = std::stoi(rate);
        if (index < 1 || index > static_cast<int>(state_.taxRates.size()))
            return Result::refused(0, st2::kRateNotProgrammed, "a alíquota " + rate + " não está programada");
        taxKey = rate;
        return Result::ok();
    }
    if (rate.size() == 4 && isAllDigits(rate)) {
        const int64_t value = std::stoll(rate);
        // The first rate of that value wins, whether ISS or not. "1800" found in the second place
        // becomes key "02", so both ways of asking for it feed the same total.
        for (size_t i = 0; i < state_.taxRates.size(); ++i)
            if (state_.taxRates[i].hundredths == value) {
                taxKey = digits(static_cast<int64_t>(i) + 1, 2);
                return Result::ok();
            }
    }
    return Result::failed(code::kRateNotProgrammed, "nenhuma alíquota programada corresponde a '" + rate + "'");
}

std::string labelOf(const TaxRate& rate)
{
    return (rate.iss ? "S" : "T") + formatPercent(rate.hundredths) + "%";
}

std::string Printer::taxLabel(const std::string& taxKey) const
{
    if (!isAllDigits(taxKey))
        return taxKey;
    // The key comes from resolveRate, which checked the position against the table; keys count
    // from 1, indexes from 0.
    return labelOf(state_.taxRates[static_cast<size_t>(std::stoi(taxKey) - 1)]);
}

void Printer::printItem(const Item& item)
{
    sheet_.line(digits(item.number, 3) + " " + item.code + " " + item.description);
    const bool whole = item.quantity % 1000 == 0;
    const std::string quantity = whole ? std::to_string(item.quantity / 1000) : formatMills(item.quantity);
    const std::string price = formatUnitPrice(item.unitPrice, item.priceDecimals);
    const std::string unit = item.unit.empty() ? "UN" : item.unit;
    sheet_.line(spread("    " + quantity + " " + unit + " x " + price + " " + taxLabel(item.taxKey),
                       formatMoney(item.gross), kPaperColumns));
    if (item.discount > 0)
        sheet_.amount("    desconto sobre item", -item.discount);
    if (item.increase > 0)
        sheet_.amount("    acréscimo sobre item", item.increase);
}

Result Printer::priceItem(const ItemSale& sale, Item& item) const
{
    const bool truncate = state_.settings.truncate;
    const auto gross = scaledProduct(sale.quantity, sale.unitPrice, 10000, truncate); // mills x mills to cents
    if (!gross || *gross > kMaxItemValue || sale.increase < 0 || sale.increase > kMaxItemValue - *gross)
        return Result::refused(0, st2::kParameterType,
                               "o valor do item com o acréscimo passa do que a impressora totaliza");
    const auto discount = sale.discountKind == AmountKind::Percent
        ? scaledProduct(*gross, sale.discount, 10000, truncate)
        : std::optional<Cents>(sale.discount);
    if (*gross <= 0)
        return Result::refused(0, st2::kParameterType, "o valor do item é zero");
    if (!discount || *discount < 0 || *discount >= *gross)
        return Result::refused(0, 0, "o desconto não é menor que o valor do item");
    item.gross = *gross;
    item.discount = *discount;
    item.increase = sale.increase;
    return Result::ok();
}

// Whether the day's gross sales and the grand total can grow by `added`.
Result Printer::salesFit(Cents added) const
{
    if (!sumWithin(state_.day.gross(), added, kMaxDayTotal) || !sumWithin(state_.grandTotal, added, kMaxGrandTotal))
        return Result::refused(0, st2::kParameterType,
                               "as vendas do dia ou o grande total passariam do que a impressora totaliza");
    return Result::ok();
}

Result Printer::checkSale(const ItemSale& sale, Item& item) const
{
    if (Result rate = resolveRate(sale.rate, item.taxKey); !rate.executed())
        return rate;
    if (sale.department > 0 && state_.departments[static_cast<size_t>(sale.department - 1)].count >= kMaxDayCount)
        return Result::refused(0, 0,
                               "o departamento " + digits(sale.department, 2) + " já tem " +
                                   std::to_string(kMaxDayCount) +
                                   " itens no dia, o máximo que o seu contador comporta");
    if (Result priced = priceItem(sale, item); !priced.executed())
        return priced;
    return salesFit(item.gross + item.increase);
}

Result Printer::sellItem(ItemSale sale)
{
    if (!state_.coupon || state_.coupon->phase != CouponPhase::Selling)
        return Result::refused(0, 0,
                               state_.coupon ? "o fechamento do cupom começou" : "nenhum cupom fiscal está aberto");
    if (Result pending = reductionPending(); !pending.executed())
        return pending;
    if (state_.coupon->items.size() >= kMaxCouponItems)
        return Result::refused(0, 0, "o cupom já tem 999 itens, o máximo que aceita");
    Item item;
    if (Result sellable = checkSale(sale, item); !sellable.executed())
        return sellable;
    Coupon& coupon = *state_.coupon;
    item.number = static_cast<int>(coupon.items.size()) + 1;
    item.code = sale.code;
    item.description = state_.nextDescription.empty() ? sale.description : state_.nextDescription;
    item.unit = state_.nextUnit.empty() ? sale.unit : state_.nextUnit;
    item.quantity = sale.quantity;
    item.unitPrice = sale.unitPrice;
    item.priceDecimals = sale.priceDecimals;
    item.department = sale.department;
    state_.nextDescription.clear();
    state_.nextUnit.clear();

    // Gross sales are items and increases; the grand total grows by them.
    state_.grandTotal += item.gross + item.increase;
    SalesTotals& sales = salesOf(state_, item.taxKey);
    sales.gross += item.gross + item.increase;
    sales.discounts += item.discount;
    sales.increases += item.increase;
    bookItem(state_, item, 1);
    printItem(item);
    coupon.items.push_back(item);
    return Result::ok();
}

// A longer description and a unit belong to the next item of the coupon
// taking items: none is kept for a document not open yet.
Result Printer::couponTakingItems() const
{
    if (!state_.coupon || state_.coupon->phase != CouponPhase::Selling)
        return Result::refused(0, 0, "nenhum cupom está recebendo itens");
    return reductionPending();
}

Result Printer::extendNextDescription(std::string_view description)
{
    if (Result selling = couponTakingItems(); !selling.executed())
        return selling;
    state_.nextDescription = std::string(description);
    return Result::ok();
}

Result Printer::useUnitForNextItem(std::string_view unit)
{
    if (Result selling = couponTakingItems(); !selling.executed())
        return selling;
    state_.nextUnit = std::string(unit);
    return Result::ok();
}

Result Printer::cancelLastItem()
{
    if (Result selling = couponTakingItems(); !selling.executed())
        return selling;
    RowList<Item>& items = state_.coupon->items;
    if (items.empty() || items.back().cancelled)
        return Result::refused(0, st2::kCancelNotAllowed, "o item anterior já está cancelado ou não existe");
    cancelItemLines(state_, sheet_, items.change(items.size() - 1));
    return Result::ok();
}

Result Printer::cancelItem(int number)
{
    if (Result selling = couponTakingItems(); !selling.executed())
        return selling;
    RowList<Item>& items = state_.coupon->items;
    if (number < 1 || number > static_cast<int>(items.size()) || items[static_cast<size_t>(number - 1)].cancelled)
        return Result::refused(0, st2::kCancelNotAllowed,
                               "o item " + std::to_string(number) + " não existe ou já está cancelado");
    cancelItemLines(state_, sheet_, items.change(static_cast<size_t>(number - 1)));
    return Result::ok();
}

bool Printer::couponCancellable() const
{
    if (state_.coupon)
        return true;
    const auto& last = state_.lastCoupon;
    // An equal COO means that nothing has been printed since. A receipt, withdrawal or linked
    // voucher raises it and so ends the chance to cancel, as does the closing of the day.
    return last && !last->cancelled && last->coo == state_.coo && state_.movementDate != 0;
}

Result Printer::cancelCoupon()
{
    if (!couponCancellable())
        return Result::refused(0, st2::kCancelNotAllowed, "nenhum cupom aberto, e o último já não pode ser cancelado");
    if (!state_.coupon)
        if (Result pending = reductionPending(); !pending.executed())
            return pending;
    if (state_.day.cancelledCoupons >= kMaxDayCount)
        return Result::refused(0, st2::kCancelNotAllowed,
                               "o dia já tem " + std::to_string(kMaxDayCount) +
                                   " cupons cancelados, o máximo que o seu contador comporta");
    if (state_.coupon) {
        reverseCoupon(state_, *state_.coupon);
        sheet_.rule();
        sheet_.centre("CUPOM FISCAL CANCELADO");
        sheet_.amount("TOTAL CANCELADO", state_.coupon->total());
        endDocument();
        state_.lastCoupon = std::move(state_.coupon);
        state_.coupon.reset();
        return Result::ok();
    }
    Coupon& last = *state_.lastCoupon;
    reverseCoupon(state_, last);
    beginDocument("CANCELAMENTO DE CUPOM FISCAL");
    sheet_.line("COO do cupom cancelado: " + digits(last.coo, 6));
    sheet_.amount("VALOR CANCELADO", last.total());
    endDocument();
    return Result::ok();
}

Result Printer::startClosing(Adjustment adjustment, AmountKind kind, int64_t value)
{
    if (!state_.coupon || state_.coupon->phase != CouponPhase::Selling)
        return Result::refused(0, 0,
                               state_.coupon ? "o fechamento do cupom já começou" : "nenhum cupom fiscal está aberto");
    if (Result pending = reductionPending(); !pending.executed())
        return pending;
    Coupon& coupon = *state_.coupon;
    if (coupon.liveItems() == 0)
        return Result::refused(0, 0, "o cupom não tem nenhum item");
    const Cents subtotal = coupon.itemsTotal();
    const auto byKind = kind == AmountKind::Percent ? scaledProduct(subtotal, value, 10000, state_.settings.truncate)
                                                    : std::optional<Cents>(value);
    if (!byKind || *byKind < 0)
        return Result::refused(0, st2::kParameterType, "o acréscimo ou desconto passa do que a impressora totaliza");
    const Cents amount = *byKind;
    const bool discount = adjustment == Adjustment::Discount;
    if (discount && amount >= subtotal)
        return Result::refused(0, 0, "o desconto não é menor que o subtotal");
    if (Result fits = salesFit(discount ? 0 : amount); !fits.executed())
        return fits;
    coupon.adjustment = discount ? -amount : amount;
    for (const auto& [key, part] : adjustmentByRate(coupon)) {
        SalesTotals& sales = salesOf(state_, key);
        (discount ? sales.discounts : sales.increases) += discount ? -part : part;
        sales.gross += discount ? 0 : part;
    }
    if (!discount)
        state_.grandTotal += amount;
    bookAdjustment(state_, coupon, 1);
    coupon.phase = CouponPhase::Totalised;
    state_.nextDescription.clear();
    state_.nextUnit.clear();
    sheet_.rule();
    sheet_.amount("SUBTOTAL " + state_.settings.currencySymbol + "$", subtotal);
    if (amount > 0)
        sheet_.amount(adjustment == Adjustment::Discount ? "DESCONTO" : "ACRÉSCIMO", coupon.adjustment);
    sheet_.amount("TOTAL " + state_.settings.currencySymbol + "$", coupon.total());
    return Result::ok();
}

// A payment form is one name whatever its case and accents.
int Printer::findForm(std::string_view form) const
{
    const std::string wanted = foldedName(form);
    const auto sameName = [&wanted](const Named& f) { return foldedName(f.name) == wanted; };
    const auto found = std::find_if(state_.paymentForms.begin(), state_.paymentForms.end(), sameName);
    return found == state_.paymentForms.end() ? -1 : static_cast<int>(found - state_.paymentForms.begin());
}

int Printer::findOrAddForm(std::string_view form)
{
    const int found = findForm(form);
    // When the table is full this returns -1 for a new name, so a caller has just one test to
    // make. New forms go at the end, which keeps the indexes stored in earlier payments valid.
    if (found >= 0 || static_cast<int>(state_.paymentForms.size()) >= kMaxPaymentForms)
        return found;
    state_.paymentForms.push_back(Named{std::string(form), 0, 0});
    return static_cast<int>(state_.paymentForms.size()) - 1;
}

// Whether `form` (-1: one not created yet) can take `amount` with its total
// staying within what the printer answers.
Result Printer::formCanTake(int form, Cents amount) const
{
    const Cents formTotal = form < 0 ? 0 : state_.paymentForms[static_cast<size_t>(form)].total;
    if (!sumWithin(formTotal, amount, kMaxAnswerAmount))
        return Result::refused(0, st2::kParameterType,
                               "o total da forma de pagamento passaria do que a impressora totaliza");
    return Result::ok();
}

// Whether the coupon can take `amount` in `form`: the form can total it,
// and the till holds the cash for the change.
Result Printer::paymentFits(const Coupon& coupon, int form, Cents amount) const
{
    if (Result fits = formCanTake(form, amount); !fits.executed())
        return fits;
    // Negative while the payment does not reach the total, meaning no change is due. For a total
    // of 8990, a 10000 payment gives 1010: by card the till must already hold that, in cash the
    // note itself counts towards it.
    const Cents change = coupon.paid() + amount - coupon.total();
    const Cents cash = state_.paymentForms[kCashForm].total + (form == kCashForm ? amount : 0);
    if (change > cash)
        return Result::refused(0, st2::kParameterType, "o troco é dado em dinheiro e o caixa tem menos que isso");
    return Result::ok();
}

// Books the full amount handed over, change included; settleWhenPaid takes the change out
// afterwards. `form` must be a valid index.
void Printer::takePayment(Coupon& coupon, int form, Cents amount)
{
    coupon.payments.push_back(Payment{form, amount});
    Named& named = state_.paymentForms[static_cast<size_t>(form)];
    named.total += amount;
    named.count += 1;
    sheet_.amount(named.name, amount);
}

// Once the total is covered the coupon is paid, and the change comes out of
// the cash: every other form keeps what it was charged.
void Printer::settleWhenPaid(Coupon& coupon)
{
    // A part payment leaves the coupon Totalised, so further payments can follow.
    if (coupon.paid() < coupon.total())
        return;
    coupon.phase = CouponPhase::Paid;
    coupon.changeForm = kCashForm;
    // With 10000 in cash for 8990, takePayment added 10000 and 1010 come out here, leaving 8990.
    // Run before the payment is booked, it would have no change to find.
    state_.paymentForms[kCashForm].total -= coupon.change();
}

Result Printer::pay(std::string_view formName, Cents amount)
{
    if (!state_.coupon || state_.coupon->phase != CouponPhase::Totalised)
        return Result::refused(0, 0,
                               state_.coupon
                                   ? "os pagamentos são aceitos depois que o fechamento começa e até o total ser pago"
                                   : "nenhum cupom fiscal está aberto");
    if (Result pending = reductionPending(); !pending.executed())
        return pending;
    if (amount <= 0)
        return Result::refused(0, st2::kParameterType, "o valor pago é zero");
    Coupon& coupon = *state_.coupon;
    if (coupon.payments.size() >= kMaxPayments)
        return Result::refused(0, 0, "o cupom não comporta mais pagamentos");
    if (Result fits = paymentFits(coupon, findForm(formName), amount); !fits.executed())
        return fits;
    const int form = findOrAddForm(formName);
    if (form < 0)
        return Result::refused(0, 0, "a tabela de formas de pagamento está cheia");
    takePayment(coupon, form, amount);
    settleWhenPaid(coupon);
    return Result::ok();
}

Result Printer::finishClosing(std::string_view message)
{
    if (!state_.coupon || state_.coupon->phase != CouponPhase::Paid)
        return Result::refused(0, 0, state_.coupon ? "o cupom ainda não foi pago" : "nenhum cupom fiscal está aberto");
    if (Result pending = reductionPending(); !pending.executed())
        return pending;
    const std::vector<std::string> lines = paperLines(message);
    if (lines.size() > 8)
        return Result::refused(st1::kParameterCount, 0, "a mensagem promocional tem mais de 8 linhas");
    Coupon& coupon = *state_.coupon;
    if (coupon.change() > 0)
        sheet_.amount("TROCO " + state_.settings.currencySymbol + "$", coupon.change());
    if (coupon.paidAtEnd)
        sheet_.amount("VALOR PAGO " + state_.settings.currencySymbol + "$", coupon.paid());
    sheet_.rule();
    for (const std::string& line : lines)
        sheet_.line(line);
    endDocument();
    state_.lastCoupon = std::move(state_.coupon);
    state_.coupon.reset();
    return Result::ok();
}

// What really stayed in the form: 10000 in cash for a coupon of 8990 holds 8990, since the change
// went back out.
Cents Printer::heldBy(const Coupon& coupon, int form) const
{
    return coupon.paidWith(form) - (coupon.changeForm == form ? coupon.change() : 0);
}

Result Printer::movePayment(std::string_view fromName, std::string_view toName, Cents amount)
{
    if (state_.coupon && state_.coupon->phase == CouponPhase::Selling)
        return Result::refused(0, 0, "os pagamentos do cupom não começaram");
    const bool open = state_.coupon.has_value();
    if (!open && !couponCancellable())
        return Result::refused(0, 0, "nenhum cupom em pagamento, e o último cupom já não pode ser alterado");
    if (Result pending = reductionPending(); !pending.executed())
        return pending;
    Coupon& coupon = open ? *state_.coupon : *state_.lastCoupon;
    if (coupon.payments.size() + 2 > kMaxPayments)
        return Result::refused(0, 0, "o cupom não comporta mais pagamentos");
    const int from = findForm(fromName);
    if (from < 0 || amount <= 0 || amount > heldBy(coupon, from))
        return Result::refused(0, st2::kParameterType, "o cupom não foi pago com esse valor nessa forma");
    if (Result fits = formCanTake(findForm(toName), amount); !fits.executed())
        return fits;
    const int to = findOrAddForm(toName);
    if (to < 0)
        return Result::refused(0, 0, "a tabela de formas de pagamento está cheia");
    coupon.payments.push_back(Payment{from, -amount});
    coupon.payments.push_back(Payment{to, amount});
    state_.paymentForms[static_cast<size_t>(from)].total -= amount;
    state_.paymentForms[static_cast<size_t>(to)].total += amount;
    if (!open)
        beginNonFiscal("ESTORNO DE FORMA DE PAGAMENTO");
    sheet_.line("ESTORNO " + state_.paymentForms[static_cast<size_t>(from)].name + " -> " +
                state_.paymentForms[static_cast<size_t>(to)].name);
    sheet_.amount("VALOR", amount);
    if (!open) {
        sheet_.line("COO do cupom: " + digits(coupon.coo, 6));
        endDocument();
    }
    return Result::ok();
}

} // namespace ondrixal
