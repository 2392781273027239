// The printer's records as texts: one description of each structure's
// fields, and the texts the storage keeps. The state is cut into small
// sections and long lists of rows (StateImage), so that the storage can
// write after a command only what changed.
//
// A record's text is one field a line, `key value`, texts percent-encoded.
// Reading takes the fields in their order and leaves a field whose line is
// not there at its default: a field added to a structure is one line in its
// `fields()` below, and every record saved before it reads as the default.
#pragma once

#include "State.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace ondrixal {

// The most rows read of a list that grows all the printer's life (its change
// records, an old state file's fiscal memory): more than a printer ever
// writes, so only a damaged count passes it.
constexpr size_t kMaxLifetimeRecords = 1000000;

// A record's text that is not one this build wrote.
struct RecordError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// ---- the text of a record ------------------------------------------------------

class RecordWriter {
public:
    RecordWriter() { text_.reserve(kRoom); }
    void field(const char* key, const std::string& value);
    void field(const char* key, int64_t value);
    std::string take() { return std::move(text_); }

private:
    static constexpr size_t kRoom = 256; // most records fit: an item's, the day's
    std::string text_;
};

class RecordReader {
public:
    explicit RecordReader(const std::string& text);
    // The value of the next line when it is `key`'s; false, and nothing
    // taken, when the record has no such field there.
    bool text(const char* key, std::string& value);
    bool number(const char* key, int64_t& value);
    bool finished() const { return next_ == lines_.size(); }

private:
    bool next(const char* key, std::string_view& value);

    std::string text_;
    std::vector<std::string_view> lines_; // of text_
    size_t next_ = 0;
};

// `rows` false: the long lists (a coupon's and a table's items) are left
// out, the storage keeping them as rows of their own.
struct RecordOut {
    RecordWriter& w;
    bool rows = true;
    void operator()(const char* key, const std::string& v) { w.field(key, v); }
    void operator()(const char* key, int64_t v) { w.field(key, v); }
    void operator()(const char* key, int32_t v) { w.field(key, static_cast<int64_t>(v)); }
    void operator()(const char* key, bool v) { w.field(key, static_cast<int64_t>(v ? 1 : 0)); }
    size_t size(const char* key, size_t n, size_t)
    {
        w.field(key, static_cast<int64_t>(n));
        return n;
    }
    static constexpr bool reading = false;
};

// A record's fields as bytes, to tell whether it changed: the walk of its
// text, each number as its 8 bytes, each text after its length, without the
// text's escaping and digits; equal bytes, equal records.
struct RecordBytes {
    std::string& bytes;
    bool rows = false;
    void operator()(const char*, const std::string& v)
    {
        number(static_cast<int64_t>(v.size()));
        bytes += v;
    }
    void operator()(const char*, int64_t v) { number(v); }
    void operator()(const char*, int32_t v) { number(v); }
    void operator()(const char*, bool v) { bytes += v ? '\1' : '\0'; }
    size_t size(const char*, size_t n, size_t)
    {
        number(static_cast<int64_t>(n));
        return n;
    }
    void number(int64_t v) { bytes.append(reinterpret_cast<const char*>(&v), sizeof v); }
    static constexpr bool reading = false;
};

// Whether a record's fields still have the bytes RecordBytes made of them,
// told without making them again: the same walk, compared as it goes.
struct RecordSame {
    const std::string& bytes;
    bool rows = false;
    size_t at = 0;
    bool same = true;
    void operator()(const char*, const std::string& v)
    {
        number(static_cast<int64_t>(v.size()));
        match(v.data(), v.size());
    }
    void operator()(const char*, int64_t v) { number(v); }
    void operator()(const char*, int32_t v) { number(v); }
    void operator()(const char*, bool v)
    {
        const char c = v ? '\1' : '\0';
        match(&c, 1);
    }
    size_t size(const char*, size_t n, size_t)
    {
        number(static_cast<int64_t>(n));
        return n;
    }
    void number(int64_t v) { match(reinterpret_cast<const char*>(&v), sizeof v); }
    void match(const char* data, size_t n)
    {
        same = same && n <= bytes.size() - at && std::memcmp(bytes.data() + at, data, n) == 0;
        at += same ? n : 0;
    }
    bool holds() const { return same && at == bytes.size(); }
    static constexpr bool reading = false;
};

