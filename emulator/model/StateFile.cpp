#include "StateFile.h"

#include "Records.h"
#include "Validation.h"

#include <cinttypes>
#include <cstdio>

namespace ondrixal {

namespace {

const char* const kMagic = "ONDRIXAL-STATE";

// FNV-1a in its 64-bit form: each byte is xored in before the multiplication, whose product wraps
// modulo 2^64.
uint64_t fnv1a(const std::string& text)
{
    uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        // Through unsigned char, since a signed char would extend its sign: byte 0xE9 would then
        // flip the upper 56 bits too, and the checksum would depend on the platform.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

std::string hex(uint64_t value)
{
    // Sixteen digits and the closing NUL. Zero padding keeps the width fixed: 255 gives
    // 00000000000000ff.
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016" PRIx64, value);
    return buffer;
}

// The file's fields in their order; a version that did not have a field
// simply has no line for it.
template <class A>
void fileFields(A& a, StateFileContents& file)
{
    PrinterState& s = file.state;
    a("coo", s.coo);
    a("crz", s.crz);
    a("cro", s.cro);
    a("grandTotal", s.grandTotal);
    a("clockAdjust", s.clockAdjustSeconds);
    list(a, "taxRates", s.taxRates, kMaxTaxRates, [](A& ar, TaxRate& t) { fields(ar, t); });
    fixedList(a, "departments", s.departments);
    fixedList(a, "nonFiscal", s.nonFiscal);
    list(a, "paymentForms", s.paymentForms, kMaxPaymentForms, [](A& ar, Named& n) { fields(ar, n); });
    fields(a, s.settings);
    a("movementDate", s.movementDate);
    a("reducedOnDate", s.reducedOnDate);
    fields(a, s.day);
    optional(a, "coupon", s.coupon, [](A& ar, Coupon& c) { fields(ar, c); });
    optional(a, "lastCoupon", s.lastCoupon, [](A& ar, Coupon& c) { fields(ar, c); });
    a("nextDescription", s.nextDescription);
    a("nextUnit", s.nextUnit);
    a("drawerOpenedAt", s.drawerOpenedAt);
    list(a, "fiscalMemory", file.fiscalMemory, kMaxLifetimeRecords, [](A& ar, ZRecord& z) { fields(ar, z); });
    a("paperLength", file.paperLength);
    a("lastPrintout", file.lastPrintout);
    a("ccf", s.ccf);
    a("gnf", s.gnf);
    a("grg", s.grg);
    a("cdc", s.cdc);
    optional(a, "document", s.document, [](A& ar, OpenDocument& d) { fields(ar, d); });
    a("authenticatedCoo", s.authenticatedCoo);
    a("authentications", s.authentications);
    optional(a, "cheque", s.cheque, [](A& ar, Cheque& c) { fields(ar, c); });
    list(a, "tables", s.tables, kMaxTables, [](A& ar, Table& t) { fields(ar, t); });
    list(a, "menu", s.menu, kMaxMenuItems, [](A& ar, MenuItem& m) { fields(ar, m); });
    list(a, "rateChanges", s.rateChanges, kMaxTaxRates, [](A& ar, RateRecord& r) { fields(ar, r); });
    list(a, "ownerChanges", s.ownerChanges, kMaxLifetimeRecords, [](A& ar, OwnerRecord& r) { fields(ar, r); });
    list(a, "clockChanges", s.clockChanges, kMaxLifetimeRecords, [](A& ar, ClockRecord& r) { fields(ar, r); });
}

// Files of before version 3 kept no record of the rates' programming: their
// rates are taken as in force from the first day.
void migrate(int version, PrinterState& s)
{
    // A version 2 file with three rates gets three records here; validateState wants as many
    // records as rates.
    if (version < 3 && s.rateChanges.empty())
        for (const TaxRate& rate : s.taxRates)
            s.rateChanges.push_back(RateRecord{0, 0, 0, rate});
}

std::string header(int version)
{
    return std::string(kMagic) + ' ' + std::to_string(version) + '\n';
}

// The version named on the first line, when it is one this build reads.
int versionOf(const std::string& text)
{
    // The header compared includes its line break, so a first line ending in 12 is not taken for
    // version 1.
    for (int version = 1; version <= kStateVersion; ++version)
        if (text.compare(0, header(version).size(), header(version)) == 0)
            return version;
    throw StateFileError("versão desconhecida do arquivo de estado");
}

} // namespace

std::string checksumLine(const std::string& body)
{
    return "checksum " + hex(fnv1a(body)) + '\n';
}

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
        throw StateFileError("não é um arquivo de estado");
    const int version = versionOf(text);
    // The last occurrence, as a field's text may hold the same word. Everything from there to the
    // end must equal the rebuilt line, so a changed byte or text after the checksum is refused.
    const size_t last = text.rfind("checksum ");
    if (last == std::string::npos || text.substr(last) != checksumLine(text.substr(0, last)))
        throw StateFileError("a soma de verificação não confere: o arquivo está danificado ou cortado");
    StateFileContents file;
    const size_t start = header(version).size();
    try {
        RecordReader reader(text.substr(start, last - start));
        RecordIn in{reader};
        fileFields(in, file);
        if (!reader.finished())
            throw StateFileError("linhas inesperadas depois do último campo");
    } catch (const RecordError& e) {
        throw StateFileError(e.what());
    }
    // Has to come before the validation, which counts the rate records.
    migrate(version, file.state);
    if (const std::optional<std::string> problem = validateState(file.state))
        throw StateFileError(*problem);
    // The fiscal memory lies beside the state, not in it, so validateState has not seen these
    // records.
    for (const ZRecord& z : file.fiscalMemory)
        if (const std::optional<std::string> problem = validateReduction(z, file.state))
            throw StateFileError(*problem);
    return file;
}

} // namespace ondrixal
