// The driver's 88 functions as the command line calls them: each one's
// parameters with their kinds and answer sizes, taken from the driver's own
// tables (OndrixalFunctions.h, OndrixalAnswers.h), and its call. The tool is
// bound to libOndrixal.so by name when it loads, as the program is: RUNPATH
// finds the build's or the installed library, LD_LIBRARY_PATH another first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ondrixal::cli {

enum class Kind {
    Text, // const char*: a text the driver reads
    Int32, // int32_t by value
    Int16, // int16_t by value
    TextAnswer, // char*: a place the driver fills with a text
    Int32Answer, // int32_t*
    Int16Answer, // int16_t*
};

struct Parameter {
    std::string name;
    Kind kind = Kind::Text;
    size_t size = 0; // a text answer's place in bytes, its terminator included

    bool isAnswer() const { return kind == Kind::TextAnswer || kind == Kind::Int32Answer || kind == Kind::Int16Answer; }
    // "texto", "inteiro de 16 bits", "resposta de 80 bytes", ...
    std::string kindText() const;
};

// One argument's storage for one call: a text in Windows-1252, a number,
// or an answer place.
struct Place {
    std::string text;
    std::vector<char> answer; // zero-filled, at its parameter's size
    int32_t int32 = 0;
    int16_t int16 = 0;

    template <typename P>
    P as();
};

struct DriverFunction {
    std::string name;
    std::vector<Parameter> parameters;
    // Calls the function with `places`, one per parameter.
    int32_t (*call)(std::vector<Place>& places) = nullptr;

    size_t inputCount() const;
    // "Tarvonix_FI_VendeItem(codigo: texto, ..., casasDecimais: inteiro de 16 bits, ...)"
    std::string signature() const;
};

const std::vector<DriverFunction>& driverFunctions();

// By its name, with or without the Tarvonix_FI_ or Tarvonix_FIR_ prefix, in
// the table's case; null when there is none.
const DriverFunction* findFunction(const std::string& name);
// The names of the functions `name` may have meant: the same in another
// case first, then those whose name holds it; at most five.
std::vector<std::string> functionsLike(const std::string& name);

// A wrong use of the command line: nothing was called.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A whole number typed in decimal, from `least` to `most`; none for any
// other text.
std::optional<int64_t> integerWithin(const std::string& typed, int64_t least, int64_t most);

// The places of a call of `function` with the inputs typed (UTF-8): texts
// in Windows-1252, numbers read whole and within their kind, answers
// zero-filled. Throws UsageError, naming the parameters, when the count or
// a kind is wrong.
std::vector<Place> placesFor(const DriverFunction& function, const std::vector<std::string>& inputs);

// What the driver answered in an answer place: a text decoded from
// Windows-1252, up to its terminator or its place's end, or a number.
std::string answerText(const Parameter& parameter, const Place& place);

} // namespace ondrixal::cli