struct RecordIn {
    RecordReader& r;
    bool rows = true;
    void operator()(const char* key, std::string& v) { r.text(key, v); }
    void operator()(const char* key, int64_t& v) { r.number(key, v); }
    void operator()(const char* key, int32_t& v);
    void operator()(const char* key, bool& v);
    // A list's length; one that is not there keeps the list as it is.
    size_t size(const char* key, size_t n, size_t most);
    static constexpr bool reading = true;
};

// An enumeration kept as its number, refused outside `first`..`last`.
template <class A, class E>
void choice(A& a, const char* key, E& value, int first, int last)
{
    int number = static_cast<int>(value);
    a(key, number);
    if constexpr (A::reading) {
        if (number < first || number > last)
            throw RecordError(std::string("valor inválido para ") + key);
        value = static_cast<E>(number);
    }
}

template <class A, class T, class F>
void list(A& a, const char* key, std::vector<T>& values, size_t most, F each)
{
    const size_t n = a.size(key, values.size(), most);
    if constexpr (A::reading)
        values.resize(n);
    for (T& value : values)
        each(a, value);
}

template <class A, class T, class F>
void list(A& a, const char* key, RowList<T>& values, size_t most, F each)
{
    if constexpr (A::reading) {
        std::vector<T> read(values.begin(), values.end());
        list(a, key, read, most, each);
        values = RowList<T>(std::move(read));
    } else {
        a.size(key, values.size(), most);
        for (const T& value : values)
            each(a, const_cast<T&>(value)); // RecordOut only reads
    }
}

template <class A, class T, class F>
void optional(A& a, const char* key, std::optional<T>& value, F each)
{
    const size_t present = a.size(key, value ? 1 : 0, 1);
    if constexpr (A::reading)
        value = present ? std::optional<T>(value.value_or(T{})) : std::nullopt;
    if (value)
        each(a, *value);
}

// A list of a fixed length, kept with its length.
template <class A, class T, size_t N>
void fixedList(A& a, const char* key, std::array<T, N>& values)
{
    const size_t n = a.size(key, N, N);
    for (size_t i = 0; i < n; ++i)
        fields(a, values[i]);
}

// ---- the fields of each structure -----------------------------------------------

template <class A>
void fields(A& a, Named& n)
{
    a("name", n.name);
    a("total", n.total);
    a("count", n.count);
}
template <class A>
void fields(A& a, TaxRate& t)
{
    a("iss", t.iss);
    a("rate", t.hundredths);
}
template <class A>
void fields(A& a, Payment& p)
{
    a("form", p.form);
    a("amount", p.amount);
}

template <class A>
void fields(A& a, Item& i)
{
    a("item", i.number);
    a("code", i.code);
    a("description", i.description);
    a("tax", i.taxKey);
    a("unit", i.unit);
    a("quantity", i.quantity);
    a("price", i.unitPrice);
    a("priceDecimals", i.priceDecimals);
    a("gross", i.gross);
    a("discount", i.discount);
    a("increase", i.increase);
    a("department", i.department);
    a("cancelled", i.cancelled);
}

// A table's discount is always a value: its kind is not kept.
template <class A>
void fields(A& a, ItemSale& i)
{
    a("code", i.code);
    a("description", i.description);
    a("tax", i.rate);
    a("quantity", i.quantity);
    a("price", i.unitPrice);
    a("priceDecimals", i.priceDecimals);
    a("increase", i.increase);
    a("discount", i.discount);
    a("department", i.department);
    a("unit", i.unit);
}

template <class A>
void fields(A& a, MenuItem& m)
{
    a("code", m.code);
    a("description", m.description);
    a("tax", m.taxKey);
    a("price", m.unitPrice);
    a("priceDecimals", m.priceDecimals);
}

template <class A>
void fields(A& a, Coupon& c)
{
    a("coo", c.coo);
    a("buyer", c.buyerId);
    choice(a, "phase", c.phase, 0, 2);
    if (a.rows)
        list(a, "items", c.items, kMaxCouponItems, [](A& ar, Item& i) { fields(ar, i); });
    a("adjustment", c.adjustment);
    list(a, "payments", c.payments, kMaxPayments, [](A& ar, Payment& p) { fields(ar, p); });
    a("changeForm", c.changeForm);
    a("cancelled", c.cancelled);
    list(a, "linked", c.linked, kMaxPayments, [](A& ar, Payment& p) { fields(ar, p); });
    choice(a, "kind", c.kind, 0, 2);
    a("paidAtEnd", c.paidAtEnd);
    a("table", c.table);
    a("tableAdjustment", c.tableAdjustment);
    a("tableRate", c.tableRate);
}

