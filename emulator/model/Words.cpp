#include "Words.h"

#include <utility>
#include <vector>

namespace ondrixal {

namespace {

const char* const kUnits[] = {"",         "um",     "dois",      "três",      "quatro",  "cinco",   "seis",
                              "sete",     "oito",   "nove",      "dez",       "onze",    "doze",    "treze",
                              "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
const char* const kTens[] = {"",          "",         "vinte",   "trinta",  "quarenta",
                             "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
const char* const kHundreds[] = {"",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
                                 "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

struct Scale {
    int64_t value;
    const char* singular;
    const char* plural;
};

const Scale kScales[] = {
    {1000000000, "bilhão", "bilhões"}, {1000000, "milhão", "milhões"}, {1000, "mil", "mil"}, {1, "", ""}};

std::string joinedWith(const std::vector<std::string>& parts, const char* separator)
{
    std::string out;
    for (const std::string& part : parts)
        out += (out.empty() ? "" : separator) + part;
    return out;
}

// 1 to 999: the parts joined by "e", "cem" alone.
std::string belowThousand(int64_t n)
{
    if (n == 100)
        return "cem";
    std::vector<std::string> parts;
    if (n >= 100)
        parts.emplace_back(kHundreds[n / 100]);
    const int64_t rest = n % 100;
    // From 20 up, tens and units are separate words; below 20 one table entry covers both. So 234
    // gives "duzentos", "trinta", "quatro", and 115 gives "cento", "quinze".
    if (rest >= 20) {
        parts.emplace_back(kTens[rest / 10]);
        if (rest % 10 != 0)
            parts.emplace_back(kUnits[rest % 10]);
    } else if (rest > 0) {
        parts.emplace_back(kUnits[rest]);
    }
    return joinedWith(parts, " e ");
}

// A group of three digits with its scale: "duzentos mil", "um milhão", "mil".
std::string groupInWords(int64_t group, const Scale& scale)
{
    if (scale.value == 1)
        return belowThousand(group);
    if (scale.value == 1000 && group == 1)
        return "mil";
    return belowThousand(group) + " " + (group == 1 ? scale.singular : scale.plural);
}

// Positive whole numbers. The last group joins with "e" when it is below a
// hundred or a round hundred ("mil e cinco", "mil e duzentos", but "mil
// duzentos e trinta").
std::string numberInWords(int64_t n)
{
    std::vector<std::pair<std::string, int64_t>> groups;
    for (const Scale& scale : kScales)
        if (const int64_t group = n / scale.value % 1000; group > 0)
            groups.emplace_back(groupInWords(group, scale), group);
    std::string out;
    for (size_t i = 0; i < groups.size(); ++i) {
        // The last group is the last one that is not zero, whatever its scale: 2100000 ends in the
        // group 100 and gives "dois milhões e cem mil".
        const bool last = i + 1 == groups.size();
        const int64_t group = groups[i].second;
        if (i > 0)
            out += last && (group < 100 || group % 100 == 0) ? " e " : " ";
        out += groups[i].first;
    }
    return out;
}

} // namespace

std::string amountInWords(Cents cents, const std::string& singular, const std::string& plural)
{
    const int64_t whole = cents / 100;
    const int64_t fraction = cents % 100;
    std::string out;
    // Only an exact multiple of a million takes "de" before the currency: 2000000 does, 2500000
    // does not.
    if (whole > 0)
        out = numberInWords(whole) + (whole % 1000000 == 0 ? " de " : " ") + (whole == 1 ? singular : plural);
    if (fraction > 0)
        out += (out.empty() ? "" : " e ") + numberInWords(fraction) + (fraction == 1 ? " centavo" : " centavos");
    return out;
}

std::string dateInWords(int32_t d)
{
    static const char* const kMonths[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                          "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
    // 20261221 gives day 21, month 12 (index 11) and year 2026. The month is not checked before it
    // indexes the table, so it must be 1 to 12.
    return std::to_string(d % 100) + " de " + kMonths[(d / 100 % 100) - 1] + " de " + std::to_string(d / 10000);
}

} // namespace ondrixal
