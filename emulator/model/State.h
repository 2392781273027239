// The emulated printer's working memory: everything a real printer keeps
// besides its fiscal memory. The storage saves it in sections (Records.h),
// writing after each command only the sections and rows that changed.
#pragma once

#include "Money.h"
#include "RowList.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ondrixal {

constexpr int kMaxTaxRates = 16;
constexpr int kDepartments = 20;
constexpr int kNonFiscalTotalisers = 30;
constexpr int kMaxPaymentForms = 50;
constexpr int kPaperColumns = 48;
constexpr int kMaxAuthentications = 4; // per document
constexpr int kMaxTables = 100; // restaurant tables open at once
constexpr int kMaxTableItems = 200; // items registered to one table
constexpr int kMaxMenuItems = 500;
constexpr size_t kMaxCouponItems = 999; // the item number has three digits
constexpr size_t kMaxPayments = 100; // entries of a coupon's payments, and of its vouchers' shares
constexpr int64_t kMaxItemValue = 99999999999; // cents: 999.999.999,99

// The counters' widths, as the printer prints and answers them. The
// document counters wrap as a printer's do; the others stop at their last
// number, and what would pass it is refused.
constexpr int64_t kMaxDocumentCounter = 999999; // COO, CCF, GNF, GRG: after it comes 1
constexpr int64_t kMaxVoucherCounter = 9999; // CDC: after it comes 1
constexpr int64_t kMaxReductions = 9999; // CRZ
constexpr int64_t kMaxRestarts = 999; // CRO: three digits in the Tipo 60 master record
constexpr int64_t kMaxDayCount = 9999; // a day's cancelled coupons, a department's items, a totaliser's receipts

// The next number of a counter that wraps after `most`.
constexpr int64_t nextOf(int64_t counter, int64_t most)
{
    return counter >= most ? 1 : counter + 1;
}

// Totaliser keys: "01".."16" for the programmed rates, then the fixed ones.
inline const char* const kSubstitution = "FF";
inline const char* const kExempt = "II";
inline const char* const kNotLevied = "NN";

struct TaxRate {
    bool iss = false;
    int64_t hundredths = 0; // 1800 is 18,00 %
};

struct Named {
    std::string name;
    Cents total = 0;
    int64_t count = 0;
};

struct Item {
    int number = 0;
    std::string code;
    std::string description;
    std::string taxKey;
    std::string unit;
    Mills quantity = 0;
    Mills unitPrice = 0;
    int priceDecimals = 2;
    Cents gross = 0;
    Cents discount = 0;
    Cents increase = 0;
    int department = 0; // 1..20, 0 for none
    bool cancelled = false;

    Cents net() const { return gross - discount + increase; }
};

struct Payment {
    int form = 0; // index into PrinterState::paymentForms
    Cents amount = 0;
};

// What `payments` hold of `form`.
Cents totalOf(const std::vector<Payment>& payments, int form);

enum class CouponPhase { Selling = 0, Totalised = 1, Paid = 2 };
enum class CouponKind { Sale = 0, Ticket = 1, Restaurant = 2 };

struct Coupon {
    int64_t coo = 0;
    std::string buyerId;
    CouponPhase phase = CouponPhase::Selling;
    RowList<Item> items;
    Cents adjustment = 0; // increase (> 0) or discount (< 0) on the subtotal
    std::vector<Payment> payments;
    int changeForm = -1; // the form whose payment the change came out of
    bool cancelled = false;
    std::vector<Payment> linked; // amounts of its payments taken by linked vouchers
    CouponKind kind = CouponKind::Sale;
    bool paidAtEnd = false; // a ticket prints the amount paid after its payments
    int table = 0; // a restaurant coupon's table
    Cents tableAdjustment = 0; // the table check's increase (> 0) or discount (< 0)
    int64_t tableRate = 0; // that check's percentage (hundredths), which follows the items; 0: by value

