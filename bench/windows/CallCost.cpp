// What one call of the driver costs, the same program on both systems: built
// on Linux against libOndrixal.so and cross-built against Ondrixal.dll, so
// scripts/windows.sh --bench runs it under Wine beside the Linux one in one
// run. Each figure is the median of 9 rounds, in microseconds a call:
//   VendeItem    an item sold into an open coupon (a printing call: the
//                memory's commit, the roll's append and flush, the answer files)
//   NumeroCupom  a query (the memory read, no commit of state)
//   abrir        the floor: a file opened and closed with the C library, which
//                a call does about ten times (the ini, the lock, the answer
//                files, the memory's stamp)
//
//   ondrixal_call_cost   run in a folder whose Ondrixal.ini names the printer; prints "name=µs" lines
#include "driver/Ondrixal.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRounds = 9;
constexpr int kCallsPerRound = 60;

double microsecondsPerCall(const std::function<void()>& call)
{
    std::vector<double> rounds;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kCallsPerRound; ++i)
            call();
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        rounds.push_back(took.count() / kCallsPerRound);
    }
    std::nth_element(rounds.begin(), rounds.begin() + kRounds / 2, rounds.end());
    return rounds[kRounds / 2];
}

} // namespace

int main()
{
    int failures = 0;
    const auto expect = [&](int32_t code) { failures += code == 1 ? 0 : 1; };
    // A coupon holds a limited number of items: a new one every round.
    int sold = 0;
    const double sale = microsecondsPerCall([&] {
        if (sold++ % kCallsPerRound == 0) {
            Tarvonix_FI_CancelaCupom();
            expect(Tarvonix_FI_AbreCupom(""));
        }
        expect(Tarvonix_FI_VendeItem("7891000100103", "Cafe torrado", "1800", "I", "1", 2, "9,90", "$", "0,00"));
    });
    Tarvonix_FI_CancelaCupom();
    char number[8] = {};
    const double query = microsecondsPerCall([&] { expect(Tarvonix_FI_NumeroCupom(number)); });
    const double open = microsecondsPerCall([&] {
        std::FILE* ini = std::fopen("Ondrixal.ini", "rb");
        failures += ini ? 0 : 1;
        if (ini)
            std::fclose(ini);
    });
    std::printf("VendeItem=%.1f\nNumeroCupom=%.1f\nabrir=%.1f\nfalhas=%d\n", sale, query, open, failures);
    return failures == 0 ? 0 : 1;
}
