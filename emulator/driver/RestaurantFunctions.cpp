// The driver's C functions for restaurant tables, and the summary closing
// that ends their coupons (and any other).
#include "Arguments.h"
#include "Call.h"
#include "Entries.h"

#include <functional>
#include <sstream>

using namespace ondrixal;

namespace {

// A table number: 1 to 4 digits, 0001 to 9999.
std::optional<int> tableOf(const char* argument)
{
    const auto number = numberOf(textOf(argument), 4);
    // "0000" parses as a number but is no table, hence the test for at least 1. A number of at
    // most four digits fits an int, so the cast loses nothing.
    return number && *number >= 1 ? std::optional<int>(static_cast<int>(*number)) : std::nullopt;
}

// The item of a table, as the registration, cancelling and transfer give it.
std::optional<ItemSale> tableItemOf(const char* codigo, const char* descricao, const char* aliquota,
                                    const char* quantidade, const char* valorUnitario, const char* acrescimoDesconto,
                                    const char* valor)
{
    PrintedTexts texts;
    ItemSale sale = itemNamed(texts, codigo, descricao, aliquota);
    const std::string priceText = textOf(valorUnitario);
    const std::string which = upper(textOf(acrescimoDesconto));
    const auto quantity = parseDecimal(textOf(quantidade), 3, 4);
    const auto price = parseDecimal(priceText, 3, 6);
    const auto amount = moneyOf(textOf(valor));
    if (!texts.followRule() || !lengthWithin(sale.code, 1, 14) || !lengthWithin(sale.description, 1, 17) || !quantity ||
        *quantity == 0 || !price || !isOneOf(which, "A", "D") || !amount)
        return std::nullopt;
    sale.priceDecimals = priceDecimalsOf(priceText);
    sale.quantity = *quantity;
    sale.unitPrice = *price;
    (which == "A" ? sale.increase : sale.discount) = *amount;
    return sale;
}

// The one answer for any bad argument of a table item, the destination table included:
// tableItemOf() returns nullopt without saying which argument failed.
const char* const kItemRule = "mesa 0001 a 9999; código: 1 a 14 caracteres; descrição: 1 a 17; quantidade com até "
                              "3 decimais; valor unitário com 2 ou 3; A ou D e um valor; sem caracteres de controle";

using TableCommand = std::function<Result(Printer&, int table, const ItemSale&)>;

int32_t onTableItem(const char* function, const char* mesa, const char* codigo, const char* descricao,
                    const char* aliquota, const char* quantidade, const char* valorUnitario,
                    const char* acrescimoDesconto, const char* valor, const TableCommand& command)
{
    const auto table = tableOf(mesa);
    const auto sale = tableItemOf(codigo, descricao, aliquota, quantidade, valorUnitario, acrescimoDesconto, valor);
    if (!table || !sale)
        return refuse(function, kItemRule);
    return perform(function, Access::Change, [&](Printer& p) { return command(p, *table, *sale); });
}

// "30,00;25,50": what each customer pays; empty for equal shares.
std::optional<std::vector<Cents>> sharesOf(const std::string& text)
{
    std::vector<Cents> shares;
    // An empty list is a valid answer (equal shares) and differs from nullopt, which means the
    // text was wrong.
    if (text.empty())
        return shares;
    std::istringstream parts(text);
    for (std::string part; std::getline(parts, part, ';');) {
        const auto share = moneyOf(part);
        if (!share)
            return std::nullopt;
        shares.push_back(*share);
    }
    // getline() yields no empty last part after a final ';', so "30,00;" would pass as one share
    // without this test. "30,00;25,50" gives two shares.
    return text.back() == ';' ? std::nullopt : std::optional(shares);
}

} // namespace

int32_t entry::Tarvonix_FIR_RegistraVenda(const char* mesa, const char* codigo, const char* descricao,
                                          const char* aliquota, const char* quantidade, const char* valorUnitario,
                                          const char* acrescimoDesconto, const char* valorAcrescimoDesconto)
{
    return onTableItem(__func__, mesa, codigo, descricao, aliquota, quantidade, valorUnitario, acrescimoDesconto,
                       valorAcrescimoDesconto, std::mem_fn(&Printer::registerTableSale));
}

int32_t entry::Tarvonix_FIR_CancelaVenda(const char* mesa, const char* codigo, const char* descricao,
                                         const char* aliquota, const char* quantidade, const char* valorUnitario,
                                         const char* acrescimoDesconto, const char* valorAcrescimoDesconto)
{
    return onTableItem(__func__, mesa, codigo, descricao, aliquota, quantidade, valorUnitario, acrescimoDesconto,
                       valorAcrescimoDesconto, std::mem_fn(&Printer::cancelTableSale));
}

int32_t entry::Tarvonix_FIR_TransferenciaItem(const char* mesaOrigem, const char* codigo, const char* descricao,
                                              const char* aliquota, const char* quantidade, const char* valorUnitario,
                                              const char* acrescimoDesconto, const char* valorAcrescimoDesconto,
                                              const char* mesaDestino)
{
    const auto to = tableOf(mesaDestino);
    if (!to)
        return refuse(__func__, kItemRule);
    return onTableItem(__func__, mesaOrigem, codigo, descricao, aliquota, quantidade, valorUnitario, acrescimoDesconto,
                       valorAcrescimoDesconto,
                       [&](Printer& p, int from, const ItemSale& sale) { return p.moveTableItem(from, *to, sale); });
}

