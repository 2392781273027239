// The outcome of one command: the driver's return code and, when the printer
// itself answered, its status bytes.
#pragma once

#include <cstdint>
#include <string>

namespace ondrixal {

namespace st1 {
constexpr uint8_t kPaperOut = 128;
constexpr uint8_t kPaperLow = 64;
constexpr uint8_t kClockError = 32;
constexpr uint8_t kPrinterError = 16;
constexpr uint8_t kNoEscape = 8;
constexpr uint8_t kUnknownCommand = 4;
constexpr uint8_t kCouponOpen = 2;
constexpr uint8_t kParameterCount = 1;
} // namespace st1

namespace st2 {
constexpr uint8_t kParameterType = 128;
constexpr uint8_t kFiscalMemoryFull = 64;
constexpr uint8_t kCmosError = 32;
constexpr uint8_t kRateNotProgrammed = 16;
constexpr uint8_t kRateTableFull = 8;
constexpr uint8_t kCancelNotAllowed = 4;
constexpr uint8_t kOwnerNotProgrammed = 2;
constexpr uint8_t kNotExecuted = 1;
} // namespace st2

namespace code {
constexpr int32_t kExecuted = 1;
constexpr int32_t kCommunication = 0;
constexpr int32_t kExecution = -1;
constexpr int32_t kBadParameter = -2;
constexpr int32_t kRateNotProgrammed = -3;
constexpr int32_t kNoIni = -4;
constexpr int32_t kPort = -5;
constexpr int32_t kPrinterOff = -6;
constexpr int32_t kBankNotFound = -7;
constexpr int32_t kStatusFiles = -8;
} // namespace code

constexpr int32_t kAck = 6;
constexpr int32_t kNak = 21;

struct Result {
    int32_t code = code::kExecuted;
    int32_t ack = kAck;
    uint8_t st1 = 0;
    uint8_t st2 = 0;
    std::string reason; // why a command was refused, for Retorno.txt

    static Result ok() { return {}; }
    // The printer received the command and did not execute it.
    static Result refused(uint8_t st1Bits, uint8_t st2Bits, std::string why)
    {
        return {code::kExecuted, kAck, st1Bits, static_cast<uint8_t>(st2Bits | st2::kNotExecuted), std::move(why)};
    }
    // The driver refused the call before it reached the printer.
    static Result failed(int32_t driverCode, std::string why) { return {driverCode, kAck, 0, 0, std::move(why)}; }

    bool executed() const { return code == code::kExecuted && ack == kAck && (st2 & st2::kNotExecuted) == 0; }
};

} // namespace ondrixal