    Cents itemsTotal() const;
    Cents total() const { return itemsTotal() + adjustment; }
    Cents paid() const;
    Cents change() const { return paid() > total() ? paid() - total() : 0; }
    Cents paidWith(int form) const;
    Cents linkedWith(int form) const;
    int liveItems() const;
};

// The sales of one tax: ICMS (its rates and the fixed totalisers FF, II,
// NN) or ISS (its rates), which a printer books apart.
struct SalesTotals {
    Cents gross = 0; // items sold and increases, before cancellations and discounts
    Cents cancellations = 0; // items and coupons cancelled
    Cents discounts = 0;
    Cents increases = 0;

    // What the rates' totals of the tax add up to.
    Cents net() const { return gross - cancellations - discounts; }
};

// The day's running totals, zeroed by the Z reduction.
struct DayTotals {
    SalesTotals icms;
    SalesTotals iss;
    std::map<std::string, Cents> byTaxKey; // net of discounts and increases, a coupon's shared out over its rates
    int64_t cancelledCoupons = 0;
    Cents supplies = 0;
    Cents withdrawals = 0;
    Cents receipts = 0; // non-fiscal receipts, all totalisers

    // Both taxes together: the day's gross sales, by which the grand total grows.
    Cents gross() const { return icms.gross + iss.gross; }
    Cents cancellations() const { return icms.cancellations + iss.cancellations; }
    Cents discounts() const { return icms.discounts + iss.discounts; }
    Cents increases() const { return icms.increases + iss.increases; }
    Cents net() const { return icms.net() + iss.net(); }

    Cents taxTotal(const std::string& key) const
    {
        const auto found = byTaxKey.find(key);
        return found == byTaxKey.end() ? 0 : found->second;
    }
};

// One fiscal memory record, written by each Z reduction.
struct ZRecord {
    int64_t crz = 0;
    int64_t coo = 0;
    int64_t cro = 0;
    int32_t movementDate = 0; // yyyymmdd
    int32_t date = 0; // yyyymmdd of the reduction itself
    int32_t time = 0; // hhmmss
    Cents grandTotal = 0;
    DayTotals totals;
    std::vector<Named> nonFiscal; // the receipt totalisers that had movement
    int64_t ccf = 0; // the counters at the reduction
    int64_t gnf = 0;
    int64_t grg = 0;
    int64_t cdc = 0;
};

// Fiscal memory records of the printer's own changes, appended and never
// altered. `crz` is the number of Z reductions made before the change, so a
// change belongs to the day after that reduction.
struct RateRecord {
    int64_t crz = 0;
    int32_t date = 0; // yyyymmdd
    int32_t time = 0; // hhmmss
    TaxRate rate; // programmed as the next index
};

struct OwnerRecord {
    int64_t crz = 0;
    int32_t date = 0;
    int32_t time = 0;
    std::string owner;
    std::string cnpj;
    std::string ie;
};

struct ClockRecord {
    int64_t crz = 0;
    int32_t date = 0; // the clock before the change
    int32_t time = 0;
    int32_t newDate = 0; // the clock after it
    int32_t newTime = 0;
};

enum class DocumentKind { Report = 1, Voucher = 2 };

// A non-fiscal document that stays open for more text: a management report,
// or a voucher linked to the payment of the last coupon.
struct OpenDocument {
    DocumentKind kind = DocumentKind::Report;
    int64_t coo = 0;
    int64_t couponCoo = 0; // the voucher's coupon
};

// Where a bank's cheque takes its fields: 1-based columns of the printout.
struct ChequeLayout {
    int amountColumn = 36;
    int wordsColumn = 1;
    int payeeColumn = 1;
    int cityColumn = 20;
};

enum class AmountKind { Value, Percent };

// One item as the driver's callers describe it, arguments already parsed;
// also an item registered to a restaurant table, its rate then resolved to
// its totaliser's key.
struct ItemSale {
    std::string code;
    std::string description;
    std::string rate; // the caller's text: index, value or fixed code
    Mills quantity = 0;
    Mills unitPrice = 0;
    int priceDecimals = 2;
    AmountKind discountKind = AmountKind::Value;
    int64_t discount = 0; // cents, or hundredths of a percent
    Cents increase = 0;
    int department = 0;
    std::string unit;
};

