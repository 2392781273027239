// The Linux side of one printer that a Windows program under Wine shares:
// what libOndrixal.so answers on the printer of <folder>'s Ondrixal.ini, and
// what the printer's window shows of it (its state and its roll).
//
//   ondrixal-leitura-linux vende <folder> <n> <item>   sells n coupons of one item
//   ondrixal-leitura-linux leitura <folder>            the counters, as ShopDay.exe leitura prints them
//   ondrixal-leitura-linux janela <folder>             the window's COO and the last document on its roll
#include "Ondrixal.h"
#include "PrinterView.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

std::string answer(int32_t (*query)(char*))
{
    char buffer[64] = {};
    return query(buffer) == 1 ? std::string(buffer) : std::string("(falhou)");
}

int32_t sellCoupon(const char* item)
{
    for (const int32_t code : {Tarvonix_FI_AbreCupom(""), Tarvonix_FI_VendeItem("7891000100103", item, "1800", "I", "1", 2, "1,00", "$", "0,00"),
                               Tarvonix_FI_IniciaFechamentoCupom("D", "$", "0,00"), Tarvonix_FI_EfetuaFormaPagamento("Dinheiro", "1,00"),
                               Tarvonix_FI_TerminaFechamentoCupom("Obrigado")})
        if (code != 1)
            return code;
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 2 ? argv[1] : "";
    if (mode.empty() || chdir(argv[2]) != 0) {
        std::fprintf(stderr, "uso: %s vende|leitura|janela <pasta> [n item]\n", argv[0]);
        return 2;
    }
    if (mode == "vende" && argc == 5) {
        for (int i = std::atoi(argv[3]); i > 0; --i)
            if (sellCoupon(argv[4]) != 1)
                return 1;
        return 0;
    }
    if (mode == "leitura") {
        std::printf("NumeroCupom=%s\nNumeroReducoes=%s\nNumeroCuponsCancelados=%s\nGrandeTotal=%s\n",
                    answer(Tarvonix_FI_NumeroCupom).c_str(), answer(Tarvonix_FI_NumeroReducoes).c_str(),
                    answer(Tarvonix_FI_NumeroCuponsCancelados).c_str(), answer(Tarvonix_FI_GrandeTotal).c_str());
        return 0;
    }
    if (mode == "janela") {
        ondrixal::view::PrinterView view;
        const ondrixal::view::PrinterFacts facts = view.facts();
        std::printf("COO=%06lld\n", static_cast<long long>(facts.coo));
        const auto paper = view.paper();
        if (!paper.empty())
            for (const std::string& line : paper.back().lines)
                std::printf("%s\n", line.c_str());
        return facts.problem.empty() ? 0 : 1;
    }
    return 2;
}
