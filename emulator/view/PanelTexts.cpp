#include "PanelTexts.h"

#include "emulator/model/Result.h"

namespace ondrixal::view {

namespace {

std::string twoDigits(int32_t value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace

std::string moneyText(Cents cents)
{
    return "R$ " + formatMoney(cents);
}

std::string dateText(int32_t yyyymmdd)
{
    return twoDigits(yyyymmdd % 100) + "/" + twoDigits(yyyymmdd / 100 % 100) + "/" + std::to_string(yyyymmdd / 10000);
}

std::string counterText(int64_t value)
{
    return digits(value, 6);
}

std::string paperText(Paper paper)
{
    return paper == Paper::Out ? "Sem papel" : paper == Paper::Low ? "Pouco papel" : "Normal";
}

std::string dayText(const PrinterFacts& f)
{
    switch (f.day) {
    case DayState::Open:
        return "Aberto (movimento de " + dateText(f.movementDate) + ")";
    case DayState::ReductionDone:
        return "Redução Z feita hoje";
    case DayState::ReductionDue:
        return "Redução Z pendente (dia " + dateText(f.movementDate) + " ainda aberto)";
    case DayState::NotOpened:
        break;
    }
    return "Não aberto";
}

std::string documentText(const DocumentInProgress& d)
{
    std::string text = d.kind;
    if (d.coo != 0)
        text += " COO " + counterText(d.coo);
    if (d.sale)
        text += ": " + std::to_string(d.items) + (d.items == 1 ? " item" : " itens") + ", total " + moneyText(d.total) +
            ", a pagar " + moneyText(d.due);
    else if (d.total != 0)
        text += ": " + moneyText(d.total);
    return text;
}

std::string statusText(const StatusTriple& triple)
{
    const std::string numbers =
        std::to_string(triple.ack) + "," + std::to_string(triple.st1) + "," + std::to_string(triple.st2);
    if (triple.ack == kNak)
        return numbers + ": comando recusado (ACK 21)";
    std::string messages;
    for (const std::string& message : statusMessages(triple))
        messages += (messages.empty() ? "" : "; ") + message;
    return numbers + ": " + (messages.empty() ? "sem erros" : messages);
}

} // namespace ondrixal::view
