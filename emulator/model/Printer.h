// The emulated fiscal printer: commands that check the printer's state,
// change it and print. The caller loads the state, runs one command and
// saves the state; the fiscal memory is reached through its interface; the
// printer itself touches no file.
#pragma once

#include "Clock.h"
#include "FiscalMemory.h"
#include "Layout.h"
#include "Result.h"
#include "State.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ondrixal {

// The printer's identity, as printed in every document's header.
struct Identity {
    std::string serialNumber;
    std::string owner;
    std::string address;
    std::string cnpj;
    std::string ie;
};

// Facts of the emulated machine that come from its settings, not its memory.
struct Machine {
    Identity identity;
    bool thermalHead = false; // no needles: the needle force command does not exist
    int64_t fiscalMemoryCapacity = 1825; // Z records the fiscal memory can hold
    int64_t drawerOpenSeconds = 10; // how long an opened drawer reads open
    int64_t chequeStepSeconds = 2; // each step of a cheque: positioning, positioned, printing
    bool simplifiedFiscalMemoryReading = false; // the reading's simplified form: one line a reduction
};

// Dinheiro, always the first payment form: the till's cash, in which change is given.
constexpr int kCashForm = 0;

// VerificaStatusCheque's answers.
enum class ChequeStatus { Done = 1, Printing = 2, Positioned = 3, Waiting = 4 };

enum class Adjustment { Increase, Discount };

// A passenger ticket's journey, printed in its header. No date (0) or time
// (-1) given: the printer's own.
struct Journey {
    bool printPaidAtEnd = false;
    bool emphasised = false; // boarding, seat and platform in double width
    std::string boarding;
    std::string destination;
    std::string line;
    std::string prefix;
    std::string agent;
    std::string agency;
    int32_t date = 0; // yyyymmdd
    int32_t time = -1; // hhmmss; -1 for none given
    std::string seat;
    std::string platform;
};

// A rate's label as printed: "T18,00%" for ICMS, "S5,00%" for ISS.
std::string labelOf(const TaxRate& rate);

class Printer {
public:
    Printer(PrinterState& state, FiscalMemory& memory, const Clock& clock, const Machine& machine);

    // One command as a call runs it: first what the printer did on its own
    // since the last one, then the command; an executed one's result also
    // carries what the printer has to say about it (in Retorno.txt).
    Result perform(const std::function<Result(Printer&)>& command);

    // What the last commands printed on the paper roll, and sent by the serial line.
    std::string printed() const { return sheet_.text(); }
    const std::string& serialOutput() const { return serial_; }

    // The coupon
    Result openCoupon(std::string_view buyerId);
    Result openTicket(const Journey& journey);
    Result sellItem(ItemSale sale);
    Result extendNextDescription(std::string_view description);
    Result useUnitForNextItem(std::string_view unit);
    Result cancelLastItem();
    Result cancelItem(int number);
    Result cancelCoupon();
    Result startClosing(Adjustment adjustment, AmountKind kind, int64_t value);
    Result pay(std::string_view form, Cents amount);
    Result finishClosing(std::string_view message);
    Result movePayment(std::string_view fromForm, std::string_view toForm, Cents amount);

    // The fiscal day and its readings
    Result readingX(bool bySerial);
    // With `clockAfter`, the Z then sets the printer's clock: never back
    // before the last fiscal memory record.
    Result reductionZ(std::optional<LocalTime> clockAfter = std::nullopt);
    Result openDay(Cents supply, std::string_view form);
    Result fiscalMemoryByDate(int32_t from, int32_t to, bool bySerial);
    Result fiscalMemoryByReduction(int64_t from, int64_t to, bool bySerial);
    // The last reduction's day, by the serial line: the Mapa Resumo, and the
    // master (60M) and analytic (60A) Tipo 60 records.
    Result summaryMap();
    Result type60Master();
    Result type60Analytic();

    // Non-fiscal documents
    Result managementReport(std::string_view text);
    Result closeManagementReport();
    Result nonFiscalReceipt(int totaliser, std::string_view form, Cents amount);
    Result supply(Cents amount, std::string_view form);
    Result withdrawal(Cents amount);
    // The voucher of a payment of the last coupon (`couponCoo` none: the last);
    // no amount: all that the form paid and no voucher took yet.
    Result openLinkedVoucher(std::string_view form, std::optional<Cents> amount, std::optional<int64_t> couponCoo);
    Result useLinkedVoucher(std::string_view text);
    Result closeLinkedVoucher();
    Result authenticate();

    // Cheques: `cheque.date` 0 is today.
    Result printCheque(Cheque cheque);
    Result cancelCheque();
    ChequeStatus chequeStatus() const;

    // Restaurant tables. An item is named by all its data: code, description,
    // rate, quantity, unit value and its increase or discount; a smaller
    // quantity is taken out of an item without increase or discount.
    Result registerTableSale(int table, const ItemSale& sale);
    Result cancelTableSale(int table, const ItemSale& sale);
    Result moveTableItem(int from, int to, const ItemSale& sale);
    Result moveTable(int from, int to);
    Result checkTable(int table, Adjustment adjustment, AmountKind kind, int64_t value);
    Result openTableCoupon(int table, std::string_view buyerId);
    // The open coupon closed at once: its closing started (with the table
    // check's increase or discount), paid and ended.
    Result closeInSummary(std::string_view form, std::string_view message);
    // Closed with the account split among `customers`: each pays his share
    // in cash, `shares` as given or, empty, the total in equal parts.
    Result splitAccount(int customers, const std::vector<Cents>& shares, std::string_view buyerId);
    Result openTablesReport(bool complete, bool bySerial);
    Result tableSalesBySerial(int table);
    Result printMenu(bool bySerial);

