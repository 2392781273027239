// The emulated printer as its window (or any other reader) sees it,
// read-only: its settings' conditions, its memory, its paper roll, the last
// call and the call log. The memory (memoria.db) is read on a connection of
// the view's own that only reads, in a snapshot of the last commit; the
// paper roll and the answer files are whole once the driver's commit is
// done. So the view never takes the driver's lock and the driver never
// waits for it.
#pragma once

#include "CallLog.h"
#include "MemoryConnection.h"
#include "PaperRoll.h"
#include "emulator/driver/CallRecord.h"
#include "emulator/driver/Settings.h"
#include "emulator/model/Clock.h"
#include "emulator/model/Money.h"
#include "emulator/model/State.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ondrixal::view {

enum class DayState {
    NotOpened, // no movement yet today
    Open, // movement today
    ReductionDone, // the Z of today is made: no more fiscal documents today
    ReductionDue, // a past day is still open
};

// A document the printer has open.
struct DocumentInProgress {
    std::string kind; // "Cupom fiscal", "Relatório gerencial", ...
    int64_t coo = 0;
    bool sale = false; // a coupon or ticket, with items and payments
    int items = 0; // the coupon's items not cancelled
    Cents total = 0;
    Cents due = 0; // what is still to be paid
    std::vector<Item> itemList; // a sale's items in order, the cancelled ones too
};

// One of the day's sales totalisers by tax: a programmed rate ("01" to
// "16") or substitution, exemption and no levy ("FF", "II", "NN").
struct RateTotal {
    std::string key;
    std::optional<TaxRate> rate; // none for FF, II and NN
    Cents total = 0; // the day's, net of discounts and increases
};

struct StatusTriple {
    int32_t ack = 0;
    int32_t st1 = 0;
    int32_t st2 = 0;
};

// The last call by any process, as Retorno.txt tells it.
struct LastCall {
    std::string function;
    int32_t returnCode = 0;
    std::optional<StatusTriple> status; // when it returned 1
    std::string reason; // why it was refused or failed
    std::string answer; // its serial answer
    std::string text; // Retorno.txt whole
};

// Retorno.txt's text read back; nothing when it is not one.
std::optional<LastCall> lastCallOf(const std::string& reply);

// A cheque being printed, and how far it got.
struct ChequeProgress {
    std::string bank;
    Cents amount = 0;
    ChequeStatus status = ChequeStatus::Waiting;
};

// A restaurant table with items.
struct OpenTable {
    int number = 0;
    Cents total = 0;
    std::vector<ItemSale> items;
};

// A numbered name the printer was programmed with (a department, a
// non-fiscal totaliser) and its totals of the day.
struct NumberedTotal {
    int number = 0;
    Named named;
};

struct PrinterFacts {
    std::string iniPath; // empty: no Ondrixal.ini found
    std::string problem; // why the printer's memory cannot be read, in Portuguese
    Conditions conditions; // as Ondrixal.ini sets them
    Machine machine; // [Printer] as Ondrixal.ini sets it
    int64_t clockOffsetDays = 0; // the clock's offset, whole days
    int64_t clockOffsetSeconds = 0; // and the seconds besides them
    int64_t printerTime = 0; // the printer's clock, seconds since the epoch
    LocalTime printerClock; // the same, its local date and time
    bool drawerOpen = false;
    DayState day = DayState::NotOpened;
    int32_t movementDate = 0; // yyyymmdd of the open day
    std::optional<DocumentInProgress> document;
    std::optional<ChequeProgress> cheque;
    int64_t coo = 0, crz = 0, cro = 0, ccf = 0, gnf = 0;
    Cents grandTotal = 0;
    std::vector<RateTotal> rateTotals; // each programmed rate in its order, then FF, II, NN
    std::vector<Named> paymentForms; // with the day's totals
    std::vector<NumberedTotal> departments, nonFiscal; // those programmed
    std::vector<OpenTable> tables;
    std::optional<LastCall> lastAnswer; // of the last call by any process, as Retorno.txt says it
    std::optional<StatusTriple> lastStatus; // its status, when it returned 1
    std::optional<CallRecord> lastCall; // the call log's newest record
};

// The messages of the status bits that are set, ST1 then ST2, from bit 7 down.
std::vector<std::string> statusMessages(const StatusTriple& triple);

// Each of the 16 status bits, ST1 then ST2, from bit 7 down.
struct StatusBit {
    int byte = 1; // 1: ST1, 2: ST2
    int bit = 7;
    const char* message = "";
};
const std::vector<StatusBit>& statusBits();

// What changed since the last look.
struct ViewChanges {
    bool facts = false; // anything facts() answers
    bool paper = false; // the paper roll
    bool calls = false; // the memory's call log
    explicit operator bool() const { return facts || paper || calls; }
};

class PrinterView {
public:
    PrinterView();
    ~PrinterView();
    PrinterView(const PrinterView&) = delete;
    PrinterView& operator=(const PrinterView&) = delete;

    // What may have changed since the last call: a commit to the memory
    // (its data version), the other files' size, time and identity, and
    // the minute (a day left open becomes due at midnight; the second
    // while a cheque prints or the drawer is open). Only stats and a
    // pragma, unless the ini changed.
    ViewChanges changed();

    PrinterFacts facts() const;
    // The whole paper roll's documents.
    std::vector<PaperDocument> paper() const;
    // The roll's documents that changed since the last call (all, the
    // first time): only the bytes printed since are read.
    PaperUpdate newPaper();
    // The files the last changed() looked at: the memory and its -wal,
    // Retorno.txt, the ini and the paper roll (those two when there is an
    // ini). A change to any of them is a reason to look again.
    const std::vector<std::string>& files() const { return files_; }
    // The call log the printer's memory keeps, on the view's connection.
    const CallLog& calls() const { return *calls_; }

private:
    static std::string memoryPath(const std::optional<Settings>& s);

    std::string factsSignature_, paperSignature_;
    std::vector<std::string> files_;
    int64_t callsVersion_ = -2;
    mutable bool timeMatters_ = false;
    std::unique_ptr<MemoryConnection> memory_;
    std::unique_ptr<DatabaseCallLog> calls_;
    PaperRoll roll_;
};

} // namespace ondrixal::view
