// An owner changed in the ini after the day's Z waits for the next day's
// opening as one changed while the day is open does: the documents of the
// rest of the day bear the recorded owner, and the first call that finds
// the change says so.
#include "DriverFixture.h"

namespace ondrixal::test {
namespace {

using OwnerAwaited = DriverTest;

TEST_F(OwnerAwaited, AfterTheDaysReductionUntilTheNextDaysOpening)
{
    sellCoupon("1,00");
    ASSERT_EQ(Tarvonix_FI_ReducaoZ("", ""), 1);
    const std::string ini = read("Ondrixal.ini");
    std::string changed = ini;
    write("Ondrixal.ini", changed.replace(changed.find("MERCADO EXEMPLO LTDA"), 20, "NOVO DONO SA"));
    ASSERT_EQ(Tarvonix_FI_LeituraX(), 1);
    EXPECT_EQ(status(), (Triple{6, 0, 0}));
    EXPECT_NE(read("state/Retorno.txt").find("próximo dia"), std::string::npos) << read("state/Retorno.txt");
    closeThePrintersMemory();
    ASSERT_EQ(Tarvonix_FI_LeituraX(), 1);
    EXPECT_EQ(read("state/Retorno.txt").find("Motivo:"), std::string::npos)
        << "said once: " << read("state/Retorno.txt");
    EXPECT_EQ(read("state/Bobina.txt").find("NOVO DONO SA"), std::string::npos);
    write("Ondrixal.ini", changed + "ClockOffsetDays=1\n");
    sellCoupon("1,00");
    EXPECT_NE(read("state/Bobina.txt").find("NOVO DONO SA"), std::string::npos) << "recorded at the next day's opening";
}

} // namespace
} // namespace ondrixal::test