    // What the printer does on its own between commands: it ends a report
    // left open once a Z is due, and finishes printing a cheque.
    void catchUp();

    // Programming
    Result setCurrencySymbol(std::string_view symbol);
    Result setCurrencyName(bool plural, std::string_view name);
    Result toggleSummerTime();
    Result nameDepartment(int index, std::string_view name);
    Result nameNonFiscalTotaliser(int index, std::string_view name);
    Result programTaxRate(int64_t hundredths, bool iss);
    Result setTruncation(bool truncate);
    Result setLineSpacing(int64_t dots);
    Result setLinesBetweenCoupons(int64_t lines);
    Result setNeedleForce(int64_t level);
    Result reset();
    Result printConfiguration();
    Result printDepartments();
    Result openDrawer();

    // Queries: answers in the layouts documented in docs/emulator.
    std::string taxRates(bool issOnly) const;
    std::string issRateIndexes() const;
    std::string cancellations() const;
    std::string discounts() const;
    std::string lastReduction() const;
    std::string dateNow() const;
    std::string timeNow() const;
    std::string movementDate() const;
    std::string departments() const;
    int32_t fiscalFlags() const;
    std::string paymentForms() const;
    std::string grandTotal() const;
    std::string cancelledCoupons() const;
    std::string reductions() const;
    std::string serialNumber() const;
    std::string couponNumber() const;
    std::string lastItem() const;
    std::string nonFiscalTotals() const;
    std::string subtotal() const;
    std::string partialTotals() const;
    // A restaurant table's items, priced as its check prints them.
    Cents tableTotal(const Table& table) const;
    // A drawer opened before `closedAt` (pushed shut by hand) reads closed.
    bool drawerOpen(int64_t closedAt) const;
    bool drawerOpen() const { return drawerOpen(0); }

private:
    LocalTime now() const;
    int32_t today() const { return now().date; }

    Result fiscalDocumentAllowed() const;
    Result reductionPending() const;
    Result couponTakingItems() const;
    void startCoupon(const char* title, CouponKind kind, std::string_view buyerId);
    void printItemsHeader();
    void printJourney(const Journey& journey);
    Result nothingOpen() const;
    bool reductionDue() const;
    Result noMovement() const;
    void openDayIfNeeded();
    void recordOwnerIfChanged();
    // Whether a printed non-fiscal report may come now: the day's rules.
    Result printedReportAllowed(bool bySerial) const;
    bool couponCancellable() const;

    // The document's header; `counters`, the counters it bears besides the COO.
    void beginDocument(const char* title, const std::string& counters = {});
    // A non-fiscal document: the next GNF, and `counter` besides it.
    void beginNonFiscal(const char* title, const std::string& counter = {});
    void endDocument();
    void printText(std::string_view text);
    Result closeDocument(DocumentKind kind);
    void endOpenDocument();
    Result supplyAllowed(Cents amount, std::string_view form) const;
    void bookSupply(Cents amount, std::string_view form);
    void printChequeFace(const Cheque& cheque);
    void printReport(const char* title, bool bySerial, bool nonFiscal, const std::function<void()>& body);
    Result takeFromTable(Table& table, const ItemSale& wanted);
    Result tableItemNamed(ItemSale sale, ItemSale& item) const;
    Result tableItemOf(const ItemSale& sale, ItemSale& item) const;
    void printTable(const Table& table);
    Result startClosingWithTableAdjustment();
    Result priceItem(const ItemSale& sale, Item& item) const;
    // The sale's rate and value as an item takes them, or the refusal.
    Result checkSale(const ItemSale& sale, Item& item) const;
    Result salesFit(Cents added) const;
    Result formCanTake(int form, Cents amount) const;
    Result paymentFits(const Coupon& coupon, int form, Cents amount) const;
    void takePayment(Coupon& coupon, int form, Cents amount);
    void settleWhenPaid(Coupon& coupon);
    void printItem(const Item& item);
    Result resolveRate(const std::string& rate, std::string& taxKey) const;
    std::string taxLabel(const std::string& taxKey) const;
    int findOrAddForm(std::string_view form);
    int findForm(std::string_view form) const;
    Cents heldBy(const Coupon& coupon, int form) const;

    // Whether a change record is in a reading's period: by the reduction
    // that closes its day, or by its date.
    using FiscalPeriod = std::function<bool(int64_t dayCrz, int32_t date)>;
    Result readFiscalMemory(const std::function<std::vector<ZRecord>()>& recordsInRange, const FiscalPeriod& inPeriod,
                            const std::function<Cents()>& grandTotalBefore, bool bySerial, const std::string& range);
    void printChangeRecords(const FiscalPeriod& inPeriod);
    // No room for another reduction: the records, or the CRZ's digits.
    bool fiscalMemoryFull() const
    {
        return memory_.count() >= machine_.fiscalMemoryCapacity || state_.crz >= kMaxReductions;
    }
    int64_t lastFiscalMoment() const;
    Result clockSettableTo(const LocalTime& wanted) const;
    void setClock(const LocalTime& wanted);

    PrinterState& state_;
    FiscalMemory& memory_;
    const Clock& clock_;
    const Machine& machine_;
    Sheet sheet_;
    std::string serial_;
};

} // namespace ondrixal
