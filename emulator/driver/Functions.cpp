// The driver's C functions for the fiscal coupon, the fiscal day, the
// printer's programming and its information. Each one checks its arguments
// (-2), then hands one command to the printer through a Call.
#include "Arguments.h"
#include "Call.h"
#include "Entries.h"
#include "driver/OndrixalAnswers.h"
#include "emulator/model/Text.h"

using namespace ondrixal;

namespace {

// A query whose one text answer `buffer` has the size OndrixalAnswers.h gives it.
int32_t ask(const char* function, char* buffer, std::string (Printer::*read)() const)
{
    return Call(function, Access::Query)
        .query([read](const Printer& p) { return (p.*read)(); }, buffer, answerSize(function));
}

} // namespace

// ---- the fiscal coupon -------------------------------------------------------

int32_t entry::Tarvonix_FI_AbreCupom(const char* cpfCnpj)
{
    const std::string buyer = textOf(cpfCnpj);
    if (!isBuyerId(buyer))
        return refuse(__func__, "CPF/CNPJ: até 29 dígitos, pontos, hífens e barras");
    // The lambda refers to the local `buyer`, which lives until perform returns. The same holds
    // for the by-reference captures below.
    return perform(__func__, Access::Print, [&](Printer& p) { return p.openCoupon(buyer); });
}

int32_t entry::Tarvonix_FI_VendeItem(const char* codigo, const char* descricao, const char* aliquota,
                                     const char* tipoQuantidade, const char* quantidade, int16_t casasDecimais,
                                     const char* valorUnitario, const char* tipoDesconto, const char* desconto)
{
    PrintedTexts texts;
    ItemSale sale = itemNamed(texts, codigo, descricao, aliquota);
    const std::string quantityKind = textOf(tipoQuantidade);
    const std::string discountKind = textOf(tipoDesconto);
    if (!texts.followRule())
        return refuse(__func__, PrintedTexts::kRule);
    if (!lengthWithin(sale.code, 1, 13) || !lengthWithin(sale.description, 1, 29))
        return refuse(__func__, "código: 1 a 13 caracteres; descrição: 1 a 29");
    if (!isOneOf(quantityKind, "I", "F") || (casasDecimais != 2 && casasDecimais != 3) ||
        !isOneOf(discountKind, "$", "%"))
        return refuse(__func__, "tipo de quantidade I ou F, 2 ou 3 casas decimais, tipo de desconto $ ou %");
    const auto quantity = parseDecimal(textOf(quantidade), quantityKind == "I" ? 0 : 3, 4);
    const auto price = parseDecimal(textOf(valorUnitario), casasDecimais, 9);
    const auto discount = discountKind == "$" ? moneyOf(textOf(desconto)) : percentOf(textOf(desconto));
    if (!quantity || !price || !discount)
        return refuse(__func__, "a quantidade, o valor unitário ou o desconto não é um número na forma esperada");
    sale.quantity = quantityKind == "I" ? *quantity * 1000 : *quantity;
    sale.unitPrice = casasDecimais == 2 ? *price * 10 : *price;
    sale.priceDecimals = casasDecimais;
    sale.discountKind = discountKind == "$" ? AmountKind::Value : AmountKind::Percent;
    sale.discount = *discount;
    return perform(__func__, Access::Print, [&](Printer& p) { return p.sellItem(sale); });
}