template <class A>
void fields(A& a, OpenDocument& d)
{
    choice(a, "kind", d.kind, static_cast<int>(DocumentKind::Report), static_cast<int>(DocumentKind::Voucher));
    a("coo", d.coo);
    a("couponCoo", d.couponCoo);
}

template <class A>
void fields(A& a, DayTotals& d)
{
    a("gross", d.icms.gross);
    a("cancellations", d.icms.cancellations);
    a("discounts", d.icms.discounts);
    a("increases", d.icms.increases);
    a("cancelledCoupons", d.cancelledCoupons);
    a("supplies", d.supplies);
    a("withdrawals", d.withdrawals);
    std::vector<std::pair<std::string, Cents>> keyed(d.byTaxKey.begin(), d.byTaxKey.end());
    list(a, "taxTotals", keyed, 64, [](A& ar, std::pair<std::string, Cents>& p) {
        ar("key", p.first);
        ar("total", p.second);
    });
    if constexpr (A::reading)
        d.byTaxKey = std::map<std::string, Cents>(keyed.begin(), keyed.end());
    a("receipts", d.receipts);
    // ISS apart; a day saved before kept it with the ICMS.
    a("issGross", d.iss.gross);
    a("issCancellations", d.iss.cancellations);
    a("issDiscounts", d.iss.discounts);
    a("issIncreases", d.iss.increases);
}

template <class A>
void fields(A& a, ZRecord& z)
{
    a("crz", z.crz);
    a("coo", z.coo);
    a("cro", z.cro);
    a("movementDate", z.movementDate);
    a("date", z.date);
    a("time", z.time);
    a("grandTotal", z.grandTotal);
    fields(a, z.totals);
    list(a, "nonFiscal", z.nonFiscal, kNonFiscalTotalisers, [](A& ar, Named& n) { fields(ar, n); });
    a("ccf", z.ccf);
    a("gnf", z.gnf);
    a("grg", z.grg);
    a("cdc", z.cdc);
}

template <class A>
void fields(A& a, RateRecord& r)
{
    a("crz", r.crz);
    a("date", r.date);
    a("time", r.time);
    fields(a, r.rate);
}

template <class A>
void fields(A& a, OwnerRecord& r)
{
    a("crz", r.crz);
    a("date", r.date);
    a("time", r.time);
    a("owner", r.owner);
    a("cnpj", r.cnpj);
    a("ie", r.ie);
}

template <class A>
void fields(A& a, ClockRecord& r)
{
    a("crz", r.crz);
    a("date", r.date);
    a("time", r.time);
    a("newDate", r.newDate);
    a("newTime", r.newTime);
}

template <class A>
void fields(A& a, Cheque& c)
{
    a("bank", c.bank);
    a("amountColumn", c.layout.amountColumn);
    a("wordsColumn", c.layout.wordsColumn);
    a("payeeColumn", c.layout.payeeColumn);
    a("cityColumn", c.layout.cityColumn);
    a("amount", c.amount);
    a("payee", c.payee);
    a("city", c.city);
    a("date", c.date);
    a("message", c.message);
    a("startedAt", c.startedAt);
}

template <class A>
void fields(A& a, Table& t)
{
    a("table", t.number);
    if (a.rows)
        list(a, "items", t.items, kMaxTableItems, [](A& ar, ItemSale& i) { fields(ar, i); });
    a("adjustment", t.adjustment);
    a("adjustmentRate", t.adjustmentRate);
}

template <class A>
void fields(A& a, PrinterSettings& s)
{
    a("currencySymbol", s.currencySymbol);
    a("currencySingular", s.currencySingular);
    a("currencyPlural", s.currencyPlural);
    a("summerTime", s.summerTime);
    a("truncate", s.truncate);
    a("lineSpacing", s.lineSpacing);
    a("linesBetweenCoupons", s.linesBetweenCoupons);
    a("needleForce", s.needleForce);
}

