// ondrixal chamar: one driver function called by its name, as a program
// calls it, and everything it answered.
#include "Commands.h"
#include "DriverFunctions.h"
#include "Texts.h"

#include "emulator/platform/Files.h"
#include "emulator/driver/Settings.h"
#include "emulator/view/CallLog.h"

#include <iostream>
#include <unistd.h>

namespace ondrixal::cli {

namespace {

constexpr const char* kStatusQuery = "Tarvonix_FI_RetornoImpressora";

// `chamar --help FUNCAO`: that function's parameters.
int showFunction(const Arguments& arguments)
{
    if (arguments.size() != 2)
        throw UsageError("--help pede uma FUNCAO só, ou nenhuma");
    const DriverFunction* function = findFunction(arguments[1]);
    if (!function)
        throw UsageError("função desconhecida: " + arguments[1]);
    std::cout << function->signature() << "\n";
    return kExitDone;
}

const DriverFunction& functionNamed(const std::string& name)
{
    if (const DriverFunction* function = findFunction(name))
        return *function;
    std::string like;
    for (const std::string& other : functionsLike(name))
        like += (like.empty() ? " (seria " : ", ") + other;
    throw UsageError("função desconhecida: " + name + (like.empty() ? "" : like + "?)") +
                     "; ondrixal chamar --help lista as 88 funções");
}

// The status triple as the program reads it after a return code of 1.
view::StatusTriple statusAfter(const DriverFunction& function, std::vector<Place>& places)
{
    if (function.name == kStatusQuery)
        return {places[0].int32, places[1].int32, places[2].int32};
    const DriverFunction& query = *findFunction(kStatusQuery);
    std::vector<Place> status = placesFor(query, {});
    query.call(status);
    return {status[0].int32, status[1].int32, status[2].int32};
}

// The printer's call log, where the driver says why it answered what it did.
class CallReasons {
public:
    CallReasons() : settings_(loadSettings())
    {
        if (settings_) {
            log_.emplace(memoryFileIn(*settings_));
            before_ = log_->lastId();
        }
    }

    // Why this process's call of `function` ended as it did: its record in
    // the log, else Retorno.txt when it names that function (a call the
    // driver answered without reaching the memory); empty when neither says.
    std::string of(const std::string& function) const
    {
        if (log_)
            for (const CallRecord& record : log_->after(before_))
                if (record.processId == getpid() && record.function == function)
                    return record.reason;
        return settings_ ? reasonInReply(replyFileIn(*settings_), function) : std::string();
    }

private:
    static std::string reasonInReply(const std::string& path, const std::string& function)
    {
        std::string reply;
        try {
            reply = readWhole(path).value_or("");
        } catch (const FileError&) {
            return {};
        }
        if (reply.rfind("Funcao: " + function + "\n", 0) != 0)
            return {};
        const size_t start = reply.find("\nMotivo: ");
        if (start == std::string::npos)
            return {};
        const size_t from = start + 9;
        return reply.substr(from, reply.find('\n', from) - from);
    }

    std::optional<Settings> settings_;
    std::optional<view::DatabaseCallLog> log_;
    int64_t before_ = 0;
};

} // namespace

std::string functionsTable()
{
    std::string table;
    for (const DriverFunction& function : driverFunctions())
        table += "  " + function.signature() + "\n";
    return table;
}

int callCommand(const Arguments& arguments)
{
    if (arguments.empty())
        throw UsageError("falta a FUNCAO a chamar");
    if (arguments[0] == "--help")
        return showFunction(arguments);
    const DriverFunction& function = functionNamed(arguments[0]);
    std::vector<Place> places = placesFor(function, Arguments(arguments.begin() + 1, arguments.end()));

    const CallReasons reasons;
    const int32_t returnCode = function.call(places);
    std::optional<view::StatusTriple> triple;
    if (returnCode == code::kExecuted)
        triple = statusAfter(function, places);
    const std::string reason = reasons.of(function.name);

    std::cout << "Função: " << function.name << "\n";
    const view::Outcome outcome = outcomeOf(returnCode, triple.value_or(view::StatusTriple{}));
    std::cout << "Retorno: " << returnCode << " (" << outcomeText(outcome) << ")\n";
    if (triple)
        std::cout << "Status: " << statusText(*triple) << "\n";
    if (!reason.empty())
        std::cout << "Motivo: " << reason << "\n";
    for (size_t i = 0; i < function.parameters.size(); ++i)
        if (function.parameters[i].isAnswer())
            std::cout << "Resposta " << function.parameters[i].name << ": "
                      << answerText(function.parameters[i], places[i]) << "\n";
    return outcome == view::Outcome::Executed ? kExitDone
        : outcome == view::Outcome::Refused   ? kExitRefused
                                              : kExitFailed;
}

} // namespace ondrixal::cli
