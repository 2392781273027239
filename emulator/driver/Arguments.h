// Reading the driver's text arguments: Windows-1252 in, checked and parsed.
// A failed check is the driver's -2, before anything reaches the printer.
#pragma once

#include "emulator/model/Money.h"
#include "emulator/model/Printer.h"
#include "emulator/model/State.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ondrixal {

// The argument as UTF-8, control characters kept (the printer lays them out).
std::string textOf(const char* argument);

// The texts of one call that the printer prints, under one rule: a text of
// one line holds no control character (a line break included), a text of
// several lines (a memo) none but its line breaks. A call with a text that
// breaks the rule is refused (-2) before it reaches the printer.
class PrintedTexts {
public:
    static constexpr const char* kRule =
        "um texto impresso tem um caractere de controle ou uma quebra de linha onde não são permitidos";

    // A text of one line, blanks around it dropped.
    std::string line(const char* argument);
    // A text of several lines, as given.
    std::string lines(const char* argument);
    bool followRule() const { return followed_; }

private:
    bool followed_ = true;
};

// A text with no control character, a line break included.
bool isOneLine(const std::string& text);

std::string upper(std::string text);
bool isOneOf(const std::string& text, const char* first, const char* second);

// A payment form's description: 1 to 16 characters, no control characters.
bool isFormName(const std::string& name);
// A department's or non-fiscal totaliser's name: 1 to 19 characters, no
// control characters.
bool isRegisterName(const std::string& name);

// A text of `least` to `most` characters.
bool lengthWithin(const std::string& utf8, size_t least, size_t most);

// An amount of money: digits with up to two decimals after a comma.
std::optional<Cents> moneyOf(const std::string& text);
// A percentage below 100: "10" or "12,50", in hundredths.
std::optional<int64_t> percentOf(const std::string& text);

// A buyer's CPF or CNPJ: up to 29 digits, dots, dashes, slashes and blanks.
bool isBuyerId(const std::string& id);

// An increase "A" or a discount "D", by value "$" (an amount) or by
// percentage "%" (below 100), and its value.
struct AdjustmentArgument {
    Adjustment adjustment;
    AmountKind kind;
    int64_t value; // cents, or hundredths of a percent
};
std::optional<AdjustmentArgument> adjustmentOf(const char* increaseOrDiscount, const char* kind, const char* value);

// An item's code, description (one line each) and rate as the caller names it.
ItemSale itemNamed(PrintedTexts& texts, const char* code, const char* description, const char* rate);

// A unit value typed with three decimals keeps them; any other has two.
int priceDecimalsOf(const std::string& text);

// "ddmmyy" or "ddmmyyyy" as yyyymmdd, for a real calendar day.
std::optional<int32_t> dateOf(const std::string& text);
// "hhmmss" as hhmmss.
std::optional<int32_t> timeOf(const std::string& text);
// One to `most` digits.
std::optional<int64_t> numberOf(const std::string& text, size_t most);

} // namespace ondrixal