// The state's single numbers and texts, one section.
template <class A>
void counters(A& a, PrinterState& s)
{
    a("coo", s.coo);
    a("crz", s.crz);
    a("cro", s.cro);
    a("grandTotal", s.grandTotal);
    a("clockAdjust", s.clockAdjustSeconds);
    a("movementDate", s.movementDate);
    a("reducedOnDate", s.reducedOnDate);
    a("nextDescription", s.nextDescription);
    a("nextUnit", s.nextUnit);
    a("drawerOpenedAt", s.drawerOpenedAt);
    a("ccf", s.ccf);
    a("gnf", s.gnf);
    a("grg", s.grg);
    a("cdc", s.cdc);
    a("authenticatedCoo", s.authenticatedCoo);
    a("authentications", s.authentications);
    a("lastDocumentAt", s.lastDocumentAt);
    a("awaitedOwner", s.awaitedOwner);
    a("awaitedCnpj", s.awaitedCnpj);
    a("awaitedIe", s.awaitedIe);
}

template <class A>
void fields(A& a, PaidReceipt& r)
{
    a("coo", r.coo);
    fields(a, r.payment);
    list(a, "linked", r.linked, kMaxPayments, [](A& ar, Payment& p) { fields(ar, p); });
}

template <class T>
std::string encodeRecord(const T& value)
{
    RecordWriter writer;
    RecordOut out{writer};
    fields(out, const_cast<T&>(value)); // RecordOut only reads
    return writer.take();
}

// Throws RecordError when the text is not one this build reads whole.
template <class T>
void decodeRecord(const std::string& text, T& value)
{
    RecordReader reader(text);
    RecordIn in{reader};
    fields(in, value);
    if (!reader.finished())
        throw RecordError("a record has lines this build does not know");
}

// ---- the state as the storage keeps it -------------------------------------------

// The state cut for saving: each small section's text by its name, and the
// long lists as one text a row, in order. The open coupon's and the last
// coupon's items, each table's items and the menu are rows; the coupons'
// and tables' sections hold the rest of them.
struct StateImage {
    std::map<std::string, std::string> sections;
    std::vector<std::string> couponItems;
    std::vector<std::string> lastCouponItems;
    std::map<int, std::vector<std::string>> tableItems; // by table number
    std::vector<std::string> menu;

    bool operator==(const StateImage& o) const
    {
        return sections == o.sections && couponItems == o.couponItems && lastCouponItems == o.lastCouponItems &&
            tableItems == o.tableItems && menu == o.menu;
    }
};

StateImage imageOf(const PrinterState& state);
// Throws RecordError for a text this build does not read.
PrinterState stateOf(const StateImage& image);

// The small sections' texts alone, by name, as in StateImage.
std::map<std::string, std::string> sectionTextsOf(const PrinterState& state);

// The small sections one by one, each known by its index (0 to
// sectionCount() - 1) and its name.
size_t sectionCount();
const char* sectionName(size_t index);
// Each section's bytes (RecordBytes), by index, into `bytes`.
void sectionBytesOf(const PrinterState& state, std::vector<std::string>& bytes);
// The sections whose fields no longer have their `bytes`: their indexes
// into `changed`, their bytes made anew in `bytes`.
void changedSections(const PrinterState& state, std::vector<std::string>& bytes, std::vector<size_t>& changed);
std::string sectionTextOf(const PrinterState& state, size_t index);
// The sections of `texts` (by name) read onto `state`, each from its
// defaults, as stateOf() reads them; its long lists are left to the caller.
// Throws RecordError for a text this build does not read.
void readSections(PrinterState& state, const std::map<std::string, std::string>& texts);

// Whose rows a long list is: the open coupon's, the last coupon's, a
// table's (by its number) or the menu's.
struct RowOwner {
    enum class Kind { OpenCoupon, LastCoupon, Table, Menu } kind;
    int table = 0;
    bool operator<(const RowOwner& o) const { return std::tie(kind, table) < std::tie(o.kind, o.table); }
};

// `each(owner, list)` of every long list the state has.
template <class Each>
void forEachRowList(PrinterState& s, Each each)
{
    if (s.coupon)
        each(RowOwner{RowOwner::Kind::OpenCoupon}, s.coupon->items);
    if (s.lastCoupon)
        each(RowOwner{RowOwner::Kind::LastCoupon}, s.lastCoupon->items);
    for (Table& table : s.tables)
        each(RowOwner{RowOwner::Kind::Table, table.number}, table.items);
    each(RowOwner{RowOwner::Kind::Menu}, s.menu);
}

} // namespace ondrixal
