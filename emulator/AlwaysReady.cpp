/*
 * An always-ready printer: every call is executed (return code 1), the status
 * triple is ACK 6 with both status bytes clean, and the queries answer fixed,
 * plausible values. It keeps no state and prints nothing.
 */
#include "Ondrixal.h"

#include <cstring>
#include <map>
#include <string>

namespace {

const std::map<std::string, const char*>& fixedAnswers()
{
    static const std::map<std::string, const char*> answers = {
        {"Tarvonix_FI_RetornoAliquotas", "1800,1200,0500"},
        {"Tarvonix_FI_VerificaAliquotasIss", "0500"},
        {"Tarvonix_FI_Cancelamentos", "00000000000000"},
        {"Tarvonix_FI_DadosUltimaReducao", "00"},
        {"Tarvonix_FI_VerificaDepartamentos", ""},
        {"Tarvonix_FI_Descontos", "00000000000000"},
        {"Tarvonix_FI_VerificaFormasPagamento", "Dinheiro"},
        {"Tarvonix_FI_GrandeTotal", "000000000000000000"},
        {"Tarvonix_FI_NumeroCuponsCancelados", "0000"},
        {"Tarvonix_FI_NumeroReducoes", "0000"},
        {"Tarvonix_FI_NumeroSerie", "OX0000000000001"},
        {"Tarvonix_FI_NumeroCupom", "000001"},
        {"Tarvonix_FI_UltimoItemVendido", "0000"},
        {"Tarvonix_FI_VerificaRecebimentoNaoFiscal", ""},
        {"Tarvonix_FI_SubTotal", "00000000000000"},
        {"Tarvonix_FI_VerificaTotalizadoresParciais", ""},
        {"Tarvonix_FI_VerificaIndiceAliquotasIss", "03"},
        {"Tarvonix_FI_DataMovimento", "010126"},
    };
    return answers;
}

// Answers one call: out-parameters get the fixed values of that function.
struct Call {
    const char* name;
    // Counts the out-parameters already answered in this call, where the answer depends on a
    // parameter's position.
    int textAnswers = 0;

    // Input arguments pick these empty overloads by their type; only non-const pointers are
    // written through.
    void answer(const char*) {}
    void answer(int32_t) {}
    void answer(int16_t) {}
    void answer(char* buffer)
    {
        const std::string function = name;
        // The first text buffer gets 010126 and the next 120000, six characters each with no
        // terminator.
        if (function == "Tarvonix_FI_DataHoraImpressora") {
            std::memcpy(buffer, textAnswers++ == 0 ? "010126" : "120000", 6);
            return;
        }
        // Copies the answer without a closing null, so the bytes after it stay as the caller left
        // them; a function not in the table writes nothing.
        const auto found = fixedAnswers().find(function);
        if (found != fixedAnswers().end())
            std::memcpy(buffer, found->second, std::strlen(found->second));
    }
    void answer(int16_t* value) { *value = std::string(name) == "Tarvonix_FI_VerificaStatusCheque" ? 1 : 0; }
    void answer(int32_t* value)
    {
        // The && lets only this function count: its first integer gets 6 and the later ones 0.
        static const std::string status = "Tarvonix_FI_RetornoImpressora";
        *value = (status == name && textAnswers++ == 0) ? 6 : 0;
    }

    // The comma fold runs left to right, and the counting in textAnswers relies on that order.
    template <typename... Args>
    int32_t operator()(Args... args)
    {
        (answer(args), ...);
        return 1;
    }
};

} // namespace

// Defines one exported function per list entry; each call builds a new Call, so textAnswers starts
// at 0.
#define ONDRIXAL_DEFINE(name, params, args) \
    extern "C" int32_t name params { return Call{#name} args; }
ONDRIXAL_FUNCTIONS(ONDRIXAL_DEFINE)
