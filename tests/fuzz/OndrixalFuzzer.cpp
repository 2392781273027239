// libFuzzer target: the 88 functions of libOndrixal.so in any order, with
// any texts and integers, each input on a new printer in a scratch folder.
// After every call the printer must still answer, its counters and grand
// total must not go down, Retorno.txt must name the call, every answer must
// fit its buffer, and the paper roll must stay valid UTF-8 with no control
// bytes and no line over 48 columns but a cheque's framed face. A broken
// rule aborts with its reason, which libFuzzer reports as a finding and
// keeps the input.
//
// The input is read front to back: one byte picks the function (or repeats
// the last call, see Calls), then each parameter takes what it needs (see
// Input). Seeds in corpus/ are written
// in this form by make_corpus.py.
#include "driver/Ondrixal.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr size_t kPaperColumns = 48;
// A cheque is printed on the cheque; the roll keeps its framed face, the one
// line wider than the roll: the cheque's 80 columns and the frame's two.
constexpr size_t kChequeFaceColumns = 82;

// Answer buffers at the sizes the program gives them, by function, in
// parameter order.
const std::map<std::string, std::vector<size_t>> kBufferSizes = {
    {"Tarvonix_FI_RetornoAliquotas", {80}},
    {"Tarvonix_FI_VerificaAliquotasIss", {80}},
    {"Tarvonix_FI_Cancelamentos", {15}},
    {"Tarvonix_FI_DadosUltimaReducao", {632}},
    {"Tarvonix_FI_DataHoraImpressora", {7, 7}},
    {"Tarvonix_FI_DataMovimento", {7}},
    {"Tarvonix_FI_VerificaDepartamentos", {1020}},
    {"Tarvonix_FI_Descontos", {15}},
    {"Tarvonix_FI_VerificaFormasPagamento", {3016}},
    {"Tarvonix_FI_GrandeTotal", {19}},
    {"Tarvonix_FI_NumeroCuponsCancelados", {5}},
    {"Tarvonix_FI_NumeroReducoes", {5}},
    {"Tarvonix_FI_NumeroSerie", {16}},
    {"Tarvonix_FI_NumeroCupom", {7}},
    {"Tarvonix_FI_UltimoItemVendido", {5}},
    {"Tarvonix_FI_VerificaRecebimentoNaoFiscal", {2201}},
    {"Tarvonix_FI_SubTotal", {15}},
    {"Tarvonix_FI_VerificaTotalizadoresParciais", {446}},
    {"Tarvonix_FI_VerificaIndiceAliquotasIss", {49}},
};

// Values the driver accepts somewhere, so that inputs reach past the
// argument checks into the printer's states.
const char* const kWords[] = {
    "",
    "0",
    "1",
    "2",
    "001",
    "01",
    "02",
    "20",
    "30",
    "0001",
    "0002",
    "FF",
    "II",
    "NN",
    "1800",
    "0500",
    "I",
    "F",
    "$",
    "%",
    "A",
    "D",
    "1,00",
    "10,00",
    "0,50",
    "12,34",
    "99999999,99",
    "1,000",
    "2,5",
    "33,33",
    "99,99",
    "100,00",
    "Dinheiro",
    "Cartao",
    "Cheque",
    "UN",
    "KG",
    "Teste",
    "Arroz tipo 1",
    "211226",
    "21122026",
    "311299",
    "010100",
    "120000",
    "235959",
    "000000",
    "1;2",
    "30,00;25,50",
    "Curitiba",
    "Santos",
    "12.345.678/0001-95",
    "R",
    "Real",
    "Reais",
    "7891000100103",
};