int32_t entry::Tarvonix_FI_VendeItemDepartamento(const char* codigo, const char* descricao, const char* aliquota,
                                                 const char* valorUnitario, const char* quantidade,
                                                 const char* acrescimo, const char* desconto,
                                                 const char* indiceDepartamento, const char* unidadeMedida)
{
    PrintedTexts texts;
    ItemSale sale = itemNamed(texts, codigo, descricao, aliquota);
    sale.unit = texts.line(unidadeMedida);
    const std::string priceText = textOf(valorUnitario);
    if (!texts.followRule())
        return refuse(__func__, PrintedTexts::kRule);
    if (!lengthWithin(sale.code, 1, 49) || !lengthWithin(sale.description, 1, 200) || !lengthWithin(sale.unit, 0, 2))
        return refuse(__func__, "código: 1 a 49 caracteres; descrição: 1 a 200; unidade: até 2");
    const auto price = parseDecimal(priceText, 3, 9);
    const auto quantity = parseDecimal(textOf(quantidade), 3, 4);
    const auto increase = moneyOf(textOf(acrescimo));
    const auto discount = moneyOf(textOf(desconto));
    const auto department = numberOf(textOf(indiceDepartamento), 2);
    if (!price || !quantity || !increase || !discount || !department || *department < 1 || *department > kDepartments)
        return refuse(
            __func__,
            "o valor unitário, a quantidade, o acréscimo, o desconto ou o departamento (01 a 20) não é válido");
    if (*increase > 0 && *discount > 0)
        return refuse(__func__, "um item leva acréscimo ou desconto, não os dois");
    sale.priceDecimals = priceDecimalsOf(priceText);
    sale.unitPrice = *price;
    sale.quantity = *quantity;
    sale.increase = *increase;
    sale.discount = *discount;
    sale.department = static_cast<int>(*department);
    return perform(__func__, Access::Print, [&](Printer& p) { return p.sellItem(sale); });
}

int32_t entry::Tarvonix_FI_CancelaItemAnterior(void)
{
    return perform(__func__, Access::Print, [](Printer& p) { return p.cancelLastItem(); });
}

int32_t entry::Tarvonix_FI_CancelaItemGenerico(const char* numeroItem)
{
    // Only the form of the number is checked here. Whether the coupon has such an item is not
    // looked at before cancelItem is called.
    const auto number = numberOf(textOf(numeroItem), 3);
    if (!number)
        return refuse(__func__, "o número do item: 1 a 3 dígitos");
    return perform(__func__, Access::Print, [&](Printer& p) { return p.cancelItem(static_cast<int>(*number)); });
}

int32_t entry::Tarvonix_FI_CancelaCupom(void)
{
    return perform(__func__, Access::Print, [](Printer& p) { return p.cancelCoupon(); });
}

int32_t entry::Tarvonix_FI_IniciaFechamentoCupom(const char* acrescimoDesconto, const char* tipoAcrescimoDesconto,
                                                 const char* valor)
{
    const auto adjustment = adjustmentOf(acrescimoDesconto, tipoAcrescimoDesconto, valor);
    if (!adjustment)
        return refuse(__func__, "acréscimo A ou desconto D, por valor $ ou percentual % abaixo de 100, e o seu valor");
    return perform(__func__, Access::Print, [&](Printer& p) {
        return p.startClosing(adjustment->adjustment, adjustment->kind, adjustment->value);
    });
}

int32_t entry::Tarvonix_FI_EfetuaFormaPagamento(const char* formaPagamento, const char* valor)
{
    const std::string form = textOf(formaPagamento);
    const auto amount = moneyOf(textOf(valor));
    // A form's name has its own check, isFormName, and does not go through PrintedTexts.
    // EstornoFormasPagamento holds both of its names to the same check.
    if (!isFormName(form) || !amount)
        return refuse(__func__, "forma de pagamento: 1 a 16 caracteres; valor: dígitos com até 2 decimais");
    return perform(__func__, Access::Print, [&](Printer& p) { return p.pay(form, *amount); });
}

int32_t entry::Tarvonix_FI_TerminaFechamentoCupom(const char* mensagem)
{
    PrintedTexts texts;
    // The message may have several lines, hence lines() where the single-line texts use line().
    const std::string message = texts.lines(mensagem);
    if (!texts.followRule())
        return refuse(__func__, PrintedTexts::kRule);
    // The limit is on the whole text: with 48 columns, 8 * (48 + 2) = 400 characters, two per line
    // beyond the printed columns. An empty message passes.
    if (!lengthWithin(message, 0, 8 * (kPaperColumns + 2)))
        return refuse(__func__, "a mensagem: no máximo 8 linhas de 48 caracteres");
    return perform(__func__, Access::Print, [&](Printer& p) { return p.finishClosing(message); });
}

