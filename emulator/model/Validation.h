// The limits of a loaded printer's memory: every number within what the
// printer itself can reach, and every reference between its parts pointing
// inside the state. A state that passes its own integrity check but was
// edited by hand, or written by a fault, is refused here before a command
// can overflow on it.
#pragma once

#include "State.h"

#include <optional>
#include <string>

namespace ondrixal {

// Whether the rows of the state's long lists (coupons', tables' items, the
// menu) are checked with the rest, or left to validateRow().
enum class Rows { Checked, Left };

// Nothing when the state is within its limits; else what is out of them.
std::optional<std::string> validateState(const PrinterState& state, Rows rows = Rows::Checked);
// The same for one row of a long list of the state.
std::optional<std::string> validateRow(const Item& item, const PrinterState& state);
std::optional<std::string> validateRow(const ItemSale& item, const PrinterState& state);
std::optional<std::string> validateRow(const MenuItem& item, const PrinterState& state);
// The same for one record of the fiscal memory of the printer in `state`
// (its tax keys are the state's rates).
std::optional<std::string> validateReduction(const ZRecord& record, const PrinterState& state);

} // namespace ondrixal
