// ondrixal condicao: a condition of the printer written to Ondrixal.ini, as
// the printer's window's switches write it.
#include "Commands.h"
#include "Conditions.h"
#include "DriverFunctions.h"

#include "emulator/driver/Settings.h"
#include "emulator/model/Text.h"
#include "emulator/view/IniConditions.h"

#include <iostream>

namespace ondrixal::cli {

namespace {

std::string namesOf(const Condition& condition)
{
    std::string names;
    for (const ConditionValue& value : condition.values)
        names += (names.empty() ? "" : " | ") + std::string(value.word);
    return names;
}

// The value as Ondrixal.ini takes it; UsageError for anything else, so
// nothing but the table's own texts and a number reach the file.
std::string iniValueOf(const Condition& condition, const std::string& typed)
{
    if (condition.values.empty()) {
        const ConditionRange& range = condition.range;
        const std::optional<int64_t> number = integerWithin(typed, range.least, range.most);
        if (!number)
            throw UsageError(std::string(condition.name) + " pede um número inteiro de " + std::to_string(range.least) +
                             " a " + std::to_string(range.most) + ": \"" + typed + "\" não é");
        return std::to_string(*number);
    }
    // As typed without accents: "nao", "termica".
    const std::string word = typed == "nao" ? "não" : typed == "termica" ? "térmica" : typed;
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

std::string conditionsTable()
{
    const auto padded = [](const std::string& utf8, size_t columns) {
        const size_t width = columnsOf(utf8);
        return utf8 + std::string(columns > width ? columns - width : 1, ' ');
    };
    std::string table;
    for (const Condition& condition : conditions()) {
        const ConditionRange& range = condition.range;
        const std::string values = condition.values.empty()
            ? std::to_string(range.least) + " a " + std::to_string(range.most)
            : namesOf(condition);
        table += "  " + padded(condition.name, 18) + padded(values, 26) + "[" + condition.section + "] " +
            condition.key + "\n";
    }
    return table + "\nO que cada chave faz: os comentários do Ondrixal.ini e docs/emulator/README.md.\n";
}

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