int32_t entry::Tarvonix_FI_AumentaDescricaoItem(const char* descricao)
{
    PrintedTexts texts;
    const std::string description = texts.line(descricao);
    if (!texts.followRule())
        return refuse(__func__, PrintedTexts::kRule);
    if (!lengthWithin(description, 1, 200))
        return refuse(__func__, "a descrição: 1 a 200 caracteres");
    // Nothing is printed by this call, so it asks for Access::Change and not Access::Print; the
    // text is for an item sold later.
    return perform(__func__, Access::Change, [&](Printer& p) { return p.extendNextDescription(description); });
}

int32_t entry::Tarvonix_FI_EstornoFormasPagamento(const char* formaOrigem, const char* formaDestino, const char* valor)
{
    const std::string from = textOf(formaOrigem);
    const std::string to = textOf(formaDestino);
    const auto amount = moneyOf(textOf(valor));
    if (!isFormName(from) || !isFormName(to) || !amount)
        return refuse(__func__, "formas de pagamento: 1 a 16 caracteres; valor: dígitos com até 2 decimais");
    return perform(__func__, Access::Print, [&](Printer& p) { return p.movePayment(from, to, *amount); });
}

int32_t entry::Tarvonix_FI_AbreBilhetePassagem(const char* imprimeValorFinal, const char* imprimeEnfatizado,
                                               const char* embarque, const char* destino, const char* linha,
                                               const char* prefixo, const char* agente, const char* agencia,
                                               const char* data, const char* hora, const char* poltrona,
                                               const char* plataforma)
{
    const std::string paidAtEnd = textOf(imprimeValorFinal);
    const std::string emphasised = textOf(imprimeEnfatizado);
    PrintedTexts texts;
    Journey j;
    j.boarding = texts.line(embarque);
    j.destination = texts.line(destino);
    j.line = texts.line(linha);
    j.prefix = texts.line(prefixo);
    j.agent = texts.line(agente);
    j.agency = texts.line(agencia);
    j.seat = texts.line(poltrona);
    j.platform = texts.line(plataforma);
    if (!texts.followRule())
        return refuse(__func__, PrintedTexts::kRule);
    const std::string dateText = textOf(data);
    const std::string timeText = textOf(hora);
    const auto date = dateText.empty() ? std::optional<int32_t>(0) : dateOf(dateText);
    const auto time = timeText.empty() ? std::optional<int32_t>(-1) : timeOf(timeText);
    bool textsFit = lengthWithin(j.boarding, 1, 40) && lengthWithin(j.destination, 1, 40);
    for (const std::string* text : {&j.line, &j.prefix, &j.agent, &j.agency})
        textsFit = textsFit && lengthWithin(*text, 0, 40);
    if (!isOneOf(paidAtEnd, "0", "1") || !isOneOf(emphasised, "0", "1") || !textsFit || !date || !time ||
        !lengthWithin(j.seat, 0, 3) || !lengthWithin(j.platform, 0, 3))
        return refuse(__func__,
                      "opções 0 ou 1; embarque e destino: 1 a 40 caracteres, os outros textos até 40; "
                      "data ddmmaaaa e hora hhmmss, ou vazias; poltrona e plataforma: até 3");
    j.printPaidAtEnd = paidAtEnd == "1";
    j.emphasised = emphasised == "1";
    j.date = *date;
    j.time = *time;
    return perform(__func__, Access::Print, [&](Printer& p) { return p.openTicket(j); });
}

int32_t entry::Tarvonix_FI_UsaUnidadeMedida(const char* unidadeMedida)
{
    const std::string unit = textOf(unidadeMedida);
    // A unit is required here, while VendeItemDepartamento accepts an empty one. A text of more
    // than one line is refused even when it has only two characters.
    if (!lengthWithin(unit, 1, 2) || !isOneLine(unit))
        return refuse(__func__, "a unidade de medida: 1 ou 2 caracteres");
    return perform(__func__, Access::Change, [&](Printer& p) { return p.useUnitForNextItem(unit); });
}

