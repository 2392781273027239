// A coupon sold through whichever libOndrixal.so the loader binds by name
// (the installed one, put first by LD_LIBRARY_PATH): prints that library's
// path, then every call's return code. Exits 0 when each call returned 1.
#include "driver/Ondrixal.h"

#include <dlfcn.h>

#include <cstdio>

namespace {

bool called(const char* name, int32_t code)
{
    std::printf("%s: %d\n", name, code);
    return code == 1;
}

} // namespace

int main()
{
    Dl_info library{};
    if (dladdr(reinterpret_cast<void*>(&Tarvonix_FI_AbreCupom), &library) == 0 || !library.dli_fname)
        return 2;
    std::printf("library: %s\n", library.dli_fname);
    int32_t ack = 0, st1 = 0, st2 = 0;
    const bool sold = called("AbreCupom", Tarvonix_FI_AbreCupom("")) &&
        called("VendeItem", Tarvonix_FI_VendeItem("001", "Teste", "FF", "I", "1", 2, "1,00", "$", "0,00")) &&
        called("IniciaFechamentoCupom", Tarvonix_FI_IniciaFechamentoCupom("D", "$", "0,00")) &&
        called("EfetuaFormaPagamento", Tarvonix_FI_EfetuaFormaPagamento("Dinheiro", "1,00")) &&
        called("TerminaFechamentoCupom", Tarvonix_FI_TerminaFechamentoCupom("Obrigado")) &&
        called("RetornoImpressora", Tarvonix_FI_RetornoImpressora(&ack, &st1, &st2));
    std::printf("status: %d,%d,%d\n", ack, st1, st2);
    return sold && ack == 6 ? 0 : 1;
}
