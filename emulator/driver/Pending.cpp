// Functions whose printer operations are not emulated yet: non-fiscal
// documents, cheques, passenger tickets and restaurant tables. Until they
// are, each still goes through the settings, the conditions and the answer
// files, and then answers "executed" with a clean status without changing
// the printer's state.
#include "Call.h"
#include "Ondrixal.h"

using namespace ondrixal;

namespace {

int32_t notEmulatedYet(const char* function)
{
    Call call(function, Access::Query);
    return call.run([&call](Printer&) {
        call.answer("(not emulated yet: answered as executed)");
        return Result::ok();
    });
}

} // namespace

int32_t Tarvonix_FI_MapaResumo(void) { return notEmulatedYet(__func__); }
int32_t Tarvonix_FI_RelatorioTipo60Analitico(void) { return notEmulatedYet(__func__); }
int32_t Tarvonix_FI_RelatorioTipo60Mestre(void) { return notEmulatedYet(__func__); }