// ---- the fiscal day and the fiscal memory ------------------------------------

int32_t entry::Tarvonix_FI_LeituraX(void)
{
    return perform(__func__, Access::Print, [](Printer& p) { return p.readingX(false); });
}

int32_t entry::Tarvonix_FI_LeituraXSerial(void)
{
    // The same reading as LeituraX, but the true argument sends it to the serial port. It puts
    // nothing on paper, so query access is enough.
    return perform(__func__, Access::Query, [](Printer& p) { return p.readingX(true); });
}

namespace {

// Shared by the printed and the serial reading by dates. The entry's name comes in as `function`
// because __func__ here would name this helper in refusals and calls.
int32_t readByDates(const char* function, const char* first, const char* last, bool bySerial)
{
    const auto from = dateOf(textOf(first));
    const auto to = dateOf(textOf(last));
    if (!from || !to)
        return refuse(function, "datas: ddmmaa ou ddmmaaaa");
    // `bySerial` settles both the access and the destination, which must agree: paper needs
    // Access::Print, the serial port only Access::Query.
    return perform(function, bySerial ? Access::Query : Access::Print,
                   [&](Printer& p) { return p.fiscalMemoryByDate(*from, *to, bySerial); });
}

} // namespace

int32_t entry::Tarvonix_FI_LeituraMemoriaFiscalData(const char* dataInicial, const char* dataFinal)
{
    return readByDates(__func__, dataInicial, dataFinal, false);
}

int32_t entry::Tarvonix_FI_LeituraMemoriaFiscalSerialData(const char* dataInicial, const char* dataFinal)
{
    return readByDates(__func__, dataInicial, dataFinal, true);
}

int32_t entry::Tarvonix_FI_LeituraMemoriaFiscalReducao(const char* reducaoInicial, const char* reducaoFinal)
{
    // Reduction numbers have at most four digits. The order of the two is not checked here.
    const auto from = numberOf(textOf(reducaoInicial), 4);
    const auto to = numberOf(textOf(reducaoFinal), 4);
    if (!from || !to)
        return refuse(__func__, "números de redução: 1 a 4 dígitos");
    return perform(__func__, Access::Print, [&](Printer& p) { return p.fiscalMemoryByReduction(*from, *to, false); });
}

int32_t entry::Tarvonix_FI_ReducaoZ(const char* data, const char* hora)
{
    const std::string dateText = textOf(data);
    const std::string timeText = textOf(hora);
    // One text is enough to ask for a clock change, so a date without a time reaches the test
    // below and is refused instead of being ignored.
    const bool setsClock = !dateText.empty() || !timeText.empty();
    // Both are parsed even when empty; the results count only if setsClock is true.
    const auto date = dateOf(dateText);
    const auto time = timeOf(timeText);
    if (setsClock && (!date || !time))
        return refuse(__func__, "data ddmmaa e hora hhmmss, as duas ou nenhuma");
    return perform(__func__, Access::Print, [&](Printer& p) {
        // The optionals are dereferenced only when setsClock is true, and the test above has then
        // made sure both hold a value. Otherwise the reduction receives nullopt and no new time.
        return p.reductionZ(setsClock ? std::optional<LocalTime>(LocalTime{*date, *time}) : std::nullopt);
    });
}

int32_t entry::Tarvonix_FI_AberturaDoDia(const char* valor, const char* formaPagamento)
{
    const auto amount = moneyOf(textOf(valor));
    const std::string form = textOf(formaPagamento);
    // The payment form may be left out here, unlike in EfetuaFormaPagamento; an empty name is
    // passed on to openDay as it is.
    if (!amount || (!form.empty() && !isFormName(form)))
        return refuse(__func__, "valor: dígitos com até 2 decimais; forma de pagamento: até 16 caracteres");
    return perform(__func__, Access::Print, [&](Printer& p) { return p.openDay(*amount, form); });
}

