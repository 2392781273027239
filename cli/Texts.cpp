#include "Texts.h"

#include "Json.h"

#include "emulator/model/Result.h"

#include <cstdio>
#include <ctime>

namespace ondrixal::cli {

namespace {

std::string twoDigits(int value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// When a call finished, in local time to the millisecond.
std::string momentText(int64_t timeMs, bool iso)
{
    const std::time_t seconds = static_cast<std::time_t>(timeMs / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, iso ? "%Y-%m-%dT%H:%M:%S" : "%d/%m/%Y %H:%M:%S", &local);
    const std::string millis = std::to_string(1000 + timeMs % 1000).substr(1);
    return std::string(text) + "." + millis;
}

std::string joined(const std::vector<std::string>& parts, const char* separator)
{
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i ? separator : "") + parts[i];
    return text;
}

view::StatusTriple tripleOf(const CallRecord& record)
{
    return {record.ack, record.st1, record.st2};
}

// A text of another process on one line of a terminal: its control
// characters (a line break, an escape sequence's start) written as \xNN.
std::string oneLine(const std::string& text)
{
    std::string line;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) {
            line += c;
            continue;
        }
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
        line += escaped;
    }
    return line;
}

} // namespace

std::string isoDate(int32_t yyyymmdd)
{
    return std::to_string(yyyymmdd / 10000) + "-" + twoDigits(yyyymmdd / 100 % 100) + "-" + twoDigits(yyyymmdd % 100);
}

std::string timeText(int32_t hhmmss)
{
    return twoDigits(hhmmss / 10000) + ":" + twoDigits(hhmmss / 100 % 100) + ":" + twoDigits(hhmmss % 100);
}

std::string outcomeText(view::Outcome outcome)
{
    switch (outcome) {
    case view::Outcome::Executed:
        return "executada";
    case view::Outcome::Refused:
        return "recusada pela impressora";
    case view::Outcome::Failed:
        break;
    }
    return "falha do driver";
}

std::string outcomeKey(view::Outcome outcome)
{
    return outcome == view::Outcome::Executed ? "executada" : outcome == view::Outcome::Refused ? "recusada" : "falha";
}

view::Outcome outcomeOf(int32_t returnCode, const view::StatusTriple& triple)
{
    CallRecord record;
    record.returnCode = returnCode;
    record.ack = triple.ack;
    record.st1 = triple.st1;
    record.st2 = triple.st2;
    return view::outcomeOf(record);
}

std::string callLine(const CallRecord& record)
{
    std::string line = "#" + std::to_string(record.id) + " " + momentText(record.timeMs, false) + " processo " +
        std::to_string(record.processId) + " " + record.function + "(" + joined(record.arguments, ", ") + ") -> " +
        std::to_string(record.returnCode);
    if (record.returnCode == code::kExecuted)
        line += ", status " + statusText(tripleOf(record));
    line += " (" + outcomeText(view::outcomeOf(record)) + ")";
    if (!record.reason.empty())
        line += ": " + record.reason;
    return oneLine(line);
}

std::string callJson(const CallRecord& record)
{
    std::vector<std::string> arguments;
    for (const std::string& argument : record.arguments)
        arguments.push_back(json::text(argument));
    const bool executed = record.returnCode == code::kExecuted;
    return json::Object()
        .field("id", json::number(record.id))
        .field("momento", json::text(momentText(record.timeMs, true)))
        .field("momento_ms", json::number(record.timeMs))
        .field("processo", json::number(record.processId))
        .field("funcao", json::text(record.function))
        .field("argumentos", json::array(arguments))
        .field("retorno", json::number(record.returnCode))
        .field("ack", executed ? json::number(record.ack) : json::null)
        .field("st1", executed ? json::number(record.st1) : json::null)
        .field("st2", executed ? json::number(record.st2) : json::null)
        .field("resultado", json::text(outcomeKey(view::outcomeOf(record))))
        .field("motivo", json::text(record.reason))
        .field("resposta", json::text(record.answer))
        .str();
}

} // namespace ondrixal::cli
