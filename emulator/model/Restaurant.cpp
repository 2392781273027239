// Restaurant tables: items registered to a table, moved and cancelled, the
// table's check, its coupon and the ways to close it, and their reports.
#include "Printer.h"

#include "Text.h"

#include <algorithm>

namespace ondrixal {

namespace {

bool sameItem(const ItemSale& a, const ItemSale& b)
{
    return a.code == b.code && a.description == b.description && a.rate == b.rate && a.unitPrice == b.unitPrice &&
        a.increase == b.increase && a.discount == b.discount;
}

// The position of the last item that is `wanted`.
template <class Wanted>
std::optional<size_t> lastWhere(const RowList<ItemSale>& items, Wanted wanted)
{
    for (size_t i = items.size(); i-- > 0;)
        if (wanted(items[i]))
            return i;
    return std::nullopt;
}

std::string tableName(int number)
{
    return "MESA " + digits(number, 4);
}

Table* findTable(PrinterState& state, int number)
{
    const auto found =
        std::find_if(state.tables.begin(), state.tables.end(), [number](const Table& t) { return t.number == number; });
    return found == state.tables.end() ? nullptr : &*found;
}

Result tableWithItems(const PrinterState& state, int number)
{
    const bool found =
        std::any_of(state.tables.begin(), state.tables.end(), [number](const Table& t) { return t.number == number; });
    return found ? Result::ok() : Result::refused(0, 0, "a mesa " + digits(number, 4) + " não tem itens");
}

Result addToTable(PrinterState& state, int number, const ItemSale& item)
{
    Table* table = findTable(state, number);
    if (!table && static_cast<int>(state.tables.size()) >= kMaxTables)
        return Result::refused(0, 0, "a impressora não comporta mais mesas abertas");
    if (table && static_cast<int>(table->items.size()) >= kMaxTableItems)
        return Result::refused(0, 0, "a mesa não comporta mais itens");
    if (!table) {
        state.tables.push_back(Table{number, {}, 0});
        table = &state.tables.back();
    }
    table->items.push_back(item);
    table->adjustment = 0;
    return Result::ok();
}

void rememberOnMenu(PrinterState& state, const ItemSale& item)
{
    const MenuItem entry{item.code, item.description, item.rate, item.unitPrice, item.priceDecimals};
    const auto found =
        std::find_if(state.menu.begin(), state.menu.end(), [&](const MenuItem& m) { return m.code == item.code; });
    if (found != state.menu.end())
        state.menu.change(static_cast<size_t>(found - state.menu.begin())) = entry;
    else if (static_cast<int>(state.menu.size()) < kMaxMenuItems)
        state.menu.push_back(entry);
}

// The table check's increase or discount as the coupon's closing takes it:
// a percentage follows the items the coupon has then (an item cancelled
// takes its share of a service charge with it); an amount stays as checked
// while every checked item does.
Cents tableAdjustmentOf(const PrinterState& state, const Coupon& coupon)
{
    if (coupon.tableRate == 0)
        return coupon.tableAdjustment;
    const Cents amount = scaleDown(coupon.itemsTotal() * coupon.tableRate, 10000, state.settings.truncate);
    return coupon.tableAdjustment < 0 ? -amount : amount;
}

// What is left to pay of a coupon once its closing starts, with the table
// check's increase or discount if it has not started yet.
Cents stillDue(const PrinterState& state, const Coupon& coupon)
{
    const Cents adjustment = coupon.phase == CouponPhase::Selling ? tableAdjustmentOf(state, coupon) : 0;
    return std::max<Cents>(coupon.total() + adjustment - coupon.paid(), 0);
}

} // namespace

// An item as a table keeps it, its rate resolved, to find it on the table.
Result Printer::tableItemNamed(ItemSale sale, ItemSale& item) const
{
    std::string taxKey;
    if (Result rate = resolveRate(sale.rate, taxKey); !rate.executed())
        return rate;
    // Tables store the totaliser's key, not the caller's text, so a rate given once by index and
    // once by value still matches in sameItem.
    sale.rate = taxKey;
    item = std::move(sale);
    return Result::ok();
}

// A new item of a table: its value checked now as well. (An item already on
// the table is cancelled or moved as it is, whatever the programming since.)
Result Printer::tableItemOf(const ItemSale& sale, ItemSale& item) const
{
    if (Result named = tableItemNamed(sale, item); !named.executed())
        return named;
    // Priced only for the verdict; the amounts are thrown away, as tableTotal and printTable price
    // the stored item again.
    Item priced;
    return priceItem(item, priced);
}

// Takes the wanted item (its quantity included) out of the table: the last
// entry that is the same, or a part of a larger one without increase or
// discount, when the part and what it leaves both have a value (neither
// rounds to zero, which no coupon could bill). A table left with no item is
// closed.
Result Printer::takeFromTable(Table& table, const ItemSale& wanted)
{
    RowList<ItemSale>& items = table.items;
    const std::optional<size_t> whole =
        lastWhere(items, [&](const ItemSale& i) { return sameItem(i, wanted) && i.quantity == wanted.quantity; });
    const std::optional<size_t> part = lastWhere(items, [&](const ItemSale& i) {
        return sameItem(i, wanted) && i.quantity > wanted.quantity && i.increase == 0 && i.discount == 0;
    });
    if (!whole && !part)
        return Result::refused(0, st2::kCancelNotAllowed,
                               "a mesa " + digits(table.number, 4) + " não tem esse item nessa quantidade");
    if (whole) {
        items.erase(*whole);
    } else {
        ItemSale rest = items[*part];
        rest.quantity -= wanted.quantity;
        Item priced;
        if (!priceItem(wanted, priced).executed() || !priceItem(rest, priced).executed())
            return Result::refused(0, st2::kParameterType,
                                   "a parte do item, ou o que ela deixa na mesa, não tem valor");
        items.change(*part).quantity = rest.quantity;
    }
    table.adjustment = 0;
    if (items.empty())
        state_.tables.erase(state_.tables.begin() + (&table - state_.tables.data()));
    return Result::ok();
}

Result Printer::registerTableSale(int table, const ItemSale& sale)
{
    ItemSale item;
    if (Result valid = tableItemOf(sale, item); !valid.executed())
        return valid;
    if (Result added = addToTable(state_, table, item); !added.executed())
        return added;
    rememberOnMenu(state_, item);
    return Result::ok();
}

Result Printer::cancelTableSale(int number, const ItemSale& sale)
{
    ItemSale wanted;
    if (Result valid = tableItemNamed(sale, wanted); !valid.executed())
        return valid;
    Table* table = findTable(state_, number);
    if (!table)
        return Result::refused(0, st2::kCancelNotAllowed,
                               "a mesa " + digits(number, 4) + " não tem esse item para cancelar");
    return takeFromTable(*table, wanted);
}

Result Printer::moveTableItem(int from, int to, const ItemSale& sale)
{
    if (from == to)
        return Result::refused(0, st2::kParameterType, "um item transferido para a sua própria mesa");
    ItemSale wanted;
    if (Result valid = tableItemNamed(sale, wanted); !valid.executed())
        return valid;
    Table* origin = findTable(state_, from);
    Table* destination = findTable(state_, to);
    if (!origin || std::none_of(origin->items.begin(), origin->items.end(), [&](const ItemSale& i) {
            return sameItem(i, wanted);
        }))
        return Result::refused(0, 0, "a mesa " + digits(from, 4) + " não tem esse item");
    if (!destination && static_cast<int>(state_.tables.size()) >= kMaxTables)
        return Result::refused(0, 0, "a impressora não comporta mais mesas abertas");
    if (destination && static_cast<int>(destination->items.size()) >= kMaxTableItems)
        return Result::refused(0, 0, "a mesa de destino não comporta mais itens");
    if (Result taken = takeFromTable(*origin, wanted); !taken.executed())
        return taken;
    return addToTable(state_, to, wanted);
}

Result Printer::moveTable(int from, int to)
{
    if (from == to)
        return Result::refused(0, st2::kParameterType, "uma mesa transferida para ela mesma");
    Table* origin = findTable(state_, from);
    if (!origin)
        return tableWithItems(state_, from);
    Table* destination = findTable(state_, to);
    if (destination && destination->items.size() + origin->items.size() > static_cast<size_t>(kMaxTableItems))
        return Result::refused(0, 0, "a mesa de destino não comporta todos os itens");
    if (!destination) {
        origin->number = to;
        return Result::ok();
    }
    for (const ItemSale& item : origin->items)
        destination->items.push_back(item);
    destination->adjustment = 0;
    state_.tables.erase(state_.tables.begin() + (origin - state_.tables.data()));
    return Result::ok();
}

Cents Printer::tableTotal(const Table& table) const
{
    // Rests on an item being worth at most kMaxItemValue: 200 items of 99999999999 cents make
    // 19999999999800. Raising either limit must keep this true, as the sum below has no check of
    // its own.
    static_assert(kMaxTableItems * kMaxItemValue <= kMaxAnswerAmount, "a table's total fits what the printer answers");
    Cents total = 0;
    for (const ItemSale& item : table.items) {
        Item priced;
        priceItem(item, priced);
        total += priced.net();
    }
    // Items only: the table's adjustment is not included, and callers that need it add it
    // themselves.
    return total;
}

void Printer::printTable(const Table& table)
{
    sheet_.line(tableName(table.number));
    for (const ItemSale& item : table.items) {
        Item priced;
        priceItem(item, priced);
        sheet_.line("  " + item.code + " " + item.description);
        sheet_.amount("    " + formatMills(item.quantity) + " x " +
                          formatUnitPrice(item.unitPrice, item.priceDecimals) + " " + taxLabel(item.rate),
                      priced.net());
    }
    sheet_.amount("  TOTAL DA MESA", tableTotal(table));
}

// Sent by the serial line a report takes no document; printed, it is a
// non-fiscal document under the day's rules.
Result Printer::printedReportAllowed(bool bySerial) const
{
    return bySerial ? nothingOpen() : fiscalDocumentAllowed();
}

Result Printer::checkTable(int number, Adjustment adjustment, AmountKind kind, int64_t value)
{
    if (Result allowed = printedReportAllowed(false); !allowed.executed())
        return allowed;
    Table* table = findTable(state_, number);
    if (!table)
        return tableWithItems(state_, number);
    const Cents total = tableTotal(*table);
    const auto byKind = kind == AmountKind::Percent ? scaledProduct(total, value, 10000, state_.settings.truncate)
                                                    : std::optional<Cents>(value);
    if (!byKind || *byKind < 0 || !sumWithin(total, *byKind, kMaxAnswerAmount))
        return Result::refused(0, st2::kParameterType, "o acréscimo ou desconto passa do que a impressora totaliza");
    const Cents amount = *byKind;
    if (adjustment == Adjustment::Discount && amount >= total)
        return Result::refused(0, 0, "o desconto não é menor que o total da mesa");
    table->adjustment = adjustment == Adjustment::Discount ? -amount : amount;
    table->adjustmentRate = kind == AmountKind::Percent ? value : 0;
    openDayIfNeeded();
    beginNonFiscal("CONFERÊNCIA DE MESA");
    printTable(*table);
    if (amount > 0)
        sheet_.amount(adjustment == Adjustment::Discount ? "  DESCONTO" : "  ACRÉSCIMO", table->adjustment);
    sheet_.amount("  TOTAL A PAGAR", total + table->adjustment);
    endDocument();
    return Result::ok();
}

Result Printer::openTableCoupon(int number, std::string_view buyerId)
{
    if (Result allowed = fiscalDocumentAllowed(); !allowed.executed())
        return allowed;
    Table* table = findTable(state_, number);
    if (!table)
        return tableWithItems(state_, number);
    // All or nothing: an item the coupon would refuse (a value that
    // truncation, programmed since, made no larger than its discount), or
    // items that together pass the day's or the grand total's limit, keep
    // the whole table.
    Cents added = 0; // at most kMaxTableItems items, each within a day's total: no overflow
    for (size_t i = 0; i < table->items.size(); ++i) {
        Item item;
        if (Result sellable = checkSale(table->items[i], item); !sellable.executed()) {
            sellable.reason =
                "item " + std::to_string(i + 1) + " da mesa " + digits(number, 4) + ": " + sellable.reason;
            return sellable;
        }
        added += item.gross + item.increase;
    }
    if (Result fits = salesFit(added); !fits.executed()) {
        fits.reason = "os itens da mesa " + digits(number, 4) + ": " + fits.reason;
        return fits;
    }
    const Table taken = *table;
    state_.tables.erase(state_.tables.begin() + (table - state_.tables.data()));
    startCoupon("CUPOM FISCAL", CouponKind::Restaurant, buyerId);
    sheet_.line(tableName(taken.number));
    printItemsHeader();
    for (const ItemSale& item : taken.items)
        sellItem(item);
    state_.coupon->table = taken.number;
    state_.coupon->tableAdjustment = taken.adjustment;
    state_.coupon->tableRate = taken.adjustmentRate;
    return Result::ok();
}

Result Printer::startClosingWithTableAdjustment()
{
    if (state_.coupon->phase != CouponPhase::Selling)
        return Result::ok();
    const Cents adjustment = tableAdjustmentOf(state_, *state_.coupon);
    return startClosing(adjustment < 0 ? Adjustment::Discount : Adjustment::Increase, AmountKind::Value,
                        adjustment < 0 ? -adjustment : adjustment);
}

Result Printer::closeInSummary(std::string_view formName, std::string_view message)
{
    if (!state_.coupon)
        return Result::refused(0, 0, "nenhum cupom fiscal está aberto");
    if (Result pending = reductionPending(); !pending.executed())
        return pending;
    if (state_.coupon->liveItems() == 0)
        return Result::refused(0, 0, "o cupom não tem nenhum item");
    if (paperLines(message).size() > 8)
        return Result::refused(st1::kParameterCount, 0, "a mensagem promocional tem mais de 8 linhas");
    if (findForm(formName) < 0 && static_cast<int>(state_.paymentForms.size()) >= kMaxPaymentForms)
        return Result::refused(0, 0, "a tabela de formas de pagamento está cheia");
    if (Result fits = formCanTake(findForm(formName), stillDue(state_, *state_.coupon)); !fits.executed())
        return fits;
    if (Result started = startClosingWithTableAdjustment(); !started.executed())
        return started;
    const Coupon& coupon = *state_.coupon;
    if (coupon.phase == CouponPhase::Totalised)
        pay(formName, coupon.total() - coupon.paid());
    return finishClosing(message);
}

Result Printer::splitAccount(int customers, const std::vector<Cents>& given, std::string_view buyerId)
{
    if (!state_.coupon)
        return Result::refused(0, 0, "nenhum cupom fiscal está aberto");
    if (Result pending = reductionPending(); !pending.executed())
        return pending;
    if (state_.coupon->liveItems() == 0)
        return Result::refused(0, 0, "o cupom não tem nenhum item");
    if (customers < 1 || (!given.empty() && static_cast<int>(given.size()) != customers))
        return Result::refused(0, st2::kParameterType, "um valor para cada cliente");
    Coupon& coupon = *state_.coupon;
    if (coupon.phase == CouponPhase::Paid)
        return Result::refused(0, 0, "o cupom já está pago");
    const Cents due = stillDue(state_, coupon);
    std::vector<Cents> shares = given;
    for (int i = 0; given.empty() && i < customers; ++i)
        shares.push_back(due / customers + (i < due % customers ? 1 : 0));
    std::optional<Cents> paid = 0;
    for (const Cents share : shares)
        paid = paid ? sumWithin(*paid, share, kMaxAnswerAmount) : paid;
    if (std::find(shares.begin(), shares.end(), 0) != shares.end())
        return Result::refused(0, st2::kParameterType,
                               "uma parte de 0,00: nenhum cliente paga nada, nem numa divisão em partes iguais");
    if (!paid || *paid < due)
        return Result::refused(0, st2::kParameterType,
                               "os clientes pagam menos que o total do cupom, ou mais do que a impressora totaliza");
    if (!buyerId.empty() && !coupon.buyerId.empty() && buyerId != coupon.buyerId)
        return Result::refused(0, st2::kParameterType,
                               "o cupom foi aberto para outro CPF/CNPJ: um cupom tem um só comprador");
    if (Result fits = formCanTake(kCashForm, *paid); !fits.executed())
        return fits;
    const auto paying =
        static_cast<size_t>(std::count_if(shares.begin(), shares.end(), [](Cents share) { return share > 0; }));
    if (coupon.payments.size() + paying > kMaxPayments)
        return Result::refused(0, 0, "o cupom não comporta mais pagamentos");
    if (Result started = startClosingWithTableAdjustment(); !started.executed())
        return started;
    // Each customer pays his share in cash; what they pay beyond the total
    // is given back as change.
    for (const Cents share : shares)
        if (share > 0)
            takePayment(coupon, kCashForm, share);
    settleWhenPaid(coupon);
    sheet_.line("CONTA DIVIDIDA EM " + std::to_string(customers));
    for (size_t i = 0; i < shares.size(); ++i)
        sheet_.amount("  CLIENTE " + digits(static_cast<int64_t>(i) + 1, 2), shares[i]);
    if (!buyerId.empty() && coupon.buyerId.empty())
        sheet_.line("CPF/CNPJ: " + std::string(buyerId));
    return finishClosing("");
}

Result Printer::openTablesReport(bool complete, bool bySerial)
{
    if (Result allowed = printedReportAllowed(bySerial); !allowed.executed())
        return allowed;
    if (!bySerial)
        openDayIfNeeded();
    printReport("RELATÓRIO DE MESAS ABERTAS", bySerial, true, [&] {
        Cents all = 0;
        for (const Table& table : state_.tables) {
            if (complete)
                printTable(table);
            else
                sheet_.amount(tableName(table.number) + " (" + std::to_string(table.items.size()) + " itens)",
                              tableTotal(table));
            all += tableTotal(table);
        }
        sheet_.line(spread("MESAS ABERTAS", digits(static_cast<int64_t>(state_.tables.size()), 4), kPaperColumns));
        sheet_.amount("TOTAL", all);
    });
    return Result::ok();
}

Result Printer::tableSalesBySerial(int number)
{
    const Table* table = findTable(state_, number);
    if (!table)
        return tableWithItems(state_, number);
    printReport("REGISTROS DE VENDA", true, true, [&] { printTable(*table); });
    return Result::ok();
}

Result Printer::printMenu(bool bySerial)
{
    // Checked before the day is opened, so a refused menu does not open one.
    if (Result allowed = printedReportAllowed(bySerial); !allowed.executed())
        return allowed;
    if (!bySerial)
        openDayIfNeeded();
    printReport("CARDÁPIO", bySerial, true, [&] {
        for (const MenuItem& item : state_.menu)
            sheet_.line(spread(item.code + " " + item.description + " " + taxLabel(item.taxKey),
                               formatUnitPrice(item.unitPrice, item.priceDecimals), kPaperColumns));
        sheet_.line(spread("ITENS", digits(static_cast<int64_t>(state_.menu.size()), 4), kPaperColumns));
    });
    return Result::ok();
}

} // namespace ondrixal
