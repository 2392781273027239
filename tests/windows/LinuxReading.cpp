// The Linux side of one printer that a Windows program under Wine shares:
// what libOndrixal.so answers on the printer of <folder>'s Ondrixal.ini, and
// what the printer's window shows of it (its state and its roll).
//
//   ondrixal-leitura-linux vende <folder> <n> <item>   sells among other programs as ShopDay.exe vende does
//   ondrixal-leitura-linux leitura <folder>            the counters, as ShopDay.exe leitura prints them
//   ondrixal-leitura-linux janela <folder>             the window's COO and the last document on its roll
//   ondrixal-leitura-linux trava <folder> <ms>         holds the printer's lock as a call does, for ms
#include "driver/Ondrixal.h"
#include "emulator/platform/Files.h"
#include "emulator/view/PrinterView.h"

#include <cstdio>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

std::string answer(int32_t (*query)(char*))
{
    char buffer[64] = {};
    return query(buffer) == 1 ? std::string(buffer) : std::string("(falhou)");
}

bool done(int32_t code)
{
    int32_t ack = 0, st1 = 0, st2 = 0;
    return code == 1 && Tarvonix_FI_RetornoImpressora(&ack, &st1, &st2) == 1 && ack == 6 && st1 == 0 && st2 == 0;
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
        int items = 0, opened = 0;
        for (int i = std::atoi(argv[3]); i > 0; --i) {
            opened += done(Tarvonix_FI_AbreCupom("")) ? 1 : 0;
            items += done(Tarvonix_FI_VendeItem("1", argv[4], "1800", "I", "1", 2, "1,00", "$", "0,00")) ? 1 : 0;
            Tarvonix_FI_IniciaFechamentoCupom("D", "$", "0,00");
            Tarvonix_FI_EfetuaFormaPagamento("Dinheiro", "1000,00");
            Tarvonix_FI_TerminaFechamentoCupom("");
        }
        std::printf("itens=%d abertos=%d\n", items, opened);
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
    if (mode == "trava" && argc == 4) {
        const ondrixal::FileLock lock("estado/estado.lock", 5000);
        std::printf(lock.locked() ? "travado\n" : "sem trava\n");
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[3])));
        return lock.locked() ? 0 : 1;
    }
    return 2;
}
