// The emulated printer as its window shows it, read-only: its settings'
// conditions, its memory, its paper roll and the status of the last call.
// The memory (memoria.db) is read on a connection of the view's own that
// only reads, in a snapshot of the last commit; the paper roll and the
// answer files are whole once the driver's commit is done. So the view
// never takes the driver's lock and the driver never waits for it.
#pragma once

#include "emulator/driver/CallRecord.h"
#include "emulator/driver/Settings.h"
#include "emulator/model/Clock.h"
#include "emulator/model/Money.h"
#include "emulator/model/State.h"
#include "PaperRoll.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ondrixal::view {

enum class DayState {
    NotOpened,     // no movement yet today
    Open,          // movement today
    ReductionDone, // the Z of today is made: no more fiscal documents today
    ReductionDue,  // a past day is still open
};

// A document the printer has open.
struct DocumentInProgress {
    std::string kind; // "Cupom fiscal", "Relatório gerencial", ...
    int64_t coo = 0;
    bool sale = false; // a coupon or ticket, with items and payments
    int items = 0;     // the coupon's items not cancelled
    Cents total = 0;
    Cents due = 0;     // what is still to be paid
    std::vector<Item> itemList; // a sale's items in order, the cancelled ones too
};

// One of the day's sales totalisers by tax: a programmed rate ("01" to
// "16") or substitution, exemption and no levy ("FF", "II", "NN").
struct RateTotal {
    std::string key;
    std::optional<TaxRate> rate; // none for FF, II and NN
    Cents total = 0;             // the day's, net of discounts and increases
};

struct StatusTriple {
    int32_t ack = 0;
    int32_t st1 = 0;
    int32_t st2 = 0;
};

struct PrinterFacts {
    std::string iniPath;     // empty: no Ondrixal.ini found
    std::string problem;     // why the printer's memory cannot be read, in Portuguese
    Conditions conditions;   // as Ondrixal.ini sets them
    int64_t clockOffsetDays = 0;
    bool drawerOpen = false;
    DayState day = DayState::NotOpened;
    int32_t movementDate = 0; // yyyymmdd of the open day
    std::optional<DocumentInProgress> document;
    int64_t coo = 0, crz = 0, cro = 0, ccf = 0, gnf = 0;
    Cents grandTotal = 0;
    LocalTime printerClock;              // the printer's date and time when read
    std::vector<RateTotal> rateTotals;   // each programmed rate in its order, then FF, II, NN
    std::vector<Named> paymentForms;     // Dinheiro first, with what each holds
    std::optional<StatusTriple> lastStatus; // of the last call by any process
    std::optional<CallRecord> lastCall;  // the call log's newest record
};

// The messages of the status bits that are set, ST1 then ST2, from bit 7 down.
std::vector<std::string> statusMessages(const StatusTriple& triple);

class PrinterView {
public:
    PrinterView();
    ~PrinterView();
    PrinterView(const PrinterView&) = delete;
    PrinterView& operator=(const PrinterView&) = delete;

    // True when anything the window shows may have changed since the last
    // call: a commit to the memory (its data version), the other files'
    // size, time and identity, and the minute (a day left open becomes due
    // at midnight). Only stats and a pragma, unless the ini changed.
    bool changed();

    PrinterFacts facts() const;
    std::vector<PaperDocument> paper() const;

private:
    class Memory;
    std::string signature_;
    std::unique_ptr<Memory> memory_;
};

} // namespace ondrixal::view
