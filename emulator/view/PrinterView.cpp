#include "PrinterView.h"

#include "emulator/model/Clock.h"
#include "emulator/platform/Files.h"
#include "emulator/driver/Memory.h"
#include "emulator/model/Printer.h"

#include <cstdio>
#include <ctime>

namespace ondrixal::view {

namespace {

std::string fileSignature(const std::string& path)
{
    const std::optional<FileStamp> stamp = stampOf(path);
    if (!stamp)
        return path + ":-;";
    return path + ":" + std::to_string(stamp->device) + "," + std::to_string(stamp->inode) + "," + std::to_string(stamp->size) +
           "," + std::to_string(stamp->modifiedNs) + ";";
}

std::optional<StatusTriple> statusIn(const std::string& path)
{
    const std::optional<std::string> text = readWhole(path);
    StatusTriple t;
    if (!text || std::sscanf(text->c_str(), "%d,%d,%d", &t.ack, &t.st1, &t.st2) != 3)
        return std::nullopt;
    return t;
}

std::optional<DocumentInProgress> documentOf(const PrinterState& state)
{
    if (state.coupon) {
        const Coupon& c = *state.coupon;
        const char* kind = c.kind == CouponKind::Ticket ? "Bilhete de passagem"
                           : c.kind == CouponKind::Restaurant ? "Cupom fiscal de mesa"
                                                              : "Cupom fiscal";
        std::vector<Item> items(c.items.begin(), c.items.end());
        return DocumentInProgress{kind, c.coo, true, c.liveItems(), c.total(), std::max<Cents>(0, c.total() - c.paid()), std::move(items)};
    }
    if (state.document) {
        const char* kind = state.document->kind == DocumentKind::Report ? "Relatório gerencial" : "Comprovante não fiscal vinculado";
        return DocumentInProgress{kind, state.document->coo, false, 0, 0, 0, {}};
    }
    if (state.cheque)
        return DocumentInProgress{"Cheque do banco " + state.cheque->bank, 0, false, 0, state.cheque->amount, 0, {}};
    return std::nullopt;
}

std::vector<RateTotal> rateTotalsOf(const PrinterState& state)
{
    std::vector<RateTotal> totals;
    for (size_t i = 0; i < state.taxRates.size(); ++i) {
        const std::string key = digits(static_cast<int64_t>(i) + 1, 2);
        totals.push_back({key, state.taxRates[i], state.day.taxTotal(key)});
    }
    for (const char* key : {kSubstitution, kExempt, kNotLevied})
        totals.push_back({key, std::nullopt, state.day.taxTotal(key)});
    return totals;
}

DayState dayOf(const PrinterState& state, int32_t today)
{
    if (state.movementDate != 0)
        return state.movementDate < today ? DayState::ReductionDue : DayState::Open;
    return state.reducedOnDate == today ? DayState::ReductionDone : DayState::NotOpened;
}

void describe(const Settings& s, PrinterState& state, PrinterFacts& facts)
{
    const SystemClock clock(s.clockOffsetSeconds);
    FiscalMemoryInMemory noRecords; // what the window shows needs none of the fiscal memory's records
    const Printer printer(state, noRecords, clock, s.machine);
    facts.drawerOpen = s.conditions.drawer == Drawer::Auto ? printer.drawerOpen() : s.conditions.drawer == Drawer::Open;
    facts.printerClock = localTimeOf(clock.now() + state.clockAdjustSeconds);
    facts.day = dayOf(state, facts.printerClock.date);
    facts.movementDate = state.movementDate;
    facts.document = documentOf(state);
    facts.coo = state.coo;
    facts.crz = state.crz;
    facts.cro = state.cro;
    facts.ccf = state.ccf;
    facts.gnf = state.gnf;
    facts.grandTotal = state.grandTotal;
    facts.rateTotals = rateTotalsOf(state);
    facts.paymentForms = state.paymentForms;
}

constexpr const char* kSt1Messages[8] = {"Fim de papel", "Pouco papel", "Erro no relógio", "Impressora em erro",
                                         "Primeiro dado do comando não foi Esc", "Comando inexistente",
                                         "Cupom fiscal aberto", "Número de parâmetros inválido"};
constexpr const char* kSt2Messages[8] = {"Tipo de parâmetro inválido", "Memória fiscal lotada", "Erro na CMOS",
                                         "Alíquota não programada", "Tabela de alíquotas lotada",
                                         "Cancelamento não permitido", "CNPJ/IE do proprietário não programados",
                                         "Comando não executado"};

void addBits(int32_t byte, const char* const (&messages)[8], std::vector<std::string>& out)
{
    for (int bit = 7; bit >= 0; --bit)
        if (byte >= 0 && (byte & (1 << bit)) != 0)
            out.push_back(messages[7 - bit]);
}

} // namespace

// The view's connection to the memory, opened when the file is there and
// anew when another file took its place.
class PrinterView::Memory {
public:
    // Nothing while there is no memory at `path`, or one the driver is
    // still making (looked at again each time).
    MemoryReader* at(const std::string& path)
    {
        const std::string identity = identityOf(path);
        if (identity != identity_ || path != path_) {
            reader_.reset();
            path_ = path;
            identity_.clear();
            if (!identity.empty()) {
                requireRegularOrMissing(path);
                if (!MemoryReader::stillBeingMade(path)) {
                    reader_ = std::make_unique<MemoryReader>(path);
                    identity_ = identity;
                }
            }
        }
        return reader_.get();
    }
    // Changes with every commit to the memory, and when it appears or goes.
    std::string signature(const std::string& path)
    {
        try {
            MemoryReader* reader = at(path);
            return identity_ + "@" + (reader ? std::to_string(reader->dataVersion()) : "-") + ";";
        } catch (const std::exception&) {
            reader_.reset();
            identity_.clear();
            return "?;"; // read again by facts(), which tells why
        }
    }
    PrinterState state(const std::string& path)
    {
        MemoryReader* reader = at(path);
        return reader ? reader->state() : PrinterState{};
    }
    std::optional<CallRecord> lastCall(const std::string& path)
    {
        MemoryReader* reader = at(path);
        return reader ? reader->lastCall() : std::nullopt;
    }

private:
    std::string path_, identity_;
    std::unique_ptr<MemoryReader> reader_;
};

PrinterView::PrinterView() : memory_(std::make_unique<Memory>()) {}
PrinterView::~PrinterView() = default;

std::vector<std::string> statusMessages(const StatusTriple& triple)
{
    std::vector<std::string> messages;
    addBits(triple.st1, kSt1Messages, messages);
    addBits(triple.st2, kSt2Messages, messages);
    return messages;
}

// Stats and a pragma each time: loadSettings() parses the ini again only
// when it changed.
bool PrinterView::changed()
{
    std::string signature = std::to_string(std::time(nullptr) / 60) + ";";
    if (const std::optional<Settings> s = loadSettings())
        signature += fileSignature(s->iniPath) + fileSignature(s->paperRoll) + fileSignature(statusFileIn(*s)) +
                     memory_->signature(memoryFileIn(*s));
    if (signature == signature_)
        return false;
    signature_ = signature;
    return true;
}

PrinterFacts PrinterView::facts() const
{
    PrinterFacts facts;
    const std::optional<Settings> s = loadSettings();
    if (!s) {
        facts.problem = "O arquivo Ondrixal.ini não foi encontrado";
        return facts;
    }
    facts.iniPath = s->iniPath;
    facts.conditions = s->conditions;
    facts.clockOffsetDays = s->clockOffsetSeconds / 86400;
    try {
        PrinterState state = memory_->state(memoryFileIn(*s));
        describe(*s, state, facts);
        facts.lastCall = memory_->lastCall(memoryFileIn(*s));
        facts.lastStatus = statusIn(statusFileIn(*s));
    } catch (const std::exception& e) {
        facts.problem = std::string("A memória da impressora não pôde ser lida: ") + e.what();
    }
    return facts;
}

std::vector<PaperDocument> PrinterView::paper() const
{
    const std::optional<Settings> s = loadSettings();
    if (!s)
        return {};
    try {
        return documentsOf(readWhole(s->paperRoll).value_or(""));
    } catch (const FileError&) {
        return {};
    }
}

} // namespace ondrixal::view
