// The printer's conditions as the command line names them: one table for
// what `estado` shows and what `condicao` writes to Ondrixal.ini.
#pragma once

#include "emulator/view/PrinterView.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ondrixal::cli {

struct ConditionValue {
    const char* word; // as typed and shown: "desligada"
    const char* iniValue; // as Ondrixal.ini holds it: "off"
};

// A whole number a condition takes, within its range.
struct ConditionRange {
    int64_t least = 0;
    int64_t most = 0;
};

struct Condition {
    const char* name; // "energia"
    const char* section; // in Ondrixal.ini
    const char* key;
    std::vector<ConditionValue> values; // empty: a whole number within `range`
    ConditionRange range;
    // Its word as the facts read it ("ligada"), or its number.
    std::string (*current)(const view::PrinterFacts& facts);
};

const std::vector<Condition>& conditions();
// By its name; '-' stands for '_'. Null when there is none.
const Condition* findCondition(const std::string& name);

// Whether a condition of yes or no values ("sim"/"não").
bool isYesNo(const Condition& condition);

} // namespace ondrixal::cli
