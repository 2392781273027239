// A memory older than the paper roll: its -wal deleted under the program
// holding it, memoria.db put back to an older copy, or cut to nothing. A
// fiscal printer never goes back: it refuses every command with the
// damaged memory's reason and cuts nothing from the roll, where going on
// would reuse COO numbers and erase printed documents.
#include "DriverFixture.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ondrixal::test {
namespace {

class OlderMemory : public DriverTest {
protected:
    // memoria.db put back to its copy of COO 3 beside a roll of 6
    // documents; answers the copy.
    std::string putBackAnOlderCopy();
};

// `count` documents, one a call.
void printSupplies(int count)
{
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(Tarvonix_FI_Suprimento("1,00", "Dinheiro"), 1);
}

constexpr const char* kOlder = "está danificada (mais antiga que a bobina";

// One byte through a pipe: one program tells another it may go on.
void tell(int pipeEnd)
{
    ASSERT_EQ(::write(pipeEnd, "x", 1), 1);
}
void awaitWord(int pipeEnd)
{
    char byte = 0;
    ASSERT_EQ(::read(pipeEnd, &byte, 1), 1);
}

TEST_F(OlderMemory, ItsWalDeletedUnderTheProgramHoldingItIsRefusedByAnotherProgram)
{
    printSupplies(4);
    closeThePrintersMemory(); // memoria.db alone holds COO 4, and this program no connection to it
    int done[2], goOn[2];
    ASSERT_EQ(pipe(done), 0);
    ASSERT_EQ(pipe(goOn), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) { // COO 5 to 7 in the -wal it holds open, then its next call
        for (int i = 0; i < 3; ++i)
            Tarvonix_FI_Suprimento("1,00", "Dinheiro");
        tell(done[1]);
        awaitWord(goOn[0]);
        char coo[7] = {};
        _exit(Tarvonix_FI_NumeroCupom(coo) == 1 ? static_cast<int>(std::stol(coo)) : 100);
    }
    awaitWord(done[0]);
    ASSERT_EQ(unlink(path("state/memoria.db-wal").c_str()), 0);
    ASSERT_EQ(unlink(path("state/memoria.db-shm").c_str()), 0);
    const std::string roll = read("state/Bobina.txt");
    ASSERT_EQ(cooHeadersOn(roll), 7);

    EXPECT_EQ(Tarvonix_FI_Suprimento("1,00", "Dinheiro"), -1);
    EXPECT_NE(read("state/Retorno.txt").find(kOlder), std::string::npos) << read("state/Retorno.txt");
    EXPECT_EQ(read("state/Bobina.txt"), roll) << "nothing cut";

    // The program that held the memory finds its -wal gone: the connection
    // it closes puts its commits into memoria.db, no other program holding
    // the memory, and every program goes on from COO 7.
    tell(goOn[1]);
    int status = 0;
    ASSERT_EQ(waitpid(holder, &status, 0), holder);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 7) << "the COO the holder answered";
    EXPECT_EQ(Tarvonix_FI_Suprimento("1,00", "Dinheiro"), 1);
    EXPECT_EQ(cooHeadersOn(read("state/Bobina.txt")), 8);
    for (const int end : {done[0], done[1], goOn[0], goOn[1]})
        close(end);
}

std::string OlderMemory::putBackAnOlderCopy()
{
    printSupplies(3);
    closeThePrintersMemory();
    const std::string olderCopy = read("state/memoria.db");
    printSupplies(3);
    closeThePrintersMemory();
    EXPECT_EQ(cooHeadersOn(read("state/Bobina.txt")), 6);
    write("state/older.db", olderCopy);
    EXPECT_EQ(rename(path("state/older.db").c_str(), path("state/memoria.db").c_str()), 0);
    return olderCopy;
}

TEST_F(OlderMemory, PutBackToAnOlderCopyIsRefused)
{
    const std::string olderCopy = putBackAnOlderCopy();
    const std::string roll = read("state/Bobina.txt");
    char coo[7] = {};
    for (int call = 0; call < 2; ++call) { // every call, not only the first
        EXPECT_EQ(Tarvonix_FI_Suprimento("1,00", "Dinheiro"), -1);
        EXPECT_NE(read("state/Retorno.txt").find(kOlder), std::string::npos) << read("state/Retorno.txt");
        EXPECT_EQ(Tarvonix_FI_NumeroCupom(coo), -1);
    }
    EXPECT_EQ(read("state/Bobina.txt"), roll) << "nothing cut";
    EXPECT_EQ(read("state/memoria.db"), olderCopy) << "nothing written";
}

// The older copy read-only to the program that calls (as root, a program
// of another user's): refused all the same, before its commit would fail.
TEST_F(OlderMemory, PutBackToAReadOnlyOlderCopyIsRefused)
{
    const std::string olderCopy = putBackAnOlderCopy();
    const std::string roll = read("state/Bobina.txt");
    ASSERT_EQ(chmod(path("state/memoria.db").c_str(), 0444), 0);
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0) {
        ASSERT_EQ(std::system(("chown -R 65534:65534 '" + path("") + "'").c_str()), 0);
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(100);
        _exit(static_cast<unsigned char>(Tarvonix_FI_Suprimento("1,00", "Dinheiro")));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(static_cast<signed char>(WEXITSTATUS(status)), -1);
    EXPECT_NE(read("state/Retorno.txt").find(kOlder), std::string::npos) << read("state/Retorno.txt");
    EXPECT_EQ(read("state/Bobina.txt"), roll) << "nothing cut";
    EXPECT_EQ(read("state/memoria.db"), olderCopy) << "nothing written";
}

TEST_F(OlderMemory, CutToNothingIsRefusedNotMadeANewPrinter)
{
    printSupplies(5);
    closeThePrintersMemory();
    ASSERT_EQ(truncate(path("state/memoria.db").c_str(), 0), 0);
    const std::string roll = read("state/Bobina.txt");

    EXPECT_EQ(Tarvonix_FI_LeituraX(), -1);
    EXPECT_NE(read("state/Retorno.txt").find("está danificada (o arquivo está vazio)"), std::string::npos)
        << read("state/Retorno.txt");
    EXPECT_EQ(read("state/Bobina.txt"), roll);
    struct stat memory { };
    ASSERT_EQ(stat(path("state/memoria.db").c_str(), &memory), 0);
    EXPECT_EQ(memory.st_size, 0) << "left as it is";
}

// A whole document after what the memory recorded is one call's printout
// that a kill cut off before its commit: cut off again, as before.
TEST_F(OlderMemory, OneDocumentAfterTheMemoryIsStillCutOff)
{
    printSupplies(1);
    const std::string first = read("state/Bobina.txt");
    printSupplies(1);
    const std::string roll = read("state/Bobina.txt");
    write("state/Bobina.txt", roll + roll.substr(first.size())); // COO 2 printed again, never committed
    EXPECT_EQ(couponNumber(), "000002");
    EXPECT_EQ(read("state/Bobina.txt"), roll);
}

} // namespace
} // namespace ondrixal::test
