// The driver's C functions for non-fiscal documents: the management report,
// receipts, cash withdrawal and supply, the linked voucher, authentication.
#include "Arguments.h"
#include "Call.h"
#include "Entries.h"

using namespace ondrixal;

namespace {

// The refusals of the management report and the linked voucher spell this limit out as 618, so a
// new value has to be changed in both of their texts too.
constexpr size_t kMostTextPerCall = 618; // characters of report or voucher text in one call

} // namespace

int32_t entry::Tarvonix_FI_RelatorioGerencial(const char* texto)
{
    // The argument goes through `texts` first and followRule() is asked afterwards, so a text that
    // breaks the rule is refused with the rule's own message before its length is looked at.
    PrintedTexts texts;
    const std::string text = texts.lines(texto);
    if (!texts.followRule())
        return refuse(__func__, PrintedTexts::kRule);
    if (!lengthWithin(text, 0, kMostTextPerCall))
        return refuse(__func__, "o texto do relatório: no máximo 618 caracteres por chamada");
    // The lambda holds `text` by reference, so it may only run before this function returns. The
    // same goes for the other lambdas here that capture their arguments.
    return perform(__func__, Access::Print, [&](Printer& p) { return p.managementReport(text); });
}

int32_t entry::Tarvonix_FI_FechaRelatorioGerencial(void)
{
    return perform(__func__, Access::Print, [](Printer& p) { return p.closeManagementReport(); });
}

int32_t entry::Tarvonix_FI_RecebimentoNaoFiscal(const char* indiceTotalizador, const char* formaPagamento,
                                                const char* valor)
{
    const auto index = numberOf(textOf(indiceTotalizador), 2);
    const std::string form = textOf(formaPagamento);
    const auto amount = moneyOf(textOf(valor));
    if (!index || *index < 1 || *index > kNonFiscalTotalisers || !isFormName(form) || !amount)
        return refuse(__func__,
                      "totalizador 01 a 30; forma de pagamento: 1 a 16 caracteres; valor: dígitos com até 2 decimais");
    return perform(__func__, Access::Print,
                   [&](Printer& p) { return p.nonFiscalReceipt(static_cast<int>(*index), form, *amount); });
}

int32_t entry::Tarvonix_FI_AbreComprovanteNaoFiscalVinculado(const char* formaPagamento, const char* valor,
                                                             const char* numeroCupom)
{
    const std::string form = textOf(formaPagamento);
    const std::string amountText = textOf(valor);
    const std::string couponText = textOf(numeroCupom);
    const auto amount = amountText.empty() ? std::nullopt : moneyOf(amountText);
    const auto coupon = couponText.empty() ? std::nullopt : numberOf(couponText, 6);
    if (!isFormName(form) || (!amountText.empty() && !amount) || (!couponText.empty() && !coupon))
        return refuse(
            __func__,
            "forma de pagamento: 1 a 16 caracteres; valor: vazio ou dígitos com até 2 decimais; cupom: vazio ou até 6 dígitos");
    return perform(__func__, Access::Print, [&](Printer& p) { return p.openLinkedVoucher(form, amount, coupon); });
}

int32_t entry::Tarvonix_FI_UsaComprovanteNaoFiscalVinculado(const char* texto)
{
    PrintedTexts texts;
    const std::string text = texts.lines(texto);
    if (!texts.followRule())
        return refuse(__func__, PrintedTexts::kRule);
    if (!lengthWithin(text, 0, kMostTextPerCall))
        return refuse(__func__, "o texto do comprovante: no máximo 618 caracteres por chamada");
    return perform(__func__, Access::Print, [&](Printer& p) { return p.useLinkedVoucher(text); });
}

int32_t entry::Tarvonix_FI_FechaComprovanteNaoFiscalVinculado(void)
{
    return perform(__func__, Access::Print, [](Printer& p) { return p.closeLinkedVoucher(); });
}

int32_t entry::Tarvonix_FI_Sangria(const char* valor)
{
    const auto amount = moneyOf(textOf(valor));
    if (!amount)
        return refuse(__func__, "o valor: dígitos com até 2 decimais");
    return perform(__func__, Access::Print, [&](Printer& p) { return p.withdrawal(*amount); });
}

int32_t entry::Tarvonix_FI_Suprimento(const char* valor, const char* formaPagamento)
{
    const auto amount = moneyOf(textOf(valor));
    const std::string form = textOf(formaPagamento);
    // The form of payment may be left out: an empty one reaches supply() as an empty string, and
    // only a given one has to be a valid form name.
    if (!amount || (!form.empty() && !isFormName(form)))
        return refuse(__func__, "o valor: dígitos com até 2 decimais; forma de pagamento: até 16 caracteres");
    return perform(__func__, Access::Print, [&](Printer& p) { return p.supply(*amount, form); });
}

int32_t entry::Tarvonix_FI_Autenticacao(void)
{
    return perform(__func__, Access::Print, [](Printer& p) { return p.authenticate(); });
}
