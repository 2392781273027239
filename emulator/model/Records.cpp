#include "Records.h"

#include "Text.h"

#include <algorithm>
#include <charconv>

namespace ondrixal {

namespace {

// Texts are kept on one line: blanks, '%', '~' and control bytes are
// percent-encoded; the empty text is a lone '~'. Appended where it goes:
// a call encodes a few dozen fields.
void appendEscaped(std::string& out, const std::string& text)
{
    static const char kHex[] = "0123456789ABCDEF";
    if (text.empty())
        out += '~';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || c == '%' || c == '~' || byte == 0x7F)
            out.append({'%', kHex[byte >> 4], kHex[byte & 0xF]});
        else
            out += c;
    }
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    throw RecordError("sequência de escape inválida num texto");
}

std::string unescaped(std::string_view token)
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
            throw RecordError("sequência de escape inválida num texto");
        out += static_cast<char>(hexDigit(token[at + 1]) * 16 + hexDigit(token[at + 2]));
        at += 2;
    }
    return out;
}

} // namespace

void RecordWriter::field(const char* key, const std::string& value)
{
    text_ += key;
    text_ += ' ';
    appendEscaped(text_, value);
    text_ += '\n';
}

// A number's digits and sign are never escaped. Most of a record's fields
// are numbers: the key, then the rest of the line made whole.
void RecordWriter::field(const char* key, int64_t value)
{
    char rest[1 + 20 + 1]; // a blank, the sign and digits, the line's end
    rest[0] = ' ';
    char* end = std::to_chars(rest + 1, rest + sizeof rest, value).ptr;
    *end++ = '\n';
    text_ += key;
    text_.append(rest, static_cast<size_t>(end - rest));
}

// The record's lines as getline() finds them: none in an empty text, and
// no empty one after its last line's end.
RecordReader::RecordReader(const std::string& text) : text_(text)
{
    const std::string_view all(text_);
    for (size_t at = 0; at < all.size();) {
        const size_t end = std::min(all.find('\n', at), all.size());
        lines_.push_back(all.substr(at, end - at));
        at = end + 1;
    }
}

bool RecordReader::next(const char* key, std::string_view& value)
{
    if (next_ >= lines_.size())
        return false;
    const std::string_view line = lines_[next_];
    const size_t blank = line.find(' ');
    if (blank == std::string_view::npos || line.substr(0, blank) != key)
        return false;
    value = line.substr(blank + 1);
    ++next_;
    return true;
}

bool RecordReader::text(const char* key, std::string& value)
{
    std::string_view token;
    if (!next(key, token))
        return false;
    value = unescaped(token);
    return true;
}

bool RecordReader::number(const char* key, int64_t& value)
{
    std::string_view token;
    if (!next(key, token))
        return false;
    const std::optional<int64_t> number = wholeNumber(token);
    if (!number)
        throw RecordError(std::string("número inválido para ") + key);
    value = *number;
    return true;
}

void RecordIn::operator()(const char* key, int32_t& v)
{
    // Starts from the present value, and the range is checked before narrowing, so that a number
    // beyond 32 bits is refused and not wrapped.
    int64_t wide = v;
    if (r.number(key, wide)) {
        if (wide < INT32_MIN || wide > INT32_MAX)
            throw RecordError(std::string("número inválido para ") + key);
        v = static_cast<int32_t>(wide);
    }
}

void RecordIn::operator()(const char* key, bool& v)
{
    // An absent key leaves the flag as it was; any number but 0 reads as true.
    int64_t number = v ? 1 : 0;
    r.number(key, number);
    v = number != 0;
}

// Reads a list's length, or gives back `n` when the key is absent. The limit is checked here so
// that a damaged count is refused before it is used; the negative test comes first, as the cast
// would turn -1 into a huge size.
size_t RecordIn::size(const char* key, size_t n, size_t most)
{
    int64_t value = static_cast<int64_t>(n);
    if (r.number(key, value) && (value < 0 || static_cast<size_t>(value) > most))
        throw RecordError(std::string("contagem inválida para ") + key);
    return static_cast<size_t>(value);
}

