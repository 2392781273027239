#include "Conditions.h"

#include <algorithm>

namespace ondrixal::cli {

namespace {

const std::vector<ConditionValue> kYesNo = {{"sim", "yes"}, {"não", "no"}};
// In the order of Paper and Drawer.
const std::vector<ConditionValue> kPaper = {{"normal", "ok"}, {"pouco", "low"}, {"sem", "out"}};
const std::vector<ConditionValue> kDrawer = {{"auto", "auto"}, {"aberta", "open"}, {"fechada", "closed"}};

std::string yesNo(bool on)
{
    return on ? "sim" : "não";
}

} // namespace

const std::vector<Condition>& conditions()
{
    using view::PrinterFacts;
    static const std::vector<Condition> table = {
        {"energia",
         "Conditions",
         "Power",
         {{"ligada", "on"}, {"desligada", "off"}},
         "desligada: toda chamada falha com -6",
         [](const PrinterFacts& f) { return std::string(f.conditions.powerOff ? "desligada" : "ligada"); }},
        {"papel", "Conditions", "Paper", kPaper, "pouco: ainda imprime; sem: nada imprime",
         [](const PrinterFacts& f) { return std::string(kPaper[static_cast<size_t>(f.conditions.paper)].word); }},
        {"ocupada", "Conditions", "Busy", kYesNo, "sim: a impressora recusa todo comando (ACK 21)",
         [](const PrinterFacts& f) { return yesNo(f.conditions.busy); }},
        {"resposta_perdida", "Conditions", "ReplyLost", kYesNo, "sim: o comando é feito, mas a chamada devolve 0",
         [](const PrinterFacts& f) { return yesNo(f.conditions.replyLost); }},
        {"linha_ruidosa", "Conditions", "NoisyLine", kYesNo, "sim: os comandos chegam truncados e não são executados",
         [](const PrinterFacts& f) { return yesNo(f.conditions.noisyLine); }},
        {"erro_mecanismo", "Conditions", "MechanismError", kYesNo, "sim: os comandos que imprimem não são executados",
         [](const PrinterFacts& f) { return yesNo(f.conditions.mechanismError); }},
        {"erro_cmos", "Conditions", "CmosError", kYesNo, "sim: os comandos que mudam a impressora não são executados",
         [](const PrinterFacts& f) { return yesNo(f.conditions.cmosError); }},
        {"gaveta", "Conditions", "Drawer", kDrawer,
         "auto: aberta por um tempo depois de acionada; aberta ou fechada: o sensor forçado",
         [](const PrinterFacts& f) { return std::string(kDrawer[static_cast<size_t>(f.conditions.drawer)].word); }},
        {"dias",
         "Printer",
         "ClockOffsetDays",
         {},
         "dias do relógio da impressora à frente do computador, de -36500 a 36500",
         [](const PrinterFacts& f) { return std::to_string(f.clockOffsetDays); }},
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
