// The printer's facts in the words its state panel shows them, for the
// printer's window and the command line alike.
#pragma once

#include "PrinterView.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ondrixal::view {

std::string moneyText(Cents cents); // "R$ 1.234,56"
std::string dateText(int32_t yyyymmdd); // "03/01/2027"
std::string counterText(int64_t value); // "000012"

std::string paperText(Paper paper); // "Normal", "Pouco papel", "Sem papel"
std::string dayText(const PrinterFacts& facts); // "Aberto (movimento de 03/01/2027)", ...
std::string
documentText(const DocumentInProgress& d); // "Cupom fiscal COO 000012: 2 itens, total R$ 5,00, a pagar R$ 5,00"
// "6,0,1: Comando não executado", "6,0,0: sem erros", "21,0,0: comando recusado (ACK 21)"
std::string statusText(const StatusTriple& triple);

} // namespace ondrixal::view
