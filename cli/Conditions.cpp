#include "Conditions.h"

#include <algorithm>

namespace ondrixal::cli {

namespace {

const std::vector<ConditionValue> kYesNo = {{"sim", "yes"}, {"não", "no"}};
// In the order of Paper and Drawer.
const std::vector<ConditionValue> kPaper = {{"normal", "ok"}, {"pouco", "low"}, {"sem", "out"}};
const std::vector<ConditionValue> kDrawer = {{"auto", "auto"}, {"aberta", "open"}, {"fechada", "closed"}};
const std::vector<ConditionValue> kPrintHead = {{"impacto", "impact"}, {"térmica", "thermal"}};

std::string yesNo(bool on)
{
    return on ? "sim" : "não";
}

} // namespace

const std::vector<Condition>& conditions()
{
    using view::PrinterFacts;
    constexpr int64_t kMostDays = 36500;
    constexpr int64_t kSecondsInADay = 86400;
    static const std::vector<Condition> table = {
        {"energia",
         "Conditions",
         "Power",
         {{"ligada", "on"}, {"desligada", "off"}},
         {},
         [](const PrinterFacts& f) { return std::string(f.conditions.powerOff ? "desligada" : "ligada"); }},
        {"papel",
         "Conditions",
         "Paper",
         kPaper,
         {},
         [](const PrinterFacts& f) { return std::string(kPaper[static_cast<size_t>(f.conditions.paper)].word); }},
        {"ocupada", "Conditions", "Busy", kYesNo, {}, [](const PrinterFacts& f) { return yesNo(f.conditions.busy); }},
        {"resposta_perdida",
         "Conditions",
         "ReplyLost",
         kYesNo,
         {},
         [](const PrinterFacts& f) { return yesNo(f.conditions.replyLost); }},
        {"linha_ruidosa",
         "Conditions",
         "NoisyLine",
         kYesNo,
         {},
         [](const PrinterFacts& f) { return yesNo(f.conditions.noisyLine); }},
        {"erro_mecanismo",
         "Conditions",
         "MechanismError",
         kYesNo,
         {},
         [](const PrinterFacts& f) { return yesNo(f.conditions.mechanismError); }},
        {"erro_cmos",
         "Conditions",
         "CmosError",
         kYesNo,
         {},
         [](const PrinterFacts& f) { return yesNo(f.conditions.cmosError); }},
        {"gaveta",
         "Conditions",
         "Drawer",
         kDrawer,
         {},
         [](const PrinterFacts& f) { return std::string(kDrawer[static_cast<size_t>(f.conditions.drawer)].word); }},
        {"cabeca",
         "Printer",
         "PrintHead",
         kPrintHead,
         {},
         [](const PrinterFacts& f) { return std::string(kPrintHead[f.machine.thermalHead ? 1 : 0].word); }},
        {"dias",
         "Printer",
         "ClockOffsetDays",
         {},
         {-kMostDays, kMostDays},
         [](const PrinterFacts& f) { return std::to_string(f.clockOffsetDays); }},
        {"segundos",
         "Printer",
         "ClockOffsetSeconds",
         {},
         {-kMostDays * kSecondsInADay, kMostDays * kSecondsInADay},
         [](const PrinterFacts& f) { return std::to_string(f.clockOffsetSeconds); }},
        {"memoria_fiscal",
         "Printer",
         "FiscalMemoryCapacity",
         {},
         {1, 1000000},
         [](const PrinterFacts& f) { return std::to_string(f.machine.fiscalMemoryCapacity); }},
        {"gaveta_segundos",
         "Printer",
         "DrawerOpenSeconds",
         {},
         {0, kSecondsInADay},
         [](const PrinterFacts& f) { return std::to_string(f.machine.drawerOpenSeconds); }},
        {"cheque_segundos",
         "Printer",
         "ChequeStepSeconds",
         {},
         {0, kSecondsInADay},
         [](const PrinterFacts& f) { return std::to_string(f.machine.chequeStepSeconds); }},
    };
    return table;
}

const Condition* findCondition(const std::string& name)
{
    std::string typed = name;
    std::replace(typed.begin(), typed.end(), '-', '_');
    for (const Condition& condition : conditions())
        if (typed == condition.name)
            return &condition;
    return nullptr;
}

bool isYesNo(const Condition& condition)
{
    return condition.values.size() == 2 && condition.values[0].word == kYesNo[0].word;
}

} // namespace ondrixal::cli