int32_t entry::Tarvonix_FI_MapaResumo(void)
{
    return perform(__func__, Access::Query, [](Printer& p) { return p.summaryMap(); });
}

int32_t entry::Tarvonix_FI_RelatorioTipo60Analitico(void)
{
    return perform(__func__, Access::Query, [](Printer& p) { return p.type60Analytic(); });
}

int32_t entry::Tarvonix_FI_RelatorioTipo60Mestre(void)
{
    return perform(__func__, Access::Query, [](Printer& p) { return p.type60Master(); });
}

int32_t entry::Tarvonix_FI_FechamentoDoDia(void)
{
    // The same command as ReducaoZ, without a date and time to set.
    return perform(__func__, Access::Print, [](Printer& p) { return p.reductionZ(); });
}

// ---- programming ----------------------------------------------------------------

int32_t entry::Tarvonix_FI_AlteraSimboloMoeda(const char* simbolo)
{
    const std::string symbol = textOf(simbolo);
    // A symbol made only of blanks has an allowed length but shows nothing, so it is refused: "  "
    // fails, "R " passes.
    if (!lengthWithin(symbol, 1, 2) || symbol.find_first_not_of(' ') == std::string::npos || !isOneLine(symbol))
        return refuse(__func__, "o símbolo da moeda: 1 ou 2 caracteres");
    return perform(__func__, Access::Change, [&](Printer& p) { return p.setCurrencySymbol(symbol); });
}

int32_t entry::Tarvonix_FI_ProgramaHorarioVerao(void)
{
    return perform(__func__, Access::Change, [](Printer& p) { return p.toggleSummerTime(); });
}

namespace {

// Names one entry of a numbered list. The entry function supplies the list's size and the Printer
// method that stores the name, so departments and non-fiscal totalisers share one check and one
// message.
int32_t nameRegister(const char* function, int32_t index, int32_t most, const char* name,
                     Result (Printer::*program)(int, std::string_view))
{
    const std::string text = textOf(name);
    // Indexes count from 1 and `most` is itself valid. The same `most` goes into the message, so
    // the limit told is the one applied.
    if (index < 1 || index > most || !isRegisterName(text))
        return refuse(function, "índice 1 a " + std::to_string(most) + "; nome: 1 a 19 caracteres");
    return perform(function, Access::Change, [&](Printer& p) { return (p.*program)(index, text); });
}

// For settings that are a single number. No range is tested here: the value is widened to 64 bits
// and handed on as given, and the outcome is whatever the Printer method returns.
int32_t setNumber(const char* function, int32_t value, Result (Printer::*program)(int64_t))
{
    return perform(function, Access::Change, [&](Printer& p) { return (p.*program)(value); });
}

// Serves both forms of the currency's name. `plural` picks which one is stored, and `most` is that
// form's limit: 19 characters for the singular, 22 for the plural.
int32_t nameCurrency(const char* function, const char* name, bool plural, size_t most)
{
    const std::string text = textOf(name);
    if (!lengthWithin(text, 1, most) || !isOneLine(text))
        return refuse(function, "o nome da moeda: 1 a " + std::to_string(most) + " caracteres");
    return perform(function, Access::Change, [&](Printer& p) { return p.setCurrencyName(plural, text); });
}

} // namespace

int32_t entry::Tarvonix_FI_NomeiaDepartamento(int32_t indice, const char* nome)
{
    return nameRegister(__func__, indice, kDepartments, nome, &Printer::nameDepartment);
}

int32_t entry::Tarvonix_FI_NomeiaTotalizadorNaoSujeitoIcms(int32_t indice, const char* nome)
{
    return nameRegister(__func__, indice, kNonFiscalTotalisers, nome, &Printer::nameNonFiscalTotaliser);
}

