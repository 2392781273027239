#include "StateFile.h"

#include "Validation.h"

#include <cinttypes>
#include <cstdlib>
#include <cstdio>
#include <sstream>
#include <vector>

namespace ondrixal {

namespace {

const char* const kMagic = "ONDRIXAL-STATE";

uint64_t fnv1a(const std::string& text)
{
    uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

std::string hex(uint64_t value)
{
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016" PRIx64, value);
    return buffer;
}

// Texts are kept on one line: blanks, '%', '~' and control bytes are
// percent-encoded; the empty text is a lone '~'.
std::string escaped(const std::string& text)
{
    if (text.empty())
        return "~";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || c == '%' || c == '~' || byte == 0x7F) {
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", byte);
            out += code;
        } else {
            out += c;
        }
    }
    return out;
}

std::string unescaped(const std::string& token)
{
    if (token == "~")
        return {};
    std::string out;
    for (size_t at = 0; at < token.size(); ++at) {
        if (token[at] != '%') {
            out += token[at];
            continue;
        }
        if (at + 2 >= token.size())
            throw StateFileError("sequência de escape inválida num texto");
        out += static_cast<char>(std::stoi(token.substr(at + 1, 2), nullptr, 16));
        at += 2;
    }
    return out;
}

class Writer {
public:
    void field(const char* key, const std::string& value) { text_ += std::string(key) + ' ' + escaped(value) + '\n'; }
    void field(const char* key, int64_t value) { field(key, std::to_string(value)); }
    void count(const char* key, size_t value) { field(key, static_cast<int64_t>(value)); }
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

class Reader {
public:
    explicit Reader(const std::string& text)
    {
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            lines_.push_back(line);
    }
    std::string text(const char* key)
    {
        if (next_ >= lines_.size())
            throw StateFileError(std::string("o arquivo termina antes de ") + key);
        const std::string& line = lines_[next_++];
        const size_t blank = line.find(' ');
        if (blank == std::string::npos || line.compare(0, blank, key) != 0)
            throw StateFileError(std::string("esperado ") + key + " na linha " + std::to_string(next_));
        return unescaped(line.substr(blank + 1));
    }
    int64_t number(const char* key)
    {
        const std::string value = text(key);
        try {
            size_t used = 0;
            const int64_t number = std::stoll(value, &used);
            if (used == value.size())
                return number;
        } catch (const std::exception&) {
        }
        throw StateFileError(std::string("número inválido para ") + key);
    }
    size_t count(const char* key, size_t most)
    {
        const int64_t value = number(key);
        if (value < 0 || static_cast<size_t>(value) > most)
            throw StateFileError(std::string("contagem inválida para ") + key);
        return static_cast<size_t>(value);
    }

