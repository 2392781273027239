#include "DriverFunctions.h"

#include "driver/Ondrixal.h"
#include "driver/OndrixalAnswers.h"
#include "emulator/model/Text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

namespace ondrixal::cli {

namespace {

template <typename T>
constexpr Kind kindOf()
{
    if constexpr (std::is_same_v<T, const char*>)
        return Kind::Text;
    else if constexpr (std::is_same_v<T, int32_t>)
        return Kind::Int32;
    else if constexpr (std::is_same_v<T, int16_t>)
        return Kind::Int16;
    else if constexpr (std::is_same_v<T, char*>)
        return Kind::TextAnswer;
    else if constexpr (std::is_same_v<T, int32_t*>)
        return Kind::Int32Answer;
    else if constexpr (std::is_same_v<T, int16_t*>)
        return Kind::Int16Answer;
    else
        static_assert(sizeof(T) == 0, "a parameter of a kind the driver's functions do not have");
}

} // namespace

template <typename P>
P Place::as()
{
    constexpr Kind kind = kindOf<P>();
    if constexpr (kind == Kind::Text)
        return text.c_str();
    else if constexpr (kind == Kind::TextAnswer)
        return answer.data();
    else if constexpr (kind == Kind::Int32)
        return int32;
    else if constexpr (kind == Kind::Int16)
        return int16;
    else if constexpr (kind == Kind::Int32Answer)
        return &int32;
    else
        return &int16;
}

namespace {

// A driver function's type, as its declaration in Ondrixal.h gives it.
template <typename F>
struct Signature;
template <typename... P>
struct Signature<int32_t (*)(P...)> {
    static std::vector<Kind> kinds() { return {kindOf<P>()...}; }

    template <int32_t (*function)(P...)>
    static int32_t call(std::vector<Place>& places)
    {
        return callWith<function>(places, std::index_sequence_for<P...>{});
    }

