// ondrixal estado: the printer as the panel of its window shows it, in
// words or as JSON.
#include "Commands.h"
#include "Conditions.h"
#include "Json.h"
#include "Texts.h"

#include <iostream>

namespace ondrixal::cli {

namespace {

using view::DayState;
using view::PrinterFacts;

std::string dayKey(DayState day)
{
    switch (day) {
    case DayState::Open:
        return "aberto";
    case DayState::ReductionDone:
        return "reducao_feita";
    case DayState::ReductionDue:
        return "reducao_pendente";
    case DayState::NotOpened:
        break;
    }
    return "nao_aberto";
}

std::string rateName(const view::RateTotal& rate)
{
    if (rate.rate)
        return formatPercent(rate.rate->hundredths) + "% " + (rate.rate->iss ? "ISS" : "ICMS");
    return rate.key == kSubstitution ? "Substituição tributária" : rate.key == kExempt ? "Isento" : "Não incidência";
}

std::string itemLine(const Item& item)
{
    return digits(item.number, 3) + " " + item.code + " " + item.description + " " + formatMills(item.quantity) +
        " x " + formatUnitPrice(item.unitPrice, item.priceDecimals) + " " + item.taxKey + " " + moneyText(item.net()) +
        (item.cancelled ? " (cancelado)" : "");
}

void printText(const PrinterFacts& f)
{
    std::cout << "Configuração: " << (f.iniPath.empty() ? "Ondrixal.ini não encontrado" : f.iniPath) << "\n";
    if (!f.problem.empty()) {
        std::cout << "Impressora: " << f.problem << "\n";
        return;
    }
    std::cout << "Impressora: " << (f.conditions.powerOff ? "Desligada" : "Ligada") << "\n"
              << "Relógio da impressora: " << dateText(f.printerClock.date) << " " << timeText(f.printerClock.time)
              << "\n"
              << "Papel: " << view::paperText(f.conditions.paper) << "\n"
              << "Dia fiscal: " << view::dayText(f) << "\n"
              << "Documento aberto: " << (f.document ? view::documentText(*f.document) : "Nenhum") << "\n";
    if (f.document)
        for (const Item& item : f.document->itemList)
            std::cout << "  " << itemLine(item) << "\n";
    std::cout << "COO: " << counterText(f.coo) << "\nCRZ: " << counterText(f.crz) << "\nCRO: " << counterText(f.cro)
              << "\nCCF: " << counterText(f.ccf) << "\nGNF: " << counterText(f.gnf) << "\n"
              << "Grande total: " << moneyText(f.grandTotal) << "\n"
              << "Totais do dia por alíquota:\n";
    for (const view::RateTotal& rate : f.rateTotals)
        std::cout << "  " << rate.key << " " << rateName(rate) << ": " << moneyText(rate.total) << "\n";
    std::cout << "Formas de pagamento:\n";
    for (const Named& form : f.paymentForms)
        std::cout << "  " << form.name << ": " << moneyText(form.total) << "\n";
    std::cout << "Gaveta: " << (f.drawerOpen ? "Aberta" : "Fechada") << "\nCondições:\n";
    for (const Condition& condition : conditions())
        std::cout << "  " << condition.name << ": " << condition.current(f) << "\n";
    std::cout << "Última chamada: " << (f.lastCall ? callLine(*f.lastCall) : "nenhuma ainda") << "\n";
}

std::string itemJson(const Item& item)
{
    return json::Object()
        .field("numero", json::number(item.number))
        .field("codigo", json::text(item.code))
        .field("descricao", json::text(item.description))
        .field("aliquota", json::text(item.taxKey))
        .field("quantidade", json::text(formatMills(item.quantity)))
        .field("valor_unitario", json::text(formatUnitPrice(item.unitPrice, item.priceDecimals)))
        .field("total", json::money(item.net()))
        .field("cancelado", json::boolean(item.cancelled))
        .str();
}

std::string documentJson(const view::DocumentInProgress& d)
{
    std::vector<std::string> items;
    for (const Item& item : d.itemList)
        items.push_back(itemJson(item));
    return json::Object()
        .field("tipo", json::text(d.kind))
        .field("coo", d.coo != 0 ? json::number(d.coo) : json::null)
        .field("venda", json::boolean(d.sale))
        .field("itens", json::array(items))
        .field("total", json::money(d.total))
        .field("a_pagar", json::money(d.due))
        .str();
}

std::string conditionsJson(const PrinterFacts& f)
{
    json::Object object;
    for (const Condition& condition : conditions()) {
        const std::string word = condition.current(f);
        object.field(condition.name,
                     condition.values.empty() ? word
                         : isYesNo(condition) ? json::boolean(word == "sim")
                                              : json::text(word));
    }
    return object.str();
}

std::string factsJson(const PrinterFacts& f)
{
    json::Object object;
    object.field("versao", json::number(1))
        .field("configuracao", f.iniPath.empty() ? json::null : json::text(f.iniPath))
        .field("problema", f.problem.empty() ? json::null : json::text(f.problem));
    if (!f.problem.empty())
        return object.str();
    std::vector<std::string> rates, forms;
    for (const view::RateTotal& rate : f.rateTotals)
        rates.push_back(
            json::Object()
                .field("indice", json::text(rate.key))
                .field("percentual", rate.rate ? json::text(formatPercent(rate.rate->hundredths)) : json::null)
                .field("tipo", json::text(rate.rate ? (rate.rate->iss ? "ISS" : "ICMS") : rateName(rate)))
                .field("total", json::money(rate.total))
                .str());
    for (const Named& form : f.paymentForms)
        forms.push_back(
            json::Object().field("nome", json::text(form.name)).field("total", json::money(form.total)).str());
    return object.field("ligada", json::boolean(!f.conditions.powerOff))
        .field("relogio",
               json::Object()
                   .field("data", json::text(isoDate(f.printerClock.date)))
                   .field("hora", json::text(timeText(f.printerClock.time)))
                   .str())
        .field("papel", json::text(findCondition("papel")->current(f)))
        .field("dia",
               json::Object()
                   .field("estado", json::text(dayKey(f.day)))
                   .field("movimento", f.movementDate ? json::text(isoDate(f.movementDate)) : json::null)
                   .str())
        .field("documento", f.document ? documentJson(*f.document) : json::null)
        .field("contadores",
               json::Object()
                   .field("coo", json::number(f.coo))
                   .field("crz", json::number(f.crz))
                   .field("cro", json::number(f.cro))
                   .field("ccf", json::number(f.ccf))
                   .field("gnf", json::number(f.gnf))
                   .str())
        .field("grande_total", json::money(f.grandTotal))
        .field("aliquotas", json::array(rates))
        .field("formas_pagamento", json::array(forms))
        .field("gaveta", json::text(f.drawerOpen ? "aberta" : "fechada"))
        .field("condicoes", conditionsJson(f))
        .field("ultima_chamada", f.lastCall ? callJson(*f.lastCall) : json::null)
        .str();
}

} // namespace

int stateCommand(const Arguments& arguments)
{
    const Options options = optionsOf(arguments, {"--json"}, {});
    const PrinterFacts facts = view::PrinterView().facts();
    if (options.has("--json"))
        std::cout << factsJson(facts) << "\n";
    else
        printText(facts);
    return facts.problem.empty() ? kExitDone : kExitFailed;
}

} // namespace ondrixal::cli
