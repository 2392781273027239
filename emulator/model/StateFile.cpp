#include "StateFile.h"

#include "Records.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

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

// The file's fields in their order; a version that did not have a field
// simply has no line for it.
template <class A> void fileFields(A& a, StateFileContents& file)
{
    PrinterState& s = file.state;
    a("coo", s.coo); a("crz", s.crz); a("cro", s.cro); a("grandTotal", s.grandTotal);
    a("clockAdjust", s.clockAdjustSeconds);
    list(a, "taxRates", s.taxRates, kMaxTaxRates, [](A& ar, TaxRate& t) { fields(ar, t); });
    fixedList(a, "departments", s.departments);
    fixedList(a, "nonFiscal", s.nonFiscal);
    list(a, "paymentForms", s.paymentForms, kMaxPaymentForms, [](A& ar, Named& n) { fields(ar, n); });
    fields(a, s.settings);
    a("movementDate", s.movementDate); a("reducedOnDate", s.reducedOnDate);
    fields(a, s.day);
    optional(a, "coupon", s.coupon, [](A& ar, Coupon& c) { fields(ar, c); });
    optional(a, "lastCoupon", s.lastCoupon, [](A& ar, Coupon& c) { fields(ar, c); });
    a("nextDescription", s.nextDescription); a("nextUnit", s.nextUnit);
    a("drawerOpenedAt", s.drawerOpenedAt);
    list(a, "fiscalMemory", file.fiscalMemory, 1000000, [](A& ar, ZRecord& z) { fields(ar, z); });
    a("paperLength", file.paperLength); a("lastPrintout", file.lastPrintout);
    a("ccf", s.ccf); a("gnf", s.gnf); a("grg", s.grg); a("cdc", s.cdc);
    optional(a, "document", s.document, [](A& ar, OpenDocument& d) { fields(ar, d); });
    a("authenticatedCoo", s.authenticatedCoo); a("authentications", s.authentications);
    optional(a, "cheque", s.cheque, [](A& ar, Cheque& c) { fields(ar, c); });
    list(a, "tables", s.tables, kMaxTables, [](A& ar, Table& t) { fields(ar, t); });
    list(a, "menu", s.menu, kMaxMenuItems, [](A& ar, MenuItem& m) { fields(ar, m); });
}

void require(bool holds, const char* what)
{
    if (!holds)
        throw StateFileError(std::string("inconsistent state: ") + what);
}

void checkTaxKey(const std::string& key, const PrinterState& s)
{
    const bool fixed = key == kSubstitution || key == kExempt || key == kNotLevied;
    const int index = fixed || key.size() != 2 ? 0 : std::atoi(key.c_str());
    require(fixed || (index >= 1 && index <= static_cast<int>(s.taxRates.size())), "an item's tax rate");
}

void checkCoupon(const Coupon& c, const PrinterState& s)
{
    for (const Item& item : c.items) {
        require(item.department >= 0 && item.department <= kDepartments, "an item's department");
        checkTaxKey(item.taxKey, s);
    }
    for (const Payment& p : c.linked)
        require(p.form >= 0 && p.form < static_cast<int>(s.paymentForms.size()), "a voucher's form");
    for (const Payment& p : c.payments)
        require(p.form >= 0 && p.form < static_cast<int>(s.paymentForms.size()), "a payment's form");
    require(c.changeForm >= -1 && c.changeForm < static_cast<int>(s.paymentForms.size()), "the change's form");
}

// References between the parts of the state: a file that passes its
// checksum but points outside its own tables is refused all the same.
void checkConsistent(const PrinterState& s)
{
    require(!s.paymentForms.empty(), "no payment form");
    require(s.settings.needleForce >= 0 && s.settings.needleForce <= 2, "the needle force");
    require(s.settings.linesBetweenCoupons >= 0 && s.settings.linesBetweenCoupons <= 99, "the lines between coupons");
    if (s.cheque)
        for (const int column : {s.cheque->layout.amountColumn, s.cheque->layout.wordsColumn, s.cheque->layout.payeeColumn, s.cheque->layout.cityColumn})
            require(column >= 1 && column <= kPaperColumns, "a cheque layout's column");
    for (const auto* coupon : {&s.coupon, &s.lastCoupon})
        if (*coupon)
            checkCoupon(**coupon, s);
    for (const Table& table : s.tables)
        for (const ItemSale& item : table.items)
            checkTaxKey(item.rate, s);
    for (const MenuItem& item : s.menu)
        checkTaxKey(item.taxKey, s);
}

std::string header(int version) { return std::string(kMagic) + ' ' + std::to_string(version) + '\n'; }

// The version named on the first line, when it is one this build reads.
int versionOf(const std::string& text)
{
    for (int version = 1; version <= kStateVersion; ++version)
        if (text.compare(0, header(version).size(), header(version)) == 0)
            return version;
    throw StateFileError("unknown state file version");
}

} // namespace

std::string checksumLine(const std::string& body) { return "checksum " + hex(fnv1a(body)) + '\n'; }

std::string encodeState(const StateFileContents& contents)
{
    RecordWriter writer;
    RecordOut out{writer};
    fileFields(out, const_cast<StateFileContents&>(contents)); // RecordOut only reads
    const std::string body = header(kStateVersion) + writer.take();
    return body + checksumLine(body);
}

StateFileContents decodeState(const std::string& text)
{
    const std::string magic = std::string(kMagic) + ' ';
    if (text.compare(0, magic.size(), magic) != 0)
        throw StateFileError("not a state file");
    const int version = versionOf(text);
    const size_t last = text.rfind("checksum ");
    if (last == std::string::npos || text.substr(last) != checksumLine(text.substr(0, last)))
        throw StateFileError("the checksum does not match: the file is damaged or cut short");
    StateFileContents file;
    const size_t start = header(version).size();
    try {
        RecordReader reader(text.substr(start, last - start));
        RecordIn in{reader};
        fileFields(in, file);
        if (!reader.finished())
            throw StateFileError("unexpected lines after the last field");
    } catch (const RecordError& e) {
        throw StateFileError(e.what());
    }
    checkConsistent(file.state);
    return file;
}

} // namespace ondrixal