    template <int32_t (*function)(P...), size_t... I>
    static int32_t callWith([[maybe_unused]] std::vector<Place>& places, std::index_sequence<I...>)
    {
        return function(places[I].template as<P>()...);
    }
};

struct Row {
    const char* name;
    const char* arguments; // "(codigo, descricao, ...)", as the table names them
    std::vector<Kind> kinds;
    int32_t (*call)(std::vector<Place>&);
};

#define ONDRIXAL_CLI_ROW(name, params, args)                                                                           \
    Row{#name, #args, Signature<decltype(&::name)>::kinds(), &Signature<decltype(&::name)>::call<&::name>},
#define ONDRIXAL_CLI_ANSWER(function, parameter, size) +1

constexpr size_t kTextAnswers = 0 ONDRIXAL_TEXT_ANSWERS(ONDRIXAL_CLI_ANSWER);

std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" ()");
    const size_t last = text.find_last_not_of(" ()");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

std::vector<std::string> namesIn(const std::string& arguments)
{
    std::vector<std::string> names;
    const std::string list = trimmed(arguments);
    for (size_t start = 0; !list.empty() && start <= list.size();) {
        const size_t comma = std::min(list.find(',', start), list.size());
        names.push_back(trimmed(list.substr(start, comma - start)));
        start = comma + 1;
    }
    return names;
}

// The table itself is checked as it is built: a text answer without its
// size, or a size no answer has, is the program's own fault.
size_t answerSize(const std::string& function, const std::string& parameter)
{
    if (const size_t size = ondrixal::answerSize(function, parameter))
        return size;
    throw std::logic_error(function + ": a resposta " + parameter + " não tem tamanho em OndrixalAnswers.h");
}

DriverFunction functionOf(const Row& row)
{
    DriverFunction function{row.name, {}, row.call};
    const std::vector<std::string> names = namesIn(row.arguments);
    if (names.size() != row.kinds.size())
        throw std::logic_error(function.name + ": os nomes dos parâmetros não batem com a declaração");
    for (size_t i = 0; i < names.size(); ++i) {
        Parameter parameter{names[i], row.kinds[i], 0};
        if (parameter.kind == Kind::TextAnswer)
            parameter.size = answerSize(function.name, parameter.name);
        function.parameters.push_back(parameter);
    }
    return function;
}

std::vector<DriverFunction> buildTable()
{
    const Row rows[] = {ONDRIXAL_FUNCTIONS(ONDRIXAL_CLI_ROW)};
    std::vector<DriverFunction> functions;
    size_t textAnswers = 0;
    for (const Row& row : rows) {
        functions.push_back(functionOf(row));
        for (const Parameter& parameter : functions.back().parameters)
            textAnswers += parameter.kind == Kind::TextAnswer;
    }
    if (textAnswers != kTextAnswers)
        throw std::logic_error("OndrixalAnswers.h tem tamanhos de respostas que nenhuma função tem");
    return functions;
}

#undef ONDRIXAL_CLI_ROW
#undef ONDRIXAL_CLI_ANSWER

constexpr const char* kPrefixes[] = {"Tarvonix_FIR_", "Tarvonix_FI_"};

// The name without its prefix: "VendeItem" of "Tarvonix_FI_VendeItem".
std::string shortName(const std::string& name)
{
    for (const char* prefix : kPrefixes)
        if (name.rfind(prefix, 0) == 0)
            return name.substr(std::strlen(prefix));
    return name;
}

std::string lowered(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

template <typename Integer>
Integer integerIn(const std::string& typed, const Parameter& parameter, size_t position)
{
    const std::optional<int64_t> value =
        integerWithin(typed, std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max());
    if (!value)
        throw UsageError("o argumento " + std::to_string(position) + ", " + parameter.name + ", pede um " +
                         parameter.kindText() + " (de " + std::to_string(std::numeric_limits<Integer>::min()) + " a " +
                         std::to_string(std::numeric_limits<Integer>::max()) + "), não \"" + typed + "\"");
    return static_cast<Integer>(*value);
}

std::string cp1252TextIn(const std::string& typed, const Parameter& parameter, size_t position)
{
    std::string text = cp1252FromUtf8(typed);
    if (utf8FromCp1252(text) != typed)
        throw UsageError("o argumento " + std::to_string(position) + ", " + parameter.name +
                         ", tem um caractere que o Windows-1252 não tem: \"" + typed + "\"");
    return text;
}

} // namespace

std::string Parameter::kindText() const
{
    switch (kind) {
    case Kind::Text:
        return "texto";
    case Kind::Int32:
        return "inteiro de 32 bits";
    case Kind::Int16:
        return "inteiro de 16 bits";
    case Kind::TextAnswer:
        return "resposta de " + std::to_string(size) + " bytes";
    case Kind::Int32Answer:
        return "resposta inteira de 32 bits";
    case Kind::Int16Answer:
        return "resposta inteira de 16 bits";
    }
    return {};
}

std::optional<int64_t> integerWithin(const std::string& typed, int64_t least, int64_t most)
{
    int64_t value = 0;
    const char* end = typed.data() + typed.size();
    const auto [stop, error] = std::from_chars(typed.data(), end, value);
    if (typed.empty() || error != std::errc() || stop != end || value < least || value > most)
        return std::nullopt;
    return value;
}

size_t DriverFunction::inputCount() const
{
    size_t count = 0;
    for (const Parameter& parameter : parameters)
        count += !parameter.isAnswer();
    return count;
}

std::string DriverFunction::signature() const
{
    std::string text = name + "(";
    for (size_t i = 0; i < parameters.size(); ++i)
        text += (i ? ", " : "") + parameters[i].name + ": " + parameters[i].kindText();
    return text + ")";
}

const std::vector<DriverFunction>& driverFunctions()
{
    static const std::vector<DriverFunction> functions = buildTable();
    return functions;
}

const DriverFunction* findFunction(const std::string& name)
{
    for (const DriverFunction& function : driverFunctions())
        if (name == function.name || name == shortName(function.name))
            return &function;
    return nullptr;
}

std::vector<std::string> functionsLike(const std::string& name)
{
    constexpr size_t kMost = 5;
    const std::string wanted = lowered(shortName(name));
    std::vector<std::string> same, holding;
    for (const DriverFunction& function : driverFunctions()) {
        const std::string other = lowered(shortName(function.name));
        if (other == wanted)
            same.push_back(function.name);
        else if (!wanted.empty() && other.find(wanted) != std::string::npos)
            holding.push_back(function.name);
    }
    same.insert(same.end(), holding.begin(), holding.end());
    same.resize(std::min(same.size(), kMost));
    return same;
}

std::vector<Place> placesFor(const DriverFunction& function, const std::vector<std::string>& inputs)
{
    if (inputs.size() != function.inputCount()) {
        const size_t expected = function.inputCount();
        throw UsageError(function.name + " recebe " + std::to_string(expected) +
                         (expected == 1 ? " argumento" : " argumentos") + ", não " + std::to_string(inputs.size()) +
                         ": " + function.signature() +
                         (expected < function.parameters.size() ? " (as respostas não se digitam)" : ""));
    }
    std::vector<Place> places(function.parameters.size());
    size_t typed = 0;
    for (size_t i = 0; i < function.parameters.size(); ++i) {
        const Parameter& parameter = function.parameters[i];
        Place& place = places[i];
        if (parameter.isAnswer()) {
            place.answer.assign(parameter.size, '\0');
            continue;
        }
        const std::string& input = inputs[typed++];
        try {
            if (parameter.kind == Kind::Text)
                place.text = cp1252TextIn(input, parameter, typed);
            else if (parameter.kind == Kind::Int32)
                place.int32 = integerIn<int32_t>(input, parameter, typed);
            else
                place.int16 = integerIn<int16_t>(input, parameter, typed);
        } catch (const UsageError& e) {
            throw UsageError(function.name + ": " + e.what() + "\nParâmetros: " + function.signature());
        }
    }
    return places;
}

std::string answerText(const Parameter& parameter, const Place& place)
{
    switch (parameter.kind) {
    case Kind::TextAnswer:
        return utf8FromCp1252(std::string_view(place.answer.data(), strnlen(place.answer.data(), place.answer.size())));
    case Kind::Int32Answer:
        return std::to_string(place.int32);
    case Kind::Int16Answer:
        return std::to_string(place.int16);
    default:
        return {};
    }
}

} // namespace ondrixal::cli
