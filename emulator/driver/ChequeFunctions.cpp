// The driver's C functions for cheques: printing one with its bank's layout
// from Ondrixal.ini, following and cancelling its printing, and keeping the
// city and payee of the cheques in Ondrixal.ini.
#include "Arguments.h"
#include "Call.h"
#include "Entries.h"
#include "emulator/platform/Files.h"

using namespace ondrixal;

int32_t entry::Tarvonix_FI_ImprimeCheque(const char* banco, const char* valor, const char* favorecido,
                                         const char* cidade, const char* data, const char* mensagem)
{
    const auto bank = numberOf(textOf(banco), 3);
    const std::string amountText = textOf(valor);
    const auto amount = moneyOf(amountText);
    PrintedTexts texts;
    Cheque cheque;
    cheque.payee = texts.line(favorecido);
    cheque.city = texts.line(cidade);
    cheque.message = texts.line(mensagem);
    if (!texts.followRule())
        return refuse(__func__, PrintedTexts::kRule);
    const std::string dateText = textOf(data);
    const auto date = dateText.empty() ? std::optional<int32_t>(0) : dateOf(dateText);
    if (!bank || !amount || amountText.size() > 14 || !date || !lengthWithin(cheque.payee, 0, 45) ||
        !lengthWithin(cheque.city, 0, 27) || !lengthWithin(cheque.message, 0, 240))
        return refuse(__func__,
                      "banco: 1 a 3 dígitos; valor: até 14 caracteres com a vírgula decimal; "
                      "favorecido: até 45; cidade: até 27; data: ddmmaaaa ou vazia; mensagem: até 240");
    Call call(__func__, Access::Print);
    const Settings* settings = call.settings();
    if (!settings)
        return code::kNoIni;
    cheque.bank = digits(*bank, 3);
    const auto layout = settings->banks.find(cheque.bank);
    if (layout == settings->banks.end())
        return call.fail(code::kBankNotFound,
                         "o banco " + cheque.bank + " não tem leiaute de cheque em [Banks] de " + settings->iniPath);
    cheque.layout = layout->second;
    if (cheque.payee.empty())
        cheque.payee = settings->chequePayee;
    if (cheque.city.empty())
        cheque.city = settings->chequeCity;
    cheque.amount = *amount;
    cheque.date = *date;
    return call.run([&](Printer& p) { return p.printCheque(cheque); });
}

int32_t entry::Tarvonix_FI_CancelaImpressaoCheque(void)
{
    return perform(__func__, Access::Change, [](Printer& p) { return p.cancelCheque(); });
}

// The status goes to a local first and reaches the caller only when the call returned
// code::kExecuted, so a refused or failed call leaves *status untouched. With a null pointer the
// query still runs and its answer is still recorded.
int32_t entry::Tarvonix_FI_VerificaStatusCheque(int16_t* status)
{
    int16_t answer = 0;
    Call call(__func__, Access::Query);
    const int32_t result = call.run([&](Printer& p) {
        answer = static_cast<int16_t>(p.chequeStatus());
        call.answer(std::to_string(answer));
        return Result::ok();
    });
    if (status && result == code::kExecuted)
        *status = answer;
    return result;
}

int32_t entry::Tarvonix_FI_IncluiCidadeFavorecido(const char* cidade, const char* favorecido)
{
    const std::string city = textOf(cidade);
    const std::string payee = textOf(favorecido);
    // A line break would let the value add lines or sections of its own to the ini.
    if (!lengthWithin(city, 0, 27) || !lengthWithin(payee, 0, 45) || !isOneLine(city) || !isOneLine(payee))
        return refuse(__func__, "cidade: até 27 caracteres; favorecido: até 45; sem quebras de linha");
    return Call(__func__, Access::Change).withoutPrinter([&](const Settings& s) {
        try {
            // Both entries go in one updateIni call. A FileError becomes a Result here, so it is
            // reported as the call's outcome instead of leaving the lambda as an exception.
            updateIni(s.iniPath, {{"Cheque", "City", city}, {"Cheque", "Payee", payee}}, s.lockTimeoutMs);
        } catch (const FileError& e) {
            return Result::failed(code::kExecution, e.what());
        }
        return Result::ok();
    });
}