// The fuzzer's bytes, read front to back; past the end everything is zero.
class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) { }

    bool done() const { return at_ >= size_; }
    uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }

    std::string text()
    {
        switch (byte() % 8) {
        case 0:
            return {};
        case 1:
            return word();
        case 2:
            return raw(byte() % 48);
        case 3:
            return std::string(200 + 40 * size_t(byte()), char(byte() | 1)); // long: 200 to 10400
        case 4:
            return spread(byte() % 64, 0x80, 0x80); // Windows-1252 upper half
        case 5:
            return spread(byte() % 16, 0x01, 0x1F); // control characters
        case 6:
            return std::to_string(int(byte()) * 257 + byte()) + "," + std::to_string(byte() % 100);
        default:
            return word() + raw(byte() % 8);
        }
    }

    int32_t int32()
    {
        switch (byte() % 6) {
        case 0:
            return 0;
        case 1:
            return INT32_MIN;
        case 2:
            return INT32_MAX;
        case 3:
            return -1;
        case 4:
            return int32_t(byte()) - 8;
        default: {
            uint32_t v = 0;
            for (int i = 0; i < 4; ++i)
                v = v << 8 | byte();
            return int32_t(v);
        }
        }
    }

    int16_t int16()
    {
        switch (byte() % 5) {
        case 0:
            return 0;
        case 1:
            return INT16_MIN;
        case 2:
            return INT16_MAX;
        case 3:
            return -1;
        default:
            return int16_t(int(byte()) - 8);
        }
    }

private:
    std::string word() { return kWords[byte() % (sizeof kWords / sizeof *kWords)]; }
    std::string raw(size_t length)
    {
        std::string s;
        for (size_t i = 0; i < length && !done(); ++i)
            if (const uint8_t b = byte())
                s += char(b);
        return s;
    }
    std::string spread(size_t length, unsigned first, unsigned count)
    {
        std::string s;
        for (size_t i = 0; i < length; ++i)
            s += char(first + byte() % count);
        return s;
    }

    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

[[noreturn]] void finding(const std::string& function, const std::string& why)
{
    std::fprintf(stderr, "\n*** ondrixal-fuzz finding after %s: %s\n", function.c_str(), why.c_str());
    std::abort();
}

// The arguments of one call, decoded from the input; they own the texts and
// the answer places for the call's length.
class Arguments {
public:
    Arguments(const char* function, Input& input) : function_(function), input_(input) { }

    const char* take(const char*)
    {
        texts_.push_back(std::make_unique<std::string>(input_.text()));
        return texts_.back()->c_str();
    }
    int32_t take(int32_t) { return input_.int32(); }
    int16_t take(int16_t) { return input_.int16(); }
    int32_t* take(int32_t*) { return ints_.emplace_back(std::make_unique<int32_t>(0)).get(); }
    int16_t* take(int16_t*) { return shorts_.emplace_back(std::make_unique<int16_t>(0)).get(); }
    // Exactly the program's size, on the heap, so one byte written past it
    // is an AddressSanitizer report.
    char* take(char*)
    {
        const auto sizes = kBufferSizes.find(function_);
        if (sizes == kBufferSizes.end() || buffers_.size() >= sizes->second.size())
            finding(function_, "no buffer size known for this answer (fix kBufferSizes)");
        const size_t size = sizes->second[buffers_.size()];
        buffers_.push_back({std::make_unique<char[]>(size), size});
        return buffers_.back().bytes.get();
    }

    // Every answer holds its terminator within its buffer.
    void checkAnswersFit() const
    {
        for (const Buffer& b : buffers_)
            if (!std::memchr(b.bytes.get(), '\0', b.size))
                finding(function_, "an answer fills its " + std::to_string(b.size) + "-byte buffer with no terminator");
    }

private:
    struct Buffer {
        std::unique_ptr<char[]> bytes;
        size_t size;
    };
    std::string function_;
    Input& input_;
    std::vector<std::unique_ptr<std::string>> texts_;
    std::vector<std::unique_ptr<int32_t>> ints_;
    std::vector<std::unique_ptr<int16_t>> shorts_;
    std::vector<Buffer> buffers_;
};

template <typename... Params>
int32_t callWith(const char* name, int32_t (*function)(Params...), Input& input)
{
    Arguments arguments(name, input);
    // A braced list is evaluated in order: the arguments are decoded in parameter order.
    const std::tuple<Params...> values{arguments.take(Params())...};
    const int32_t code = std::apply(function, values);
    arguments.checkAnswersFit();
    return code;
}

struct Function {
    const char* name;
    int32_t (*call)(const char* name, Input& input);
};

