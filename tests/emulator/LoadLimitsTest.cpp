// A loaded memory's counts within what the printer itself reaches: the last
// number of each is read back, one past it is refused on load (the
// document counters, CRZ and CRO are tested in MemoryTest.cpp).
#include "DriverFixture.h"
#include "emulator/driver/Memory.h"
#include "emulator/model/StateFile.h"
#include "emulator/model/Validation.h"

#include <functional>
#include <sys/stat.h>

namespace ondrixal::test {
namespace {

// Each state in a printer's memory of its own, made by the driver with a
// coupon open, then changed by another program: whether the driver loads it.
class LoadLimits : public DriverTest {
protected:
    int32_t loadedWith(const std::function<void(PrinterState&)>& change)
    {
        const std::string dir = "printer-" + std::to_string(++printers_);
        mkdir(path(dir).c_str(), 0755);
        writeIni("[Paths]\nStateDir=" + dir + "\n");
        EXPECT_EQ(Tarvonix_FI_AbreCupom(""), 1);
        EXPECT_EQ(Tarvonix_FI_VendeItem("001", "Teste", "FF", "I", "1", 2, "1,00", "$", "0,00"), 1);
        {
            PrinterMemory memory(path(dir + "/memoria.db"), 5000);
            memory.begin();
            PrinterState state = memory.load();
            EXPECT_EQ(validateState(state), std::nullopt);
            change(state);
            memory.save(std::move(state));
            memory.commit();
        }
        char coo[7] = {};
        const int32_t loaded = Tarvonix_FI_NumeroCupom(coo);
        retorno_ = read(dir + "/Retorno.txt");
        return loaded;
    }
    std::string retorno_;

private:
    int printers_ = 0;
};

struct CounterCase {
    const char* reason;
    std::function<void(PrinterState&, int64_t)> set;
    int64_t last; // the printer's last number
};

TEST_F(LoadLimits, EachCountIsReadUpToItsLastNumberAndRefusedPastIt)
{
    const CounterCase cases[] = {
        {"contagem de um registrador", [](PrinterState& s, int64_t n) { s.departments[0].count = n; }, kMaxDayCount},
        {"contagem de um registrador", [](PrinterState& s, int64_t n) { s.nonFiscal[0].count = n; }, kMaxDayCount},
        {"número de um item",
         [](PrinterState& s, int64_t n) { s.coupon->items.change(0).number = static_cast<int>(n); },
         static_cast<int64_t>(kMaxCouponItems)},
    };
    for (const CounterCase& c : cases) {
        EXPECT_EQ(loadedWith([&](PrinterState& s) { c.set(s, c.last); }), 1) << c.reason << " " << c.last;
        EXPECT_EQ(loadedWith([&](PrinterState& s) { c.set(s, c.last + 1); }), -1) << c.reason << " " << c.last + 1;
        EXPECT_NE(retorno_.find(c.reason), std::string::npos) << retorno_;
    }
}

// A state file's reductions are imported with the counters the printer
// recorded at each Z, within the same limits.
TEST(StateFileLimits, AReductionsCountersAreImportedUpToTheirLastNumbers)
{
    const std::pair<std::function<void(ZRecord&, int64_t)>, int64_t> cases[] = {
        {[](ZRecord& z, int64_t n) { z.cro = n; }, kMaxRestarts},
        {[](ZRecord& z, int64_t n) { z.cdc = n; }, kMaxVoucherCounter},
        {[](ZRecord& z, int64_t n) { z.gnf = n; }, kMaxDocumentCounter},
        {[](ZRecord& z, int64_t n) {
             z.nonFiscal.push_back(Named{"Conta", 100, n});
         },
         kMaxDayCount},
    };
    for (const auto& [set, last] : cases) {
        for (const int64_t number : {last, last + 1}) {
            StateFileContents file;
            file.state.crz = 1;
            ZRecord z;
            z.crz = 1;
            z.date = 20270103;
            set(z, number);
            file.fiscalMemory.push_back(z);
            const std::string text = encodeState(file);
            if (number > last)
                EXPECT_THROW(decodeState(text), StateFileError) << number;
            else
                EXPECT_NO_THROW(decodeState(text)) << number;
        }
    }
}

} // namespace
} // namespace ondrixal::test
