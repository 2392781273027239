// A program linked with Ondrixal.dll's import library, as a C or C++
// program built against the driver is: the names its compiler asks for (on
// 32-bit Windows _Name@n, for __stdcall) are found, and the calls land in
// the DLL. No Ondrixal.ini is there, so every call answers -4; a call with
// the wrong convention would unbalance the stack, which the check of every
// answer catches.
#include "driver/Ondrixal.h"

#include <cstdio>
#include <initializer_list>

int main()
{
    char number[8] = {};
    int32_t ack = 0, st1 = 0, st2 = 0;
    int passed = 0, failed = 0;
    for (const int32_t code : {Tarvonix_FI_NumeroSerie(number), Tarvonix_FI_LeituraX(),
                               Tarvonix_FI_VendeItem("1", "A", "1800", "I", "1", 2, "1,00", "$", "0,00"),
                               Tarvonix_FI_RetornoImpressora(&ack, &st1, &st2)})
        ++(code == -4 ? passed : failed);
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
