// Amounts and dates written out in Portuguese words, as a cheque prints them.
#pragma once

#include "Money.h"

#include <cstdint>
#include <string>

namespace ondrixal {

// 15000 cents with "Real"/"Reais" -> "cento e cinquenta Reais";
// 100000001 -> "um milhão de Reais e um centavo". Up to 999 billion.
std::string amountInWords(Cents cents, const std::string& singular, const std::string& plural);

// 20261221 -> "21 de dezembro de 2026"
std::string dateInWords(int32_t yyyymmdd);

} // namespace ondrixal