struct Table {
    int number = 0;
    RowList<ItemSale> items;
    Cents adjustment = 0; // of its check: increase (> 0) or discount (< 0); any change of items drops it
    int64_t adjustmentRate = 0; // the check's percentage (hundredths); 0: by value
};

// An item of the menu: every item registered to a table, by its code.
struct MenuItem {
    std::string code;
    std::string description;
    std::string taxKey;
    Mills unitPrice = 0;
    int priceDecimals = 2;
};

// A cheque in the printer: put in, positioned, printed, then out.
struct Cheque {
    std::string bank;
    ChequeLayout layout;
    Cents amount = 0;
    std::string payee;
    std::string city;
    int32_t date = 0; // yyyymmdd
    std::string message;
    int64_t startedAt = 0; // seconds since the epoch
};

// The last non-fiscal receipt of the day, to which a voucher may be linked
// as to a coupon's payment.
struct PaidReceipt {
    int64_t coo = 0;
    Payment payment;
    std::vector<Payment> linked; // the amounts its vouchers took
};

struct PrinterSettings {
    std::string currencySymbol = "R";
    std::string currencySingular = "Real";
    std::string currencyPlural = "Reais";
    bool summerTime = false;
    bool truncate = false;
    int64_t lineSpacing = 0;
    int64_t linesBetweenCoupons = 8;
    int64_t needleForce = 0;
};

struct PrinterState {
    int64_t coo = 0; // last document number used
    int64_t crz = 0; // Z reductions made
    int64_t cro = 1; // operation restarts
    int64_t ccf = 0; // fiscal coupons
    int64_t gnf = 0; // non-fiscal documents
    int64_t grg = 0; // management reports
    int64_t cdc = 0; // linked vouchers
    Cents grandTotal = 0; // never decreases
    int64_t clockAdjustSeconds = 0; // the printer's clock against the computer's

    std::vector<TaxRate> taxRates;
    std::array<Named, kDepartments> departments;
    std::array<Named, kNonFiscalTotalisers> nonFiscal;
    std::vector<Named> paymentForms{Named{"Dinheiro", 0, 0}};
    PrinterSettings settings;

    int32_t movementDate = 0; // yyyymmdd of the open fiscal day; 0: none open
    int32_t reducedOnDate = 0; // yyyymmdd on which a Z closed fiscal documents
    DayTotals day;

    std::optional<Coupon> coupon; // the coupon being made
    std::optional<Coupon> lastCoupon; // the last closed coupon, for its cancelling
    std::optional<PaidReceipt> lastReceipt;
    std::string nextDescription; // applies to the next item sold
    std::string nextUnit;
    std::optional<OpenDocument> document; // the non-fiscal document left open

    // Authentications of the last document, which a printer limits.
    int64_t authenticatedCoo = 0;
    int64_t authentications = 0;

    std::optional<Cheque> cheque; // the cheque being printed

    std::vector<Table> tables; // restaurant tables with items, by number
    RowList<MenuItem> menu;

    int64_t drawerOpenedAt = 0; // seconds since the epoch; 0: not opened
    int64_t lastDocumentAt = 0; // yyyymmddhhmmss of the last document's header; 0: none

    // The ini's owner seen while a day was open, which the fiscal memory
    // records at the next day's opening; until then documents bear the
    // recorded one. Empty: none seen.
    std::string awaitedOwner;
    std::string awaitedCnpj;
    std::string awaitedIe;

    // The records of the printer's own changes, appended to and never
    // changed, as the fiscal memory keeps them.
    std::vector<RateRecord> rateChanges;
    std::vector<OwnerRecord> ownerChanges;
    std::vector<ClockRecord> clockChanges;

    // The fiscal memory's records are not here: the model reaches them
    // through FiscalMemory (FiscalMemory.h), a command reading only those it
    // reports on.
};

} // namespace ondrixal
