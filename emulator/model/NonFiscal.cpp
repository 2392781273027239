// Non-fiscal documents: the management report, receipts, cash withdrawal and
// supply, the voucher linked to a coupon's payment, and authentication.
#include "Printer.h"

#include "Text.h"

namespace ondrixal {

namespace {

const char* documentName(DocumentKind kind)
{
    return kind == DocumentKind::Report ? "relatório gerencial" : "comprovante vinculado";
}

Result openDocumentIs(const PrinterState& state, DocumentKind kind)
{
    if (state.coupon)
        return Result::refused(st1::kCouponOpen, 0, "há um cupom fiscal aberto");
    if (!state.document || state.document->kind != kind)
        return Result::refused(0, 0, std::string("nenhum ") + documentName(kind) + " está aberto");
    return Result::ok();
}

} // namespace

// Prints the closing line and footer, then forgets the document. The reset comes last because the
// closing line still needs the document's own COO. With nothing open it does nothing, so catchUp
// and closeDocument can share it.
void Printer::endOpenDocument()
{
    if (!state_.document)
        return;
    sheet_.line("FIM DO DOCUMENTO " + digits(state_.document->coo, 6));
    endDocument();
    state_.document.reset();
}

void Printer::catchUp()
{
    if (state_.document && reductionDue())
        endOpenDocument();
    // The picture of a cheque printed comes on the roll between documents.
    if (state_.cheque && chequeStatus() == ChequeStatus::Done && !state_.coupon && !state_.document) {
        printChequeFace(*state_.cheque);
        state_.cheque.reset();
    }
}

Result Printer::managementReport(std::string_view text)
{
    if (!state_.document || state_.document->kind != DocumentKind::Report) {
        if (Result allowed = fiscalDocumentAllowed(); !allowed.executed())
            return allowed;
        openDayIfNeeded();
        state_.grg = nextOf(state_.grg, kMaxDocumentCounter);
        beginNonFiscal("RELATÓRIO GERENCIAL", "GRG: " + digits(state_.grg, 6));
        state_.document = OpenDocument{DocumentKind::Report, state_.coo, 0};
    }
    printText(text);
    return Result::ok();
}

Result Printer::closeDocument(DocumentKind kind)
{
    if (Result open = openDocumentIs(state_, kind); !open.executed())
        return open;
    endOpenDocument();
    return Result::ok();
}

Result Printer::closeManagementReport()
{
    return closeDocument(DocumentKind::Report);
}

Result Printer::nonFiscalReceipt(int totaliser, std::string_view formName, Cents amount)
{
    if (Result allowed = fiscalDocumentAllowed(); !allowed.executed())
        return allowed;
    Named& named = state_.nonFiscal[static_cast<size_t>(totaliser - 1)];
    if (named.name.empty())
        return Result::refused(0, 0, "o totalizador não fiscal " + digits(totaliser, 2) + " não tem nome");
    if (amount <= 0)
        return Result::refused(0, st2::kParameterType, "o valor do recebimento é zero");
    if (named.count >= kMaxDayCount)
        return Result::refused(0, 0,
                               "o totalizador " + digits(totaliser, 2) + " já tem " + std::to_string(kMaxDayCount) +
                                   " recebimentos no dia, o máximo que o seu contador comporta");
    if (Result fits = formCanTake(findForm(formName), amount); !fits.executed())
        return fits;
    if (!sumWithin(state_.day.receipts, amount, kMaxAnswerAmount)) // it holds every totaliser's
        return Result::refused(0, st2::kParameterType, "os recebimentos do dia passariam do que a impressora totaliza");
    const int form = findOrAddForm(formName);
    if (form < 0)
        return Result::refused(0, 0, "a tabela de formas de pagamento está cheia");
    openDayIfNeeded();
    beginNonFiscal("COMPROVANTE NÃO FISCAL");
    sheet_.amount(digits(totaliser, 2) + " " + named.name, amount);
    sheet_.amount(state_.paymentForms[static_cast<size_t>(form)].name, amount);
    endDocument();
    named.total += amount;
    named.count += 1;
    state_.day.receipts += amount;
    state_.paymentForms[static_cast<size_t>(form)].total += amount;
    state_.lastReceipt = PaidReceipt{state_.coo, Payment{form, amount}, {}};
    return Result::ok();
}

namespace {

std::string_view supplyForm(std::string_view formName)
{
    return formName.empty() ? "Dinheiro" : formName;
}

} // namespace

Result Printer::supplyAllowed(Cents amount, std::string_view formName) const
{
    if (amount <= 0)
        return Result::refused(0, st2::kParameterType, "o valor do suprimento é zero");
    const int form = findForm(supplyForm(formName));
    if (Result fits = formCanTake(form, amount); !fits.executed())
        return fits;
    if (!sumWithin(state_.day.supplies, amount, kMaxAnswerAmount))
        return Result::refused(0, st2::kParameterType, "os suprimentos do dia passariam do que a impressora totaliza");
    if (form < 0 && static_cast<int>(state_.paymentForms.size()) >= kMaxPaymentForms)
        return Result::refused(0, 0, "a tabela de formas de pagamento está cheia");
    return Result::ok();
}

void Printer::bookSupply(Cents amount, std::string_view formName)
{
    const int form = findOrAddForm(supplyForm(formName));
    beginNonFiscal("COMPROVANTE NÃO FISCAL");
    sheet_.amount("SUPRIMENTO", amount);
    sheet_.amount(state_.paymentForms[static_cast<size_t>(form)].name, amount);
    endDocument();
    state_.day.supplies += amount;
    state_.paymentForms[static_cast<size_t>(form)].total += amount;
}

Result Printer::supply(Cents amount, std::string_view form)
{
    if (Result allowed = fiscalDocumentAllowed(); !allowed.executed())
        return allowed;
    if (Result allowed = supplyAllowed(amount, form); !allowed.executed())
        return allowed;
    openDayIfNeeded();
    bookSupply(amount, form);
    return Result::ok();
}

// A withdrawal takes cash out of the till: never more than the cash it holds.
Result Printer::withdrawal(Cents amount)
{
    if (Result allowed = fiscalDocumentAllowed(); !allowed.executed())
        return allowed;
    Named& cash = state_.paymentForms[kCashForm];
    // The upper bound keeps the cash total from going below zero: with 5000 cents in the till,
    // 5000 may leave and 5001 is refused.
    if (amount <= 0 || amount > cash.total)
        return Result::refused(0, st2::kParameterType, "uma sangria de valor zero, ou maior que o dinheiro no caixa");
    openDayIfNeeded();
    beginNonFiscal("COMPROVANTE NÃO FISCAL");
    sheet_.amount("SANGRIA", amount);
    sheet_.amount(cash.name, -amount);
    endDocument();
    state_.day.withdrawals += amount;
    cash.total -= amount;
    return Result::ok();
}

// A voucher belongs to a payment of the day's last coupon (not cancelled)
// or of its last non-fiscal receipt, named by its COO; none named, the
// later of them that the form paid. All the vouchers of one form together
// take at most what that form paid (a coupon's net of change).
Result Printer::openLinkedVoucher(std::string_view formName, std::optional<Cents> amount,
                                  std::optional<int64_t> documentCoo)
{
    if (Result allowed = fiscalDocumentAllowed(); !allowed.executed())
        return allowed;
    const int form = findForm(formName);
    if (form == kCashForm)
        return Result::refused(0, st2::kParameterType,
                               "um comprovante vinculado é para um pagamento numa forma que não seja dinheiro");
    auto& coupon = state_.lastCoupon;
    auto& receipt = state_.lastReceipt;
    const bool couponNamed = coupon && !coupon->cancelled && (!documentCoo || *documentCoo == coupon->coo);
    const bool receiptNamed =
        receipt && receipt->payment.form == form && (!documentCoo || *documentCoo == receipt->coo);
    if (!couponNamed && !receiptNamed)
        return Result::refused(
            0, 0,
            "um comprovante só se vincula ao último cupom do dia, não cancelado, ou ao último recebimento não fiscal pago nessa forma");
    const bool toReceipt = receiptNamed && (!couponNamed || coupon->paidWith(form) <= 0 || receipt->coo > coupon->coo);
    std::vector<Payment>& linked = toReceipt ? receipt->linked : coupon->linked;
    const int64_t linkedCoo = toReceipt ? receipt->coo : coupon->coo;
    if (linked.size() >= kMaxPayments)
        return Result::refused(0, 0, "os pagamentos do documento não aceitam mais comprovantes");
    const Cents held = form < 0 ? 0 : toReceipt ? receipt->payment.amount : heldBy(*coupon, form);
    const Cents free = held - totalOf(linked, form);
    const Cents value = amount.value_or(free);
    if (value <= 0 || value > free)
        return Result::refused(0, st2::kParameterType, "o documento não foi pago com esse valor nessa forma");
    linked.push_back(Payment{form, value});
    state_.cdc = nextOf(state_.cdc, kMaxVoucherCounter);
    beginNonFiscal("COMPROVANTE CRÉDITO OU DÉBITO", "CDC: " + digits(state_.cdc, 4));
    sheet_.line(std::string(toReceipt ? "COO do recebimento vinculado: " : "COO do cupom vinculado: ") +
                digits(linkedCoo, 6));
    sheet_.amount(state_.paymentForms[static_cast<size_t>(form)].name, value);
    sheet_.rule();
    state_.document = OpenDocument{DocumentKind::Voucher, state_.coo, linkedCoo};
    return Result::ok();
}

Result Printer::useLinkedVoucher(std::string_view text)
{
    if (Result open = openDocumentIs(state_, DocumentKind::Voucher); !open.executed())
        return open;
    printText(text);
    return Result::ok();
}

Result Printer::closeLinkedVoucher()
{
    return closeDocument(DocumentKind::Voucher);
}

Result Printer::authenticate()
{
    if (Result open = nothingOpen(); !open.executed())
        return open;
    if (state_.coo == 0)
        return Result::refused(0, 0, "nenhum documento foi impresso para autenticar");
    if (state_.authenticatedCoo != state_.coo) {
        state_.authenticatedCoo = state_.coo;
        state_.authentications = 0;
    }
    if (state_.authentications >= kMaxAuthentications)
        return Result::refused(
            0, 0, "o último documento já foi autenticado " + std::to_string(kMaxAuthentications) + " vezes");
    ++state_.authentications;
    const LocalTime moment = now();
    sheet_.line("AUTENTICAÇÃO " + std::to_string(state_.authentications) + " COO " + digits(state_.coo, 6) + " " +
                dateText(moment.date) + " " + timeText(moment.time));
    return Result::ok();
}

} // namespace ondrixal
