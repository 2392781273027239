#include "PrinterView.h"

#include "emulator/model/Text.h"
#include "emulator/platform/Files.h"
#include "emulator/platform/System.h"
#include "emulator/driver/Memory.h"
#include "emulator/model/Clock.h"
#include "emulator/model/Printer.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace ondrixal::view {

namespace {

constexpr int64_t kSecondsInADay = 86400;

std::string fileSignature(const std::string& path)
{
    const std::optional<FileStamp> stamp = stampOf(path);
    if (!stamp)
        return path + ":-;";
    return path + ":" + std::to_string(stamp->device) + "," + std::to_string(stamp->inode) + "," +
        std::to_string(stamp->size) + "," + std::to_string(stamp->modifiedNs) + ";";
}

std::optional<DocumentInProgress> documentOf(const PrinterState& state)
{
    if (state.coupon) {
        const Coupon& c = *state.coupon;
        const char* kind = c.kind == CouponKind::Ticket ? "Bilhete de passagem"
            : c.kind == CouponKind::Restaurant          ? "Cupom fiscal de mesa"
                                                        : "Cupom fiscal";
        std::vector<Item> items(c.items.begin(), c.items.end());
        return DocumentInProgress{
            kind, c.coo, true, c.liveItems(), c.total(), std::max<Cents>(0, c.total() - c.paid()), std::move(items)};
    }
    if (state.document) {
        const char* kind =
            state.document->kind == DocumentKind::Report ? "Relatório gerencial" : "Comprovante não fiscal vinculado";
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
    // An open movement decides first. With movementDate 20260310, the day is Open on 20260310 and
    // ReductionDue on 20260311; the date of the last reduction counts only when no movement is
    // open.
    if (state.movementDate != 0)
        return state.movementDate < today ? DayState::ReductionDue : DayState::Open;
    return state.reducedOnDate == today ? DayState::ReductionDone : DayState::NotOpened;
}

template <size_t N>
std::vector<NumberedTotal> programmed(const std::array<Named, N>& names)
{
    std::vector<NumberedTotal> out;
    for (size_t i = 0; i < N; ++i)
        if (!names[i].name.empty())
            out.push_back({static_cast<int>(i + 1), names[i]});
    return out;
}

void describe(const Settings& s, PrinterState& state, PrinterFacts& facts)
{
    const SystemClock clock(s.clockOffsetSeconds);
    FiscalMemoryInMemory noRecords; // what the window shows needs none of the fiscal memory's records
    const Printer printer(state, noRecords, clock, s.machine);
    facts.drawerOpen = drawerReadsOpen(s.conditions, printer);
    facts.printerTime = clock.now() + state.clockAdjustSeconds;
    facts.printerClock = localTimeOf(facts.printerTime);
    facts.day = dayOf(state, facts.printerClock.date);
    facts.movementDate = state.movementDate;
    facts.document = documentOf(state);
    if (state.cheque)
        facts.cheque = ChequeProgress{state.cheque->bank, state.cheque->amount, printer.chequeStatus()};
    facts.coo = state.coo;
    facts.crz = state.crz;
    facts.cro = state.cro;
    facts.ccf = state.ccf;
    facts.gnf = state.gnf;
    facts.grandTotal = state.grandTotal;
    facts.rateTotals = rateTotalsOf(state);
    facts.paymentForms = state.paymentForms;
    facts.departments = programmed(state.departments);
    facts.nonFiscal = programmed(state.nonFiscal);
    for (const Table& table : state.tables)
        facts.tables.push_back({table.number, printer.tableTotal(table), {table.items.begin(), table.items.end()}});
}

const std::vector<StatusBit> kStatusBits = {
    {1, 7, "Fim de papel"},
    {1, 6, "Pouco papel"},
    {1, 5, "Erro no relógio"},
    {1, 4, "Impressora em erro"},
    {1, 3, "Primeiro dado do comando não foi Esc"},
    {1, 2, "Comando inexistente"},
    {1, 1, "Cupom fiscal aberto"},
    {1, 0, "Número de parâmetros inválido"},
    {2, 7, "Tipo de parâmetro inválido"},
    {2, 6, "Memória fiscal lotada"},
    {2, 5, "Erro na CMOS"},
    {2, 4, "Alíquota não programada"},
    {2, 3, "Tabela de alíquotas lotada"},
    {2, 2, "Cancelamento não permitido"},
    {2, 1, "CNPJ/IE do proprietário não programados"},
    {2, 0, "Comando não executado"},
};

// An answer file's text as the driver wrote it for the system's programs
// (Windows-1252 with CRLF on Windows), in UTF-8 with LF.
std::string utf8Answer(std::string text)
{
    if (kSystemTextFiles.crlf)
        text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return kSystemTextFiles.windows1252 ? utf8FromCp1252(text) : text;
}

bool opensWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

const std::vector<StatusBit>& statusBits()
{
    return kStatusBits;
}

std::vector<std::string> statusMessages(const StatusTriple& triple)
{
    std::vector<std::string> messages;
    for (const StatusBit& b : kStatusBits) {
        const int32_t byte = b.byte == 1 ? triple.st1 : triple.st2;
        if (byte >= 0 && (byte & (1 << b.bit)) != 0)
            messages.push_back(b.message);
    }
    return messages;
}

// "Funcao:", "Retorno:", "Status:" when it returned 1, "Motivo:" (whose
// text may go on over more lines, as the places an ini was looked for),
// then "Resposta:" and the serial answer to the end.
std::optional<LastCall> lastCallOf(const std::string& reply)
{
    LastCall call;
    call.text = reply;
    const size_t answerAt = reply.find("\nResposta:\n");
    if (answerAt != std::string::npos)
        call.answer = reply.substr(answerAt + 11);
    const std::string head = reply.substr(0, answerAt == std::string::npos ? reply.size() : answerAt + 1);
    const size_t reasonAt = head.find("Motivo: ");
    if (reasonAt != std::string::npos) {
        call.reason = head.substr(reasonAt + 8);
        while (!call.reason.empty() && call.reason.back() == '\n')
            call.reason.pop_back();
    }
    if (!opensWith(head, "Funcao: "))
        return std::nullopt;
    call.function = head.substr(8, head.find('\n') - 8);
    const size_t returnAt = head.find("\nRetorno: ");
    if (returnAt == std::string::npos || std::sscanf(head.c_str() + returnAt + 10, "%d", &call.returnCode) != 1)
        return std::nullopt;
    const size_t statusAt = head.find("\nStatus: ");
    StatusTriple t;
    if (statusAt != std::string::npos && (reasonAt == std::string::npos || statusAt < reasonAt) &&
        std::sscanf(head.c_str() + statusAt + 9, "%d,%d,%d", &t.ack, &t.st1, &t.st2) == 3)
        call.status = t;
    return call;
}

PrinterView::PrinterView() : memory_(std::make_unique<MemoryConnection>())
{
    calls_ = std::make_unique<DatabaseCallLog>(memoryPath(loadSettings()), *memory_);
}

PrinterView::~PrinterView() = default;

// The printer's memory, or the default state folder's without an ini,
// where the driver then logs its calls.
std::string PrinterView::memoryPath(const std::optional<Settings>& s)
{
    return s ? memoryFileIn(*s) : defaultStateDir() + "/memoria.db";
}

// Stats and a pragma each time: loadSettings() parses the ini again only
// when it changed.
ViewChanges PrinterView::changed()
{
    const std::optional<Settings> s = loadSettings();
    const std::string memory = memoryPath(s);
    const std::string reply = s ? replyFileIn(*s) : defaultStateDir() + "/Retorno.txt";
    calls_->setPath(memory);
    const int64_t version = memory_->version(memory);
    const std::time_t now = std::time(nullptr);
    std::string facts =
        std::to_string(timeMatters_ ? now : now / 60) + ";" + std::to_string(version) + ";" + fileSignature(reply);
    std::string paper;
    if (s) {
        facts += fileSignature(s->iniPath);
        paper = fileSignature(s->paperRoll);
    }
    files_ = {memory, memory + "-wal", reply};
    if (s) {
        files_.push_back(s->iniPath);
        files_.push_back(s->paperRoll);
    }
    ViewChanges changes;
    changes.facts = facts != factsSignature_;
    changes.paper = paper != paperSignature_;
    changes.calls = version != callsVersion_;
    factsSignature_ = std::move(facts);
    paperSignature_ = std::move(paper);
    callsVersion_ = version;
    return changes;
}

PrinterFacts PrinterView::facts() const
{
    PrinterFacts facts;
    const std::optional<Settings> s = loadSettings();
    const std::optional<std::string> reply = [&]() -> std::optional<std::string> {
        try {
            return readWhole(s ? replyFileIn(*s) : defaultStateDir() + "/Retorno.txt");
        } catch (const FileError&) {
            return std::nullopt;
        }
    }();
    if (reply)
        facts.lastAnswer = lastCallOf(utf8Answer(*reply));
    if (facts.lastAnswer)
        facts.lastStatus = facts.lastAnswer->status;
    timeMatters_ = false;
    if (!s) {
        facts.problem = "O arquivo Ondrixal.ini não foi encontrado";
        return facts;
    }
    facts.iniPath = s->iniPath;
    facts.conditions = s->conditions;
    facts.machine = s->machine;
    facts.clockOffsetDays = s->clockOffsetSeconds / kSecondsInADay;
    facts.clockOffsetSeconds = s->clockOffsetSeconds % kSecondsInADay;
    try {
        MemoryReader* reader = memory_->at(memoryFileIn(*s));
        PrinterState state = reader ? reader->state() : PrinterState{};
        describe(*s, state, facts);
        facts.lastCall = reader ? reader->lastCall() : std::nullopt;
        // What moves with the clock alone is looked at every second.
        timeMatters_ = facts.cheque.has_value() || (facts.drawerOpen && s->conditions.drawer == Drawer::Auto);
    } catch (const std::exception& e) {
        memory_->reset();
        facts.problem = std::string("A memória da impressora não pôde ser lida: ") + e.what();
    }
    return facts;
}

std::vector<PaperDocument> PrinterView::paper() const
{
    const std::optional<Settings> s = loadSettings();
    if (!s)
        return {};
    PaperRoll roll;
    return roll.follow(s->paperRoll).documents;
}

PaperUpdate PrinterView::newPaper()
{
    const std::optional<Settings> s = loadSettings();
    return roll_.follow(s ? s->paperRoll : std::string());
}

} // namespace ondrixal::view