int32_t entry::Tarvonix_FI_ProgramaAliquota(const char* aliquota, int32_t tipo)
{
    const std::string rate = textOf(aliquota);
    // The rate is exactly four digits with two implied decimals, so 5% is written 0500 and "5" is
    // refused.
    if (rate.size() != 4 || !isAllDigits(rate) || (tipo != 0 && tipo != 1))
        return refuse(__func__, "a alíquota: quatro dígitos (1800 é 18,00%); o tipo: 0 ICMS, 1 ISS");
    // Four digits, already checked, can neither make stoll throw nor overflow. The second argument
    // is true for ISS and false for ICMS.
    return perform(__func__, Access::Change, [&](Printer& p) { return p.programTaxRate(std::stoll(rate), tipo == 1); });
}

int32_t entry::Tarvonix_FI_ProgramaArredondamento(void)
{
    // Rounding and truncation are two values of one setting, so this call undoes
    // ProgramaTruncamento and the other way round.
    return perform(__func__, Access::Change, [](Printer& p) { return p.setTruncation(false); });
}

int32_t entry::Tarvonix_FI_ProgramaTruncamento(void)
{
    return perform(__func__, Access::Change, [](Printer& p) { return p.setTruncation(true); });
}

int32_t entry::Tarvonix_FI_EspacoEntreLinhas(int32_t espacos)
{
    return setNumber(__func__, espacos, &Printer::setLineSpacing);
}
int32_t entry::Tarvonix_FI_ForcaImpactoAgulhas(int32_t forca)
{
    return setNumber(__func__, forca, &Printer::setNeedleForce);
}
int32_t entry::Tarvonix_FI_LinhasEntreCupons(int32_t linhas)
{
    return setNumber(__func__, linhas, &Printer::setLinesBetweenCoupons);
}

int32_t entry::Tarvonix_FI_ResetaImpressora(void)
{
    return perform(__func__, Access::Change, [](Printer& p) { return p.reset(); });
}

int32_t entry::Tarvonix_FI_ProgramaMoedaSingular(const char* moeda)
{
    return nameCurrency(__func__, moeda, false, 19);
}
int32_t entry::Tarvonix_FI_ProgramaMoedaPlural(const char* moeda)
{
    return nameCurrency(__func__, moeda, true, 22);
}

// ---- information ----------------------------------------------------------------

int32_t entry::Tarvonix_FI_RetornoImpressora(int32_t* ack, int32_t* st1, int32_t* st2)
{
    return lastStatus(ack, st1, st2);
}

int32_t entry::Tarvonix_FI_RetornoAliquotas(char* aliquotas)
{
    return Call(__func__, Access::Query)
        .query([](const Printer& p) { return p.taxRates(false); }, aliquotas, answerSize(__func__));
}

int32_t entry::Tarvonix_FI_VerificaAliquotasIss(char* aliquotas)
{
    return Call(__func__, Access::Query)
        .query([](const Printer& p) { return p.taxRates(true); }, aliquotas, answerSize(__func__));
}

int32_t entry::Tarvonix_FI_Cancelamentos(char* valor)
{
    return ask(__func__, valor, &Printer::cancellations);
}
int32_t entry::Tarvonix_FI_DadosUltimaReducao(char* dados)
{
    return ask(__func__, dados, &Printer::lastReduction);
}

int32_t entry::Tarvonix_FI_DataHoraImpressora(char* data, char* hora)
{
    std::string time;
    const int32_t result = Call(__func__, Access::Query)
                               .query(
                                   [&time](const Printer& p) {
                                       time = p.timeNow();
                                       return p.dateNow() + " " + time;
                                   },
                                   data, answerSize(__func__, "data"));
    // The date's buffer took the first six characters; the time follows the blank.
    if (result == code::kExecuted && hora)
        time.copy(hora, answerSize(__func__, "hora") - 1);
    return result;
}