#define FUZZ_FUNCTION(name, params, args) {#name, [](const char* n, Input& in) { return callWith(n, &::name, in); }},
const Function kFunctions[] = {ONDRIXAL_FUNCTIONS(FUZZ_FUNCTION)};
#undef FUZZ_FUNCTION
constexpr size_t kFunctionCount = sizeof kFunctions / sizeof *kFunctions;
static_assert(kFunctionCount == 88, "the driver has 88 functions");

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The paper roll, checked as it grows: whole lines only.
class PaperRoll {
public:
    void check(const std::string& function, const std::string& roll)
    {
        if (roll.size() < checked_)
            checked_ = 0; // the printer never cuts its roll, but start over rather than miss a line
        size_t lineStart = checked_;
        size_t columns = 0;
        for (size_t i = checked_; i < roll.size();) {
            const auto lead = static_cast<unsigned char>(roll[i]);
            if (lead == '\n') {
                columns = 0;
                lineStart = ++i;
                continue;
            }
            const size_t length = lead < 0x80 ? 1
                : (lead >> 5) == 0x6          ? 2
                : (lead >> 4) == 0xE          ? 3
                : (lead >> 3) == 0x1E         ? 4
                                              : 0;
            if (length == 0 || i + length > roll.size())
                finding(function, "the paper roll is not valid UTF-8 at byte " + std::to_string(i));
            uint32_t c = length == 1 ? lead : lead & (0x7F >> length);
            for (size_t k = 1; k < length; ++k) {
                const auto next = static_cast<unsigned char>(roll[i + k]);
                if ((next & 0xC0) != 0x80)
                    finding(function, "the paper roll is not valid UTF-8 at byte " + std::to_string(i));
                c = c << 6 | (next & 0x3F);
            }
            if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0))
                finding(function, "a control character on the paper roll at byte " + std::to_string(i));
            const bool chequeFace = roll[lineStart] == '|' || roll[lineStart] == '+';
            if (++columns > (chequeFace ? kChequeFaceColumns : kPaperColumns))
                finding(function,
                        "a line of the paper roll wider than its paper: " +
                            roll.substr(lineStart, i + length - lineStart));
            i += length;
        }
        checked_ = lineStart;
    }

private:
    size_t checked_ = 0;
};

// What never goes down on a printer.
struct Counters {
    long long coo = 0;
    long long crz = 0;
    long long grandTotal = 0;
};

long long numberAnswered(const std::string& function, int32_t (*query)(char*), size_t size)
{
    std::vector<char> answer(size, '\0');
    if (query(answer.data()) != 1)
        finding(function, "the printer no longer answers its memory's queries");
    return std::atoll(answer.data());
}

Counters countersNow(const std::string& after)
{
    return {numberAnswered(after, Tarvonix_FI_NumeroCupom, 7), numberAnswered(after, Tarvonix_FI_NumeroReducoes, 5),
            numberAnswered(after, Tarvonix_FI_GrandeTotal, 19)};
}

