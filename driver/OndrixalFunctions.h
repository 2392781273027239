/*
 * The driver library's functions, as the program calls them: one row each,
 *   X(name, (parameter list), (argument names))
 * This one table declares the functions (Ondrixal.h) and defines every
 * stand-in that records or answers calls, so the declarations and the
 * stand-ins cannot drift apart.
 *
 * Argument kinds: `const char*` a zero-terminated Windows-1252 text that the
 * driver only reads; `char*` a caller-owned, zero-filled answer buffer;
 * `int32_t`/`int16_t` by value; `int32_t*`/`int16_t*` a caller-owned answer.
 */
#ifndef ONDRIXAL_FUNCTIONS_H
#define ONDRIXAL_FUNCTIONS_H

#include <stdint.h>

#define ONDRIXAL_FUNCTIONS(X)                                                                                          \
    /* Fiscal coupon */                                                                                                \
    X(Tarvonix_FI_AbreCupom, (const char* cpfCnpj), (cpfCnpj))                                                         \
    X(Tarvonix_FI_VendeItem,                                                                                           \
      (const char* codigo, const char* descricao, const char* aliquota, const char* tipoQuantidade,                    \
       const char* quantidade, int16_t casasDecimais, const char* valorUnitario, const char* tipoDesconto,             \
       const char* desconto),                                                                                          \
      (codigo, descricao, aliquota, tipoQuantidade, quantidade, casasDecimais, valorUnitario, tipoDesconto, desconto)) \
    X(Tarvonix_FI_VendeItemDepartamento,                                                                               \
      (const char* codigo, const char* descricao, const char* aliquota, const char* valorUnitario,                     \
       const char* quantidade, const char* acrescimo, const char* desconto, const char* indiceDepartamento,            \
       const char* unidadeMedida),                                                                                     \
      (codigo, descricao, aliquota, valorUnitario, quantidade, acrescimo, desconto, indiceDepartamento,                \
       unidadeMedida))                                                                                                 \
    X(Tarvonix_FI_CancelaItemAnterior, (void), ())                                                                     \
    X(Tarvonix_FI_CancelaItemGenerico, (const char* numeroItem), (numeroItem))                                         \
    X(Tarvonix_FI_CancelaCupom, (void), ())                                                                            \
    X(Tarvonix_FI_IniciaFechamentoCupom,                                                                               \
      (const char* acrescimoDesconto, const char* tipoAcrescimoDesconto, const char* valor),                           \
      (acrescimoDesconto, tipoAcrescimoDesconto, valor))                                                               \
    X(Tarvonix_FI_EfetuaFormaPagamento, (const char* formaPagamento, const char* valor), (formaPagamento, valor))      \
    X(Tarvonix_FI_TerminaFechamentoCupom, (const char* mensagem), (mensagem))                                          \
    X(Tarvonix_FI_FechaCupomResumido, (const char* formaPagamento, const char* mensagem), (formaPagamento, mensagem))  \
    X(Tarvonix_FI_AumentaDescricaoItem, (const char* descricao), (descricao))                                          \
    X(Tarvonix_FI_EstornoFormasPagamento, (const char* formaOrigem, const char* formaDestino, const char* valor),      \
      (formaOrigem, formaDestino, valor))                                                                              \
    X(Tarvonix_FI_UsaUnidadeMedida, (const char* unidadeMedida), (unidadeMedida))                                      \
    X(Tarvonix_FI_AbreBilhetePassagem,                                                                                 \
      (const char* imprimeValorFinal, const char* imprimeEnfatizado, const char* embarque, const char* destino,        \
       const char* linha, const char* prefixo, const char* agente, const char* agencia, const char* data,              \
       const char* hora, const char* poltrona, const char* plataforma),                                                \
      (imprimeValorFinal, imprimeEnfatizado, embarque, destino, linha, prefixo, agente, agencia, data, hora, poltrona, \
       plataforma))                                                                                                    \
    X(Tarvonix_FI_Autenticacao, (void), ())                                                                            \
    /* Non-fiscal operations */                                                                                        \
    X(Tarvonix_FI_RelatorioGerencial, (const char* texto), (texto))                                                    \
    X(Tarvonix_FI_FechaRelatorioGerencial, (void), ())                                                                 \
    X(Tarvonix_FI_RecebimentoNaoFiscal,                                                                                \
      (const char* indiceTotalizador, const char* formaPagamento, const char* valor),                                  \
      (indiceTotalizador, formaPagamento, valor))                                                                      \
    X(Tarvonix_FI_AbreComprovanteNaoFiscalVinculado,                                                                   \
      (const char* formaPagamento, const char* valor, const char* numeroCupom), (formaPagamento, valor, numeroCupom))  \
    X(Tarvonix_FI_UsaComprovanteNaoFiscalVinculado, (const char* texto), (texto))                                      \
    X(Tarvonix_FI_FechaComprovanteNaoFiscalVinculado, (void), ())                                                      \
    X(Tarvonix_FI_Sangria, (const char* valor), (valor))                                                               \
    X(Tarvonix_FI_Suprimento, (const char* valor, const char* formaPagamento), (valor, formaPagamento))                \
    /* Fiscal reports */                                                                                               \
    X(Tarvonix_FI_LeituraX, (void), ())                                                                                \
    X(Tarvonix_FI_LeituraXSerial, (void), ())                                                                          \
    X(Tarvonix_FI_LeituraMemoriaFiscalData, (const char* dataInicial, const char* dataFinal),                          \
      (dataInicial, dataFinal))                                                                                        \
    X(Tarvonix_FI_LeituraMemoriaFiscalSerialData, (const char* dataInicial, const char* dataFinal),                    \
      (dataInicial, dataFinal))                                                                                        \
    X(Tarvonix_FI_LeituraMemoriaFiscalReducao, (const char* reducaoInicial, const char* reducaoFinal),                 \
      (reducaoInicial, reducaoFinal))                                                                                  \
    X(Tarvonix_FI_ReducaoZ, (const char* data, const char* hora), (data, hora))                                        \
    X(Tarvonix_FI_MapaResumo, (void), ())                                                                              \
    X(Tarvonix_FI_RelatorioTipo60Analitico, (void), ())                                                                \
    X(Tarvonix_FI_RelatorioTipo60Mestre, (void), ())                                                                   \
    X(Tarvonix_FI_AberturaDoDia, (const char* valor, const char* formaPagamento), (valor, formaPagamento))             \
    X(Tarvonix_FI_FechamentoDoDia, (void), ())                                                                         \
    /* Printer programming */                                                                                          \
    X(Tarvonix_FI_AlteraSimboloMoeda, (const char* simbolo), (simbolo))                                                \
    X(Tarvonix_FI_ProgramaHorarioVerao, (void), ())                                                                    \
    X(Tarvonix_FI_NomeiaDepartamento, (int32_t indice, const char* nome), (indice, nome))                              \
    X(Tarvonix_FI_NomeiaTotalizadorNaoSujeitoIcms, (int32_t indice, const char* nome), (indice, nome))                 \
    X(Tarvonix_FI_ProgramaAliquota, (const char* aliquota, int32_t tipo), (aliquota, tipo))                            \
    X(Tarvonix_FI_ProgramaArredondamento, (void), ())                                                                  \
    X(Tarvonix_FI_ProgramaTruncamento, (void), ())                                                                     \
    X(Tarvonix_FI_EspacoEntreLinhas, (int32_t espacos), (espacos))                                                     \
    X(Tarvonix_FI_ForcaImpactoAgulhas, (int32_t forca), (forca))                                                       \
    X(Tarvonix_FI_LinhasEntreCupons, (int32_t linhas), (linhas))                                                       \
    X(Tarvonix_FI_ResetaImpressora, (void), ())                                                                        \
    X(Tarvonix_FI_ProgramaMoedaSingular, (const char* moeda), (moeda))                                                 \
    X(Tarvonix_FI_ProgramaMoedaPlural, (const char* moeda), (moeda))                                                   \
    /* Printer information */                                                                                          \
    X(Tarvonix_FI_RetornoImpressora, (int32_t * ack, int32_t * st1, int32_t * st2), (ack, st1, st2))                   \
    X(Tarvonix_FI_RetornoAliquotas, (char* aliquotas), (aliquotas))                                                    \
    X(Tarvonix_FI_VerificaAliquotasIss, (char* aliquotas), (aliquotas))                                                \
    X(Tarvonix_FI_Cancelamentos, (char* valor), (valor))                                                               \
    X(Tarvonix_FI_DadosUltimaReducao, (char* dados), (dados))                                                          \
    X(Tarvonix_FI_DataHoraImpressora, (char* data, char* hora), (data, hora))                                          \
    X(Tarvonix_FI_DataMovimento, (char* data), (data))                                                                 \
    X(Tarvonix_FI_VerificaDepartamentos, (char* departamentos), (departamentos))                                       \
    X(Tarvonix_FI_Descontos, (char* valor), (valor))                                                                   \
    X(Tarvonix_FI_FlagsFiscais, (int32_t * flag), (flag))                                                              \
    X(Tarvonix_FI_VerificaFormasPagamento, (char* formas), (formas))                                                   \
    X(Tarvonix_FI_GrandeTotal, (char* valor), (valor))                                                                 \
    X(Tarvonix_FI_NumeroCuponsCancelados, (char* numero), (numero))                                                    \
    X(Tarvonix_FI_NumeroReducoes, (char* numero), (numero))                                                            \
    X(Tarvonix_FI_NumeroSerie, (char* numero), (numero))                                                               \
    X(Tarvonix_FI_NumeroCupom, (char* numero), (numero))                                                               \
    X(Tarvonix_FI_UltimoItemVendido, (char* numero), (numero))                                                         \
    X(Tarvonix_FI_VerificaRecebimentoNaoFiscal, (char* recebimentos), (recebimentos))                                  \
    X(Tarvonix_FI_SubTotal, (char* valor), (valor))                                                                    \
    X(Tarvonix_FI_VerificaTotalizadoresParciais, (char* totalizadores), (totalizadores))                               \
    X(Tarvonix_FI_VerificaIndiceAliquotasIss, (char* indices), (indices))                                              \
    X(Tarvonix_FI_ImprimeConfiguracoesImpressora, (void), ())                                                          \
    X(Tarvonix_FI_ImprimeDepartamentos, (void), ())                                                                    \
    /* Cash drawer */                                                                                                  \
    X(Tarvonix_FI_AcionaGaveta, (void), ())                                                                            \
    X(Tarvonix_FI_VerificaEstadoGaveta, (int16_t * estado), (estado))                                                  \
    /* Cheques */                                                                                                      \
    X(Tarvonix_FI_ImprimeCheque,                                                                                       \
      (const char* banco, const char* valor, const char* favorecido, const char* cidade, const char* data,             \
       const char* mensagem),                                                                                          \
      (banco, valor, favorecido, cidade, data, mensagem))                                                              \
    X(Tarvonix_FI_CancelaImpressaoCheque, (void), ())                                                                  \
    X(Tarvonix_FI_VerificaStatusCheque, (int16_t * status), (status))                                                  \
    X(Tarvonix_FI_IncluiCidadeFavorecido, (const char* cidade, const char* favorecido), (cidade, favorecido))          \
    /* Restaurant */                                                                                                   \
    X(Tarvonix_FIR_RegistraVenda,                                                                                      \
      (const char* mesa, const char* codigo, const char* descricao, const char* aliquota, const char* quantidade,      \
       const char* valorUnitario, const char* acrescimoDesconto, const char* valorAcrescimoDesconto),                  \
      (mesa, codigo, descricao, aliquota, quantidade, valorUnitario, acrescimoDesconto, valorAcrescimoDesconto))       \
    X(Tarvonix_FIR_CancelaVenda,                                                                                       \
      (const char* mesa, const char* codigo, const char* descricao, const char* aliquota, const char* quantidade,      \
       const char* valorUnitario, const char* acrescimoDesconto, const char* valorAcrescimoDesconto),                  \
      (mesa, codigo, descricao, aliquota, quantidade, valorUnitario, acrescimoDesconto, valorAcrescimoDesconto))       \
    X(Tarvonix_FIR_TransferenciaItem,                                                                                  \
      (const char* mesaOrigem, const char* codigo, const char* descricao, const char* aliquota,                        \
       const char* quantidade, const char* valorUnitario, const char* acrescimoDesconto,                               \
       const char* valorAcrescimoDesconto, const char* mesaDestino),                                                   \
      (mesaOrigem, codigo, descricao, aliquota, quantidade, valorUnitario, acrescimoDesconto, valorAcrescimoDesconto,  \
       mesaDestino))                                                                                                   \
    X(Tarvonix_FIR_ConferenciaMesa,                                                                                    \
      (const char* mesa, const char* acrescimoDesconto, const char* tipoAcrescimoDesconto, const char* valor),         \
      (mesa, acrescimoDesconto, tipoAcrescimoDesconto, valor))                                                         \
    X(Tarvonix_FIR_TransferenciaMesa, (const char* mesaOrigem, const char* mesaDestino), (mesaOrigem, mesaDestino))    \
    X(Tarvonix_FIR_AbreCupomRestaurante, (const char* mesa, const char* cgcCpf), (mesa, cgcCpf))                       \
    X(Tarvonix_FIR_ContaDividida, (const char* numeroCupons, const char* valorPago, const char* cgcCpf),               \
      (numeroCupons, valorPago, cgcCpf))                                                                               \
    X(Tarvonix_FIR_ImprimeCardapio, (void), ())                                                                        \
    X(Tarvonix_FIR_CardapioPelaSerial, (void), ())                                                                     \
    X(Tarvonix_FIR_RelatorioMesasAbertas, (int16_t tipo), (tipo))                                                      \
    X(Tarvonix_FIR_RelatorioMesasAbertasSerial, (void), ())                                                            \
    X(Tarvonix_FIR_RegistroVendaSerial, (const char* mesa), (mesa))

#endif
