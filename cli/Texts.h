// How the command line writes the printer's facts and calls: the Portuguese
// texts people read and the JSON a script reads (docs/cli.md).
#pragma once

#include "emulator/view/CallLog.h"
#include "emulator/view/PanelTexts.h"
#include "emulator/view/PrinterView.h"

#include <cstdint>
#include <string>

namespace ondrixal::cli {

using view::counterText;
using view::dateText;
using view::moneyText;
using view::statusText;

std::string isoDate(int32_t yyyymmdd); // "2027-01-03"
std::string timeText(int32_t hhmmss); // "15:04:05"

// "executada", "recusada pela impressora", "falha do driver"
std::string outcomeText(view::Outcome outcome);
// The same as JSON writes it: "executada", "recusada", "falha".
std::string outcomeKey(view::Outcome outcome);
view::Outcome outcomeOf(int32_t returnCode, const view::StatusTriple& triple);

// A call of the log on one line, and as one JSON object.
std::string callLine(const CallRecord& record);
std::string callJson(const CallRecord& record);

} // namespace ondrixal::cli