// The scratch folder: one Ondrixal.ini, a new state folder for every input.
class Scratch {
public:
    Scratch()
    {
        const char* shm = "/dev/shm";
        const std::string base = (access(shm, W_OK) == 0 ? shm : "/tmp") + std::string("/ondrixal-fuzz-XXXXXX");
        std::vector<char> pattern(base.begin(), base.end());
        pattern.push_back('\0');
        if (!mkdtemp(pattern.data()))
            std::abort();
        dir_ = pattern.data();
        // No Ondrixal.ini is found but the scratch folder's own.
        setenv("XDG_CONFIG_HOME", (dir_ / "none").c_str(), 1);
        setenv("XDG_CONFIG_DIRS", (dir_ / "none").c_str(), 1);
        setenv("XDG_DATA_HOME", (dir_ / "none").c_str(), 1);
    }
    ~Scratch()
    {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    // The driver finds Ondrixal.ini in the working directory, which is the
    // scratch folder while an input runs, and libFuzzer's own between inputs.
    void enter()
    {
        previous_ = fs::current_path();
        fs::current_path(dir_);
    }
    void leave() const { fs::current_path(previous_); }

    void newPrinter() const
    {
        fs::remove_all(dir_ / "state");
        fs::create_directory(dir_ / "state");
        std::ofstream(dir_ / "Ondrixal.ini", std::ios::binary | std::ios::trunc)
            << "[Paths]\nStateDir=state\n"
               "[Identity]\nSerialNumber=OX0000000000042\nOwner=MERCADO EXEMPLO LTDA\nAddress=Rua das Flores, 100\n"
               "CNPJ=12.345.678/0001-95\nIE=111.222.333.444\n"
               "[Printer]\nLockTimeoutMs=200\nChequeStepSeconds=0\nDrawerOpenSeconds=1\n"
               "[Banks]\n001=36,1,5,20\n";
    }
    fs::path path(const char* name) const { return dir_ / "state" / name; }

private:
    fs::path dir_;
    fs::path previous_;
};

// How many calls each function answered with each return code, printed when
// the fuzzer ends.
struct Tally {
    std::map<std::string, std::map<int32_t, long long>> codes;
    long long calls = 0;
    ~Tally()
    {
        std::fprintf(stderr, "ondrixal-fuzz: %lld calls over %zu functions\n", calls, codes.size());
        std::map<int32_t, long long> total;
        for (const auto& [function, byCode] : codes)
            for (const auto& [code, count] : byCode)
                total[code] += count;
        for (const auto& [code, count] : total)
            std::fprintf(stderr, "ondrixal-fuzz: return code %d: %lld calls\n", code, count);
    }
};

Scratch* scratch = nullptr;
Tally* tally = nullptr;
// ONDRIXAL_FUZZ_TRACE=1 prints every call and its return code, to follow
// an input that was kept as a finding.
bool tracing = false;

// One call and the checks after it.
void callAndCheck(const Function& f, Input& arguments, PaperRoll& roll, Counters& before)
{
    const int32_t code = f.call(f.name, arguments);
    ++tally->calls;
    ++tally->codes[f.name][code];
    if (tracing)
        std::fprintf(stderr, "%s -> %d\n", f.name, code);

    if (std::strcmp(f.name, "Tarvonix_FI_RetornoImpressora") != 0 &&
        readFile(scratch->path("Retorno.txt")).rfind("Funcao: " + std::string(f.name) + "\n", 0) != 0)
        finding(f.name, "Retorno.txt does not name the call");
    roll.check(f.name, readFile(scratch->path("Bobina.txt")));
    const Counters now = countersNow(f.name);
    if (now.coo < before.coo || now.crz < before.crz || now.grandTotal < before.grandTotal)
        finding(f.name, "COO, CRZ or the grand total went down");
    before = now;
}

// A byte below 176 picks a function, whose arguments follow; a byte from 176
// repeats the last call 1 to 8 times with the same arguments, since some
// rules (at most 4 authentications of a document) take calls in a row.
class Calls {
public:
    void next(Input& input, PaperRoll& roll, Counters& counters)
    {
        const uint8_t pick = input.byte();
        if (pick < kRepeat) {
            last_ = &kFunctions[pick % kFunctionCount];
            argumentsAt_ = input;
            callAndCheck(*last_, input, roll, counters);
        } else if (last_) {
            for (int i = 0; i <= (pick - kRepeat) % 8; ++i) {
                Input again = *argumentsAt_;
                callAndCheck(*last_, again, roll, counters);
            }
        }
    }

private:
    static constexpr uint8_t kRepeat = 2 * kFunctionCount;
    const Function* last_ = nullptr;
    std::optional<Input> argumentsAt_; // where the last call's arguments start
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static Scratch theScratch;
    static Tally theTally;
    scratch = &theScratch;
    tally = &theTally;
    tracing = std::getenv("ONDRIXAL_FUZZ_TRACE") != nullptr;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    scratch->enter();
    scratch->newPrinter();
    Input input(data, size);
    PaperRoll roll;
    Counters counters;
    Calls calls;
    while (!input.done())
        calls.next(input, roll, counters);
    scratch->leave();
    return 0;
}