int32_t entry::Tarvonix_FI_DataMovimento(char* data)
{
    return ask(__func__, data, &Printer::movementDate);
}
int32_t entry::Tarvonix_FI_VerificaDepartamentos(char* departamentos)
{
    return ask(__func__, departamentos, &Printer::departments);
}
int32_t entry::Tarvonix_FI_Descontos(char* valor)
{
    return ask(__func__, valor, &Printer::discounts);
}

// Gives a number instead of text, so it uses run() and sets the answer itself, where query() would
// fill a character buffer. The Call is a named variable because the lambda needs it for answer().
int32_t entry::Tarvonix_FI_FlagsFiscais(int32_t* flag)
{
    int32_t flags = 0;
    Call call(__func__, Access::Query);
    const int32_t result = call.run([&](Printer& p) {
        flags = p.fiscalFlags();
        call.answer(std::to_string(flags));
        return Result::ok();
    });
    // The caller's variable changes only when the command was executed; after a failure it keeps
    // its value. A null pointer is skipped and the result is still returned.
    if (flag && result == code::kExecuted)
        *flag = flags;
    return result;
}

int32_t entry::Tarvonix_FI_VerificaFormasPagamento(char* formas)
{
    return ask(__func__, formas, &Printer::paymentForms);
}
int32_t entry::Tarvonix_FI_GrandeTotal(char* valor)
{
    return ask(__func__, valor, &Printer::grandTotal);
}
int32_t entry::Tarvonix_FI_NumeroCuponsCancelados(char* numero)
{
    return ask(__func__, numero, &Printer::cancelledCoupons);
}
int32_t entry::Tarvonix_FI_NumeroReducoes(char* numero)
{
    return ask(__func__, numero, &Printer::reductions);
}
int32_t entry::Tarvonix_FI_NumeroSerie(char* numero)
{
    return ask(__func__, numero, &Printer::serialNumber);
}
int32_t entry::Tarvonix_FI_NumeroCupom(char* numero)
{
    return ask(__func__, numero, &Printer::couponNumber);
}
int32_t entry::Tarvonix_FI_UltimoItemVendido(char* numero)
{
    return ask(__func__, numero, &Printer::lastItem);
}
int32_t entry::Tarvonix_FI_VerificaRecebimentoNaoFiscal(char* recebimentos)
{
    return ask(__func__, recebimentos, &Printer::nonFiscalTotals);
}
int32_t entry::Tarvonix_FI_SubTotal(char* valor)
{
    return ask(__func__, valor, &Printer::subtotal);
}
int32_t entry::Tarvonix_FI_VerificaTotalizadoresParciais(char* totalizadores)
{
    return ask(__func__, totalizadores, &Printer::partialTotals);
}
int32_t entry::Tarvonix_FI_VerificaIndiceAliquotasIss(char* indices)
{
    return ask(__func__, indices, &Printer::issRateIndexes);
}

int32_t entry::Tarvonix_FI_ImprimeConfiguracoesImpressora(void)
{
    // Goes to paper, so it needs Access::Print, unlike the getters above, which ask through
    // Access::Query.
    return perform(__func__, Access::Print, [](Printer& p) { return p.printConfiguration(); });
}

int32_t entry::Tarvonix_FI_ImprimeDepartamentos(void)
{
    return perform(__func__, Access::Print, [](Printer& p) { return p.printDepartments(); });
}

// ---- the cash drawer -----------------------------------------------------------

int32_t entry::Tarvonix_FI_AcionaGaveta(void)
{
    return perform(__func__, Access::Change, [](Printer& p) { return p.openDrawer(); });
}

int32_t entry::Tarvonix_FI_VerificaEstadoGaveta(int16_t* estado)
{
    bool open = false;
    Call call(__func__, Access::Query);
    const Conditions conditions = call.settings() ? call.settings()->conditions : Conditions{};
    const int32_t result = call.run([&](Printer& p) {
        open = drawerReadsOpen(conditions, p);
        call.answer(open ? "1" : "0");
        return Result::ok();
    });
    if (estado && result == code::kExecuted)
        *estado = open ? 1 : 0;
    return result;
}
