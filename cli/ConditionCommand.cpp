// ondrixal condicao: a condition of the printer written to Ondrixal.ini, as
// the printer's window's switches write it.
#include "Commands.h"
#include "Conditions.h"
#include "DriverFunctions.h"

#include "emulator/driver/Settings.h"
#include "emulator/view/IniConditions.h"

#include <iostream>

namespace ondrixal::cli {

namespace {

constexpr int64_t kMostDays = 36500;

std::string namesOf(const Condition& condition)
{
    std::string names;
    for (const ConditionValue& value : condition.values)
        names += (names.empty() ? "" : ", ") + std::string(value.word);
    return names;
}

// The value as Ondrixal.ini takes it; UsageError for anything else, so
// nothing but the table's own texts and a number reach the file.
std::string iniValueOf(const Condition& condition, const std::string& typed)
{
    if (condition.values.empty()) {
        const std::optional<int64_t> days = integerWithin(typed, -kMostDays, kMostDays);
        if (!days)
            throw UsageError(std::string(condition.name) + " pede um número de dias de -36500 a 36500: \"" + typed +
                             "\" não é");
        return std::to_string(*days);
    }
    const std::string word = typed == "nao" ? "não" : typed;
    for (const ConditionValue& value : condition.values)
        if (word == value.word)
            return value.iniValue;
    throw UsageError(std::string(condition.name) + " é " + namesOf(condition) + ": \"" + typed + "\" não é");
}

std::string conditionNames()
{
    std::string names;
    for (const Condition& condition : conditions())
        names += (names.empty() ? "" : ", ") + std::string(condition.name);
    return names;
}

} // namespace

int conditionCommand(const Arguments& arguments)
{
    if (arguments.size() != 2)
        throw UsageError("pede NOME e VALOR; as condições: " + conditionNames());
    const Condition* condition = findCondition(arguments[0]);
    if (!condition)
        throw UsageError("condição desconhecida: " + arguments[0] + "; as condições: " + conditionNames());
    const std::string value = iniValueOf(*condition, arguments[1]);
    const std::optional<Settings> settings = loadSettings();
    if (!settings)
        throw std::runtime_error("O arquivo Ondrixal.ini não foi encontrado");
    view::writeIniValue(settings->iniPath, condition->section, condition->key, value);
    std::cout << "Gravado em " << settings->iniPath << ": [" << condition->section << "] " << condition->key << "="
              << value << "\n";
    return kExitDone;
}

} // namespace ondrixal::cli