    bool finished() const { return next_ == lines_.size(); }

private:
    std::vector<std::string> lines_;
    size_t next_ = 0;
};

// One description of each structure's fields serves both directions: the
// archive either writes the value or reads it back into place.
struct Out {
    Writer& w;
    int version = kStateVersion;
    void operator()(const char* key, const std::string& v) { w.field(key, v); }
    void operator()(const char* key, int64_t v) { w.field(key, v); }
    void operator()(const char* key, int32_t v) { w.field(key, static_cast<int64_t>(v)); }
    void operator()(const char* key, bool v) { w.field(key, static_cast<int64_t>(v ? 1 : 0)); }
    size_t size(const char* key, size_t n, size_t) { w.count(key, n); return n; }
    static constexpr bool reading = false;
};

struct In {
    Reader& r;
    int version;
    void operator()(const char* key, std::string& v) { v = r.text(key); }
    void operator()(const char* key, int64_t& v) { v = r.number(key); }
    void operator()(const char* key, int32_t& v) { v = static_cast<int32_t>(r.number(key)); }
    void operator()(const char* key, bool& v) { v = r.number(key) != 0; }
    size_t size(const char* key, size_t, size_t most) { return r.count(key, most); }
    static constexpr bool reading = true;
};

template <class A, class T, class F>
void list(A& a, const char* key, std::vector<T>& values, size_t most, F each)
{
    const size_t n = a.size(key, values.size(), most);
    if constexpr (A::reading)
        values.assign(n, T{});
    for (T& value : values)
        each(a, value);
}

template <class A, class T>
void optional(A& a, const char* key, std::optional<T>& value, void (*each)(A&, T&))
{
    const size_t present = a.size(key, value ? 1 : 0, 1);
    if constexpr (A::reading)
        value = present ? std::optional<T>(T{}) : std::nullopt;
    if (value)
        each(a, *value);
}

template <class A> void fields(A& a, Named& n) { a("name", n.name); a("total", n.total); a("count", n.count); }
template <class A> void fields(A& a, TaxRate& t) { a("iss", t.iss); a("rate", t.hundredths); }
template <class A> void fields(A& a, Payment& p) { a("form", p.form); a("amount", p.amount); }

template <class A> void fields(A& a, Item& i)
{
    a("item", i.number); a("code", i.code); a("description", i.description); a("tax", i.taxKey);
    a("unit", i.unit); a("quantity", i.quantity); a("price", i.unitPrice); a("priceDecimals", i.priceDecimals);
    a("gross", i.gross); a("discount", i.discount); a("increase", i.increase);
    a("department", i.department); a("cancelled", i.cancelled);
}

template <class A> void fields(A& a, Coupon& c)
{
    a("coo", c.coo); a("buyer", c.buyerId);
    int phase = static_cast<int>(c.phase);
    a("phase", phase);
    if constexpr (A::reading) {
        if (phase < 0 || phase > 2)
            throw StateFileError("fase de cupom inválida");
        c.phase = static_cast<CouponPhase>(phase);
    }
    list(a, "items", c.items, 10000, [](A& ar, Item& i) { fields(ar, i); });
    a("adjustment", c.adjustment);
    list(a, "payments", c.payments, 1000, [](A& ar, Payment& p) { fields(ar, p); });
    a("changeForm", c.changeForm);
    a("cancelled", c.cancelled);
    if (a.version < 2)
        return;
    list(a, "linked", c.linked, 1000, [](A& ar, Payment& p) { fields(ar, p); });
    int kind = static_cast<int>(c.kind);
    a("kind", kind);
    if constexpr (A::reading) {
        if (kind < 0 || kind > 2)
            throw StateFileError("tipo de cupom inválido");
        c.kind = static_cast<CouponKind>(kind);
    }
    a("paidAtEnd", c.paidAtEnd); a("table", c.table); a("tableAdjustment", c.tableAdjustment);
}

template <class A> void fields(A& a, OpenDocument& d)
{
    int kind = static_cast<int>(d.kind);
    a("kind", kind);
    if constexpr (A::reading) {
        if (kind != static_cast<int>(DocumentKind::Report) && kind != static_cast<int>(DocumentKind::Voucher))
            throw StateFileError("tipo de documento inválido");
        d.kind = static_cast<DocumentKind>(kind);
    }
    a("coo", d.coo); a("couponCoo", d.couponCoo);
}

template <class A> void fields(A& a, DayTotals& d)
{
    a("gross", d.gross); a("cancellations", d.cancellations); a("discounts", d.discounts);
    a("increases", d.increases); a("cancelledCoupons", d.cancelledCoupons);
    a("supplies", d.supplies); a("withdrawals", d.withdrawals);
    std::vector<std::pair<std::string, Cents>> keyed(d.byTaxKey.begin(), d.byTaxKey.end());
    list(a, "taxTotals", keyed, 64, [](A& ar, std::pair<std::string, Cents>& p) { ar("key", p.first); ar("total", p.second); });
    if constexpr (A::reading)
        d.byTaxKey = std::map<std::string, Cents>(keyed.begin(), keyed.end());
    if (a.version >= 2)
        a("receipts", d.receipts);
}

template <class A> void fields(A& a, ZRecord& z)
{
    a("crz", z.crz); a("coo", z.coo); a("cro", z.cro); a("movementDate", z.movementDate);
    a("date", z.date); a("time", z.time); a("grandTotal", z.grandTotal);
    fields(a, z.totals);
    if (a.version >= 2)
        list(a, "nonFiscal", z.nonFiscal, kNonFiscalTotalisers, [](A& ar, Named& n) { fields(ar, n); });
    if (a.version >= 3) {
        a("ccf", z.ccf); a("gnf", z.gnf); a("grg", z.grg); a("cdc", z.cdc);
    }
}

template <class A> void fields(A& a, RateRecord& r) { a("crz", r.crz); a("date", r.date); a("time", r.time); fields(a, r.rate); }

template <class A> void fields(A& a, OwnerRecord& r)
{
    a("crz", r.crz); a("date", r.date); a("time", r.time); a("owner", r.owner); a("cnpj", r.cnpj); a("ie", r.ie);
}

template <class A> void fields(A& a, ClockRecord& r)
{
    a("crz", r.crz); a("date", r.date); a("time", r.time); a("newDate", r.newDate); a("newTime", r.newTime);
}

// Files of before version 3 kept no record of the rates' programming: their
// rates are taken as in force from the first day.
template <class A> void changeRecords(A& a, PrinterState& s)
{
    if (a.version < 3) {
        if constexpr (A::reading)
            for (const TaxRate& rate : s.taxRates)
                s.rateChanges.push_back(RateRecord{0, 0, 0, rate});
        return;
    }
    list(a, "rateChanges", s.rateChanges, kMaxTaxRates, [](A& ar, RateRecord& r) { fields(ar, r); });
    list(a, "ownerChanges", s.ownerChanges, 1000000, [](A& ar, OwnerRecord& r) { fields(ar, r); });
    list(a, "clockChanges", s.clockChanges, 1000000, [](A& ar, ClockRecord& r) { fields(ar, r); });
}

template <class A> void fields(A& a, Cheque& c)
{
    a("bank", c.bank); a("amountColumn", c.layout.amountColumn); a("wordsColumn", c.layout.wordsColumn);
    a("payeeColumn", c.layout.payeeColumn); a("cityColumn", c.layout.cityColumn); a("amount", c.amount);
    a("payee", c.payee); a("city", c.city); a("date", c.date); a("message", c.message); a("startedAt", c.startedAt);
}

template <class A> void fields(A& a, ItemSale& i)
{
    a("code", i.code); a("description", i.description); a("tax", i.rate); a("quantity", i.quantity);
    a("price", i.unitPrice); a("priceDecimals", i.priceDecimals); a("increase", i.increase); a("discount", i.discount);
}

template <class A> void fields(A& a, Table& t)
{
    a("table", t.number);
    list(a, "items", t.items, kMaxTableItems, [](A& ar, ItemSale& i) { fields(ar, i); });
    a("adjustment", t.adjustment);
}

template <class A> void fields(A& a, MenuItem& m)
{
    a("code", m.code); a("description", m.description); a("tax", m.taxKey); a("price", m.unitPrice);
    a("priceDecimals", m.priceDecimals);
}

template <class A> void fields(A& a, PrinterSettings& s)
{
    a("currencySymbol", s.currencySymbol); a("currencySingular", s.currencySingular);
    a("currencyPlural", s.currencyPlural); a("summerTime", s.summerTime); a("truncate", s.truncate);
    a("lineSpacing", s.lineSpacing); a("linesBetweenCoupons", s.linesBetweenCoupons); a("needleForce", s.needleForce);
}

template <class A> void fields(A& a, PrinterState& s)
{
    a("coo", s.coo); a("crz", s.crz); a("cro", s.cro); a("grandTotal", s.grandTotal);
    a("clockAdjust", s.clockAdjustSeconds);
    list(a, "taxRates", s.taxRates, kMaxTaxRates, [](A& ar, TaxRate& t) { fields(ar, t); });
    a.size("departments", s.departments.size(), s.departments.size());
    for (Named& d : s.departments) fields(a, d);
    a.size("nonFiscal", s.nonFiscal.size(), s.nonFiscal.size());
    for (Named& n : s.nonFiscal) fields(a, n);
    list(a, "paymentForms", s.paymentForms, kMaxPaymentForms, [](A& ar, Named& n) { fields(ar, n); });
    fields(a, s.settings);
    a("movementDate", s.movementDate); a("reducedOnDate", s.reducedOnDate);
    fields(a, s.day);
    optional<A, Coupon>(a, "coupon", s.coupon, [](A& ar, Coupon& c) { fields(ar, c); });
    optional<A, Coupon>(a, "lastCoupon", s.lastCoupon, [](A& ar, Coupon& c) { fields(ar, c); });
    a("nextDescription", s.nextDescription); a("nextUnit", s.nextUnit);
    a("drawerOpenedAt", s.drawerOpenedAt);
    list(a, "fiscalMemory", s.fiscalMemory, 1000000, [](A& ar, ZRecord& z) { fields(ar, z); });
    a("paperLength", s.paperLength); a("lastPrintout", s.lastPrintout);
    if (a.version < 2) {
        changeRecords(a, s);
        return;
    }
    a("ccf", s.ccf); a("gnf", s.gnf); a("grg", s.grg); a("cdc", s.cdc);
    optional<A, OpenDocument>(a, "document", s.document, [](A& ar, OpenDocument& d) { fields(ar, d); });
    a("authenticatedCoo", s.authenticatedCoo); a("authentications", s.authentications);
    optional<A, Cheque>(a, "cheque", s.cheque, [](A& ar, Cheque& c) { fields(ar, c); });
    list(a, "tables", s.tables, kMaxTables, [](A& ar, Table& t) { fields(ar, t); });
    list(a, "menu", s.menu, kMaxMenuItems, [](A& ar, MenuItem& m) { fields(ar, m); });
    changeRecords(a, s);
}

std::string header(int version) { return std::string(kMagic) + ' ' + std::to_string(version) + '\n'; }

// The version named on the first line, when it is one this build reads.
int versionOf(const std::string& text)
{
    for (int version = 1; version <= kStateVersion; ++version)
        if (text.compare(0, header(version).size(), header(version)) == 0)
            return version;
    throw StateFileError("versão desconhecida do arquivo de estado");
}

} // namespace

std::string encodeState(const PrinterState& state)
{
    Writer writer;
    Out out{writer};
    fields(out, const_cast<PrinterState&>(state)); // Out only reads
    const std::string body = header(kStateVersion) + writer.take();
    return body + "checksum " + hex(fnv1a(body)) + '\n';
}

PrinterState decodeState(const std::string& text)
{
    const std::string magic = std::string(kMagic) + ' ';
    if (text.compare(0, magic.size(), magic) != 0)
        throw StateFileError("não é um arquivo de estado");
    const int version = versionOf(text);
    const size_t last = text.rfind("checksum ");
    if (last == std::string::npos || text.substr(last) != "checksum " + hex(fnv1a(text.substr(0, last))) + '\n')
        throw StateFileError("a soma de verificação não confere: o arquivo está danificado ou cortado");
    PrinterState state;
    const size_t start = header(version).size();
    Reader reader(text.substr(start, last - start));
    In in{reader, version};
    fields(in, state);
    if (!reader.finished())
        throw StateFileError("linhas inesperadas depois do último campo");
    if (const std::optional<std::string> problem = validateState(state))
        throw StateFileError(*problem);
    return state;
}

} // namespace ondrixal