namespace {

// Every small section of the state, by name: `visit(name, describe)` with a
// `describe(archive)` that takes the section's fields.
template <class Visit>
void eachSection(PrinterState& s, Visit visit)
{
    visit("counters", [&](auto& a) { counters(a, s); });
    visit("taxRates",
          [&](auto& a) { list(a, "taxRates", s.taxRates, kMaxTaxRates, [](auto& ar, TaxRate& t) { fields(ar, t); }); });
    visit("departments", [&](auto& a) { fixedList(a, "departments", s.departments); });
    visit("nonFiscal", [&](auto& a) { fixedList(a, "nonFiscal", s.nonFiscal); });
    visit("paymentForms", [&](auto& a) {
        list(a, "paymentForms", s.paymentForms, kMaxPaymentForms, [](auto& ar, Named& n) { fields(ar, n); });
    });
    visit("settings", [&](auto& a) { fields(a, s.settings); });
    visit("day", [&](auto& a) { fields(a, s.day); });
    visit("coupon", [&](auto& a) { optional(a, "coupon", s.coupon, [](auto& ar, Coupon& c) { fields(ar, c); }); });
    visit("lastCoupon",
          [&](auto& a) { optional(a, "lastCoupon", s.lastCoupon, [](auto& ar, Coupon& c) { fields(ar, c); }); });
    visit("lastReceipt",
          [&](auto& a) { optional(a, "lastReceipt", s.lastReceipt, [](auto& ar, PaidReceipt& r) { fields(ar, r); }); });
    visit("document",
          [&](auto& a) { optional(a, "document", s.document, [](auto& ar, OpenDocument& d) { fields(ar, d); }); });
    visit("cheque", [&](auto& a) { optional(a, "cheque", s.cheque, [](auto& ar, Cheque& c) { fields(ar, c); }); });
    visit("tables",
          [&](auto& a) { list(a, "tables", s.tables, kMaxTables, [](auto& ar, Table& t) { fields(ar, t); }); });
    // The fiscal memory's records of rate, owner and clock changes: short
    // lists, appended to by a rate's programming, a day opened under a new
    // owner or a Z that sets the clock, kept as sections.
    visit("rateChanges", [&](auto& a) {
        list(a, "rateChanges", s.rateChanges, kMaxTaxRates, [](auto& ar, RateRecord& r) { fields(ar, r); });
    });
    visit("ownerChanges", [&](auto& a) {
        list(a, "ownerChanges", s.ownerChanges, kMaxLifetimeRecords, [](auto& ar, OwnerRecord& r) { fields(ar, r); });
    });
    visit("clockChanges", [&](auto& a) {
        list(a, "clockChanges", s.clockChanges, kMaxLifetimeRecords, [](auto& ar, ClockRecord& r) { fields(ar, r); });
    });
}

template <class T>
std::vector<std::string> rowsOf(const RowList<T>& values)
{
    std::vector<std::string> rows;
    rows.reserve(values.size());
    for (const T& value : values)
        rows.push_back(encodeRecord(value));
    return rows;
}

template <class T>
void fromRows(const std::vector<std::string>& rows, size_t most, RowList<T>& values)
{
    if (rows.size() > most)
        throw RecordError("linhas demais numa lista");
    std::vector<T> read(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        decodeRecord(rows[i], read[i]);
    // Room to grow as a list grown in memory has: the next item sold is not
    // the one that moves all the others.
    read.reserve(std::min(most, 2 * rows.size()));
    values = RowList<T>(std::move(read));
}

template <class Describe>
void readSection(const char* name, Describe describe, const std::string& text)
{
    RecordReader reader(text);
    RecordIn in{reader, false};
    describe(in);
    if (!reader.finished())
        throw RecordError(std::string("a seção ") + name + " tem linhas que esta versão não conhece");
}

template <class Describe>
std::string sectionText(Describe describe)
{
    RecordWriter writer;
    RecordOut out{writer, false};
    describe(out);
    return writer.take();
}

} // namespace

namespace {

const std::vector<const char*>& sectionNames()
{
    static const std::vector<const char*> names = [] {
        std::vector<const char*> all;
        PrinterState none;
        eachSection(none, [&](const char* name, auto) { all.push_back(name); });
        return all;
    }();
    return names;
}

} // namespace

size_t sectionCount()
{
    return sectionNames().size();
}

const char* sectionName(size_t index)
{
    return sectionNames().at(index);
}

void sectionBytesOf(const PrinterState& state, std::vector<std::string>& bytes)
{
    bytes.resize(sectionCount());
    size_t at = 0;
    eachSection(const_cast<PrinterState&>(state), [&](const char*, auto describe) { // RecordBytes only reads
        std::string& into = bytes[at++];
        into.clear();
        RecordBytes out{into};
        describe(out);
    });
}

void changedSections(const PrinterState& state, std::vector<std::string>& bytes, std::vector<size_t>& changed)
{
    bytes.resize(sectionCount());
    changed.clear();
    size_t at = 0;
    eachSection(const_cast<PrinterState&>(state),
                [&](const char*, auto describe) { // RecordSame and RecordBytes only read
                    std::string& was = bytes[at];
                    RecordSame same{was};
                    describe(same);
                    if (!same.holds()) {
                        was.clear();
                        RecordBytes out{was};
                        describe(out);
                        changed.push_back(at);
                    }
                    ++at;
                });
}

std::string sectionTextOf(const PrinterState& state, size_t index)
{
    std::string text;
    size_t at = 0;
    eachSection(const_cast<PrinterState&>(state), [&](const char*, auto describe) { // RecordOut only reads
        if (at++ == index)
            text = sectionText(describe);
    });
    return text;
}

void readSections(PrinterState& state, const std::map<std::string, std::string>& texts)
{
    static const std::map<std::string, std::string> defaults = sectionTextsOf(PrinterState{});
    eachSection(state, [&](const char* name, auto describe) {
        const auto found = texts.find(name);
        if (found == texts.end())
            return;
        readSection(name, describe, defaults.at(name)); // every field as a new printer has it
        readSection(name, describe, found->second);
    });
}

std::map<std::string, std::string> sectionTextsOf(const PrinterState& state)
{
    std::map<std::string, std::string> sections;
    eachSection(const_cast<PrinterState&>(state), [&](const char* name, auto describe) { // RecordOut only reads
        sections[name] = sectionText(describe);
    });
    return sections;
}

StateImage imageOf(const PrinterState& state)
{
    StateImage image;
    image.sections = sectionTextsOf(state);
    forEachRowList(const_cast<PrinterState&>(state), [&](const RowOwner& owner, const auto& list) { // only read
        std::vector<std::string> rows = rowsOf(list);
        switch (owner.kind) {
        case RowOwner::Kind::OpenCoupon:
            image.couponItems = std::move(rows);
            break;
        case RowOwner::Kind::LastCoupon:
            image.lastCouponItems = std::move(rows);
            break;
        case RowOwner::Kind::Table:
            image.tableItems[owner.table] = std::move(rows);
            break;
        case RowOwner::Kind::Menu:
            image.menu = std::move(rows);
            break;
        }
    });
    return image;
}

PrinterState stateOf(const StateImage& image)
{
    PrinterState s;
    eachSection(s, [&](const char* name, auto describe) {
        const auto found = image.sections.find(name);
        if (found != image.sections.end()) // else a section saved by no build so far: its defaults
            readSection(name, describe, found->second);
    });
    if (s.coupon)
        fromRows(image.couponItems, kMaxCouponItems, s.coupon->items);
    if (s.lastCoupon)
        fromRows(image.lastCouponItems, kMaxCouponItems, s.lastCoupon->items);
    for (Table& table : s.tables) {
        const auto found = image.tableItems.find(table.number);
        if (found != image.tableItems.end())
            fromRows(found->second, kMaxTableItems, table.items);
    }
    fromRows(image.menu, kMaxMenuItems, s.menu);
    return s;
}

} // namespace ondrixal