int32_t entry::Tarvonix_FIR_TransferenciaMesa(const char* mesaOrigem, const char* mesaDestino)
{
    const auto from = tableOf(mesaOrigem);
    const auto to = tableOf(mesaDestino);
    if (!from || !to)
        return refuse(__func__, "mesas 0001 a 9999");
    return perform(__func__, Access::Change, [&](Printer& p) { return p.moveTable(*from, *to); });
}

int32_t entry::Tarvonix_FIR_ConferenciaMesa(const char* mesa, const char* acrescimoDesconto,
                                            const char* tipoAcrescimoDesconto, const char* valor)
{
    const auto table = tableOf(mesa);
    const auto adjustment = adjustmentOf(acrescimoDesconto, tipoAcrescimoDesconto, valor);
    if (!table || !adjustment)
        return refuse(__func__,
                      "mesa 0001 a 9999; acréscimo A ou desconto D, por valor $ ou percentual %, e o seu valor");
    return perform(__func__, Access::Print, [&](Printer& p) {
        return p.checkTable(*table, adjustment->adjustment, adjustment->kind, adjustment->value);
    });
}

int32_t entry::Tarvonix_FIR_AbreCupomRestaurante(const char* mesa, const char* cgcCpf)
{
    const auto table = tableOf(mesa);
    const std::string buyer = textOf(cgcCpf);
    if (!table || !isBuyerId(buyer))
        return refuse(__func__, "mesa 0001 a 9999; CPF/CNPJ: até 29 dígitos, pontos, hífens e barras");
    return perform(__func__, Access::Print, [&](Printer& p) { return p.openTableCoupon(*table, buyer); });
}

int32_t entry::Tarvonix_FIR_ContaDividida(const char* numeroCupons, const char* valorPago, const char* cgcCpf)
{
    const auto customers = numberOf(textOf(numeroCupons), 2);
    const auto shares = sharesOf(textOf(valorPago));
    const std::string buyer = textOf(cgcCpf);
    if (!customers || *customers < 1 || !shares ||
        (!shares->empty() && shares->size() != static_cast<size_t>(*customers)) || !isBuyerId(buyer))
        return refuse(__func__,
                      "clientes 1 a 99; seus valores separados por ';', um para cada, ou vazio para partes iguais; "
                      "CPF/CNPJ: até 29 dígitos, pontos, hífens e barras");
    return perform(__func__, Access::Print,
                   [&](Printer& p) { return p.splitAccount(static_cast<int>(*customers), *shares, buyer); });
}

int32_t entry::Tarvonix_FI_FechaCupomResumido(const char* formaPagamento, const char* mensagem)
{
    PrintedTexts texts;
    const std::string form = textOf(formaPagamento);
    const std::string message = texts.lines(mensagem);
    if (!texts.followRule())
        return refuse(__func__, PrintedTexts::kRule);
    if (!isFormName(form) || !lengthWithin(message, 0, 8 * (kPaperColumns + 2)))
        return refuse(__func__,
                      "forma de pagamento: 1 a 16 caracteres; a mensagem: no máximo 8 linhas de 48 caracteres");
    return perform(__func__, Access::Print, [&](Printer& p) { return p.closeInSummary(form, message); });
}

int32_t entry::Tarvonix_FIR_ImprimeCardapio(void)
{
    return perform(__func__, Access::Print, [](Printer& p) { return p.printMenu(false); });
}

int32_t entry::Tarvonix_FIR_CardapioPelaSerial(void)
{
    // The same operation as the printed menu with its flag set, performed under Access::Query
    // instead of Access::Print.
    return perform(__func__, Access::Query, [](Printer& p) { return p.printMenu(true); });
}

int32_t entry::Tarvonix_FIR_RelatorioMesasAbertas(int16_t tipo)
{
    // Any value but 0 and 1 is refused, so below `tipo == 1` can only mean complete and its
    // opposite partial.
    if (tipo != 0 && tipo != 1)
        return refuse(__func__, "o relatório: 0 parcial, 1 completo");
    return perform(__func__, Access::Print, [&](Printer& p) { return p.openTablesReport(tipo == 1, false); });
}

int32_t entry::Tarvonix_FIR_RelatorioMesasAbertasSerial(void)
{
    // This form takes no type: it always asks for the complete report, with the second flag set
    // and Access::Query.
    return perform(__func__, Access::Query, [](Printer& p) { return p.openTablesReport(true, true); });
}

int32_t entry::Tarvonix_FIR_RegistroVendaSerial(const char* mesa)
{
    const auto table = tableOf(mesa);
    if (!table)
        return refuse(__func__, "mesa 0001 a 9999");
    return perform(__func__, Access::Query, [&](Printer& p) { return p.tableSalesBySerial(*table); });
}
