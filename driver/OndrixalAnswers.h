/*
 * The sizes of the driver's text answers: one row for each `char*`
 * parameter of OndrixalFunctions.h,
 *   X(function, parameter, size in bytes, the terminator included)
 * The caller owns each place, zero-fills it and passes it at this size; the
 * driver writes at most this many bytes into it.
 */
#ifndef ONDRIXAL_ANSWERS_H
#define ONDRIXAL_ANSWERS_H

#define ONDRIXAL_TEXT_ANSWERS(X)                                                                                       \
    X(Tarvonix_FI_RetornoAliquotas, aliquotas, 80)                                                                     \
    X(Tarvonix_FI_VerificaAliquotasIss, aliquotas, 80)                                                                 \
    X(Tarvonix_FI_Cancelamentos, valor, 15)                                                                            \
    X(Tarvonix_FI_DadosUltimaReducao, dados, 632)                                                                      \
    X(Tarvonix_FI_DataHoraImpressora, data, 7)                                                                         \
    X(Tarvonix_FI_DataHoraImpressora, hora, 7)                                                                         \
    X(Tarvonix_FI_DataMovimento, data, 7)                                                                              \
    X(Tarvonix_FI_VerificaDepartamentos, departamentos, 1020)                                                          \
    X(Tarvonix_FI_Descontos, valor, 15)                                                                                \
    X(Tarvonix_FI_VerificaFormasPagamento, formas, 3016)                                                               \
    X(Tarvonix_FI_GrandeTotal, valor, 19)                                                                              \
    X(Tarvonix_FI_NumeroCuponsCancelados, numero, 5)                                                                   \
    X(Tarvonix_FI_NumeroReducoes, numero, 5)                                                                           \
    X(Tarvonix_FI_NumeroSerie, numero, 16)                                                                             \
    X(Tarvonix_FI_NumeroCupom, numero, 7)                                                                              \
    X(Tarvonix_FI_UltimoItemVendido, numero, 5)                                                                        \
    X(Tarvonix_FI_VerificaRecebimentoNaoFiscal, recebimentos, 2201)                                                    \
    X(Tarvonix_FI_SubTotal, valor, 15)                                                                                 \
    X(Tarvonix_FI_VerificaTotalizadoresParciais, totalizadores, 446)                                                   \
    X(Tarvonix_FI_VerificaIndiceAliquotasIss, indices, 49)

#ifdef __cplusplus
#include "Ondrixal.h"

#include <cstddef>
#include <string_view>
#include <type_traits>

namespace ondrixal {

// The size of `function`'s text answer `parameter`, as the table gives it:
// answerSize("Tarvonix_FI_DataHoraImpressora", "hora") is 7. A query with one
// text answer needs no parameter named: answerSize("Tarvonix_FI_Cancelamentos")
// is 15. It is 0 for an answer the table does not hold, which no place can be.
constexpr std::size_t answerSize(std::string_view function, std::string_view parameter = {})
{
#define ONDRIXAL_ANSWER_SIZE(name, answer, size)                                                                       \
    if (function == #name && (parameter.empty() || parameter == #answer))                                              \
        return size;
    ONDRIXAL_TEXT_ANSWERS(ONDRIXAL_ANSWER_SIZE)
#undef ONDRIXAL_ANSWER_SIZE
    return 0;
}

// The same, for the caller that holds the function itself:
// answerSize<Tarvonix_FI_DataHoraImpressora>("hora"), answerSize<Tarvonix_FI_Cancelamentos>().
template <auto Function>
constexpr std::size_t answerSize(std::string_view parameter = {})
{
#define ONDRIXAL_ANSWER_SIZE(name, answer, size)                                                                       \
    if constexpr (std::is_same_v<decltype(Function), decltype(&::name)>)                                               \
        if (Function == &::name && (parameter.empty() || parameter == #answer))                                        \
            return size;
    ONDRIXAL_TEXT_ANSWERS(ONDRIXAL_ANSWER_SIZE)
#undef ONDRIXAL_ANSWER_SIZE
    return 0;
}

} // namespace ondrixal
#endif

#endif
