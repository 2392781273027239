// A printer on the bench: the model with a fixed clock and an identity, no
// files, its fiscal memory in memory. Every command's state goes through the
// texts the storage keeps and back, so each test also checks that nothing is
// lost in the saving.
#pragma once

#include "emulator/model/Printer.h"
#include "emulator/model/Records.h"

#include <ctime>
#include <functional>
#include <string>

namespace ondrixal::test {

// 2026-12-21 10:00:00 UTC; the tests run with TZ=UTC.
constexpr int64_t kMonday = 1797847200;
constexpr int64_t kDay = 86400;

class FixedClock : public Clock {
public:
    int64_t now() const override { return at; }
    int64_t at = kMonday;
};

// ST2's bit of a command the printer refused, as most refusals answer it.
constexpr uint8_t kNo = st2::kNotExecuted;

inline Machine benchMachine()
{
    Machine m;
    m.identity = {"OX0000000000001", "MERCADO EXEMPLO LTDA", "Rua das Flores, 100", "12.345.678/0001-95",
                  "111.222.333.444"};
    return m;
}

struct Bench {
    PrinterState state;
    FiscalMemoryInMemory memory;
    FixedClock clock;
    Machine machine = benchMachine();
    std::string paper;
    std::string serial;

    Result run(const std::function<Result(Printer&)>& command)
    {
        Printer printer(state, memory, clock, machine);
        const Result result = printer.perform(command);
        paper += printer.printed();
        serial += printer.serialOutput();
        state = stateOf(imageOf(state));
        return result;
    }
    template <class T>
    T ask(T (Printer::*query)() const)
    {
        Printer printer(state, memory, clock, machine);
        return (printer.*query)();
    }

    // Common steps, each expected to succeed.
    void programRates();
    void openCoupon();
    void sell(const char* rate, Mills quantity, Mills unitPrice, Cents discount = 0);
    void closeWith(const char* form, Cents amount);
    void saleOf(Cents cents);
};

ItemSale itemSale(const char* rate, Mills quantity, Mills unitPrice, Cents discount = 0);

} // namespace ondrixal::test
