// A disk that fills up under the printer's memory: the calls answer -1 with
// the reason and the calling program lives on (SQLite's shared memory file,
// memoria.db-shm, is written through a mapping, where a page the disk cannot
// back kills the writer with SIGBUS), and the printer goes on once there is
// room again.
#include "DriverFixture.h"
#include "emulator/platform/Files.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ondrixal::test {
namespace {

// The way the memory's -shm regions are made writable when mapped: a page
// the file cannot back (here, past the file's end, as a page of a full disk
// is) is answered false, where writing to it would raise SIGBUS.
TEST(MappedPages, APageTheFileCannotBackIsAnsweredNotFaulted)
{
    char name[] = "/tmp/ondrixal-mapped-XXXXXX";
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    unlink(name);
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    ASSERT_EQ(ftruncate(fd, static_cast<off_t>(page)), 0);
    void* writable = mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    void* readOnly = mmap(nullptr, page, PROT_READ, MAP_SHARED, fd, 0);
    ASSERT_NE(writable, MAP_FAILED);
    ASSERT_NE(readOnly, MAP_FAILED);
    EXPECT_TRUE(reserveMappedPages(writable, page));
    EXPECT_FALSE(reserveMappedPages(writable, 2 * page)) << "the second page lies past the file's end";
    EXPECT_FALSE(reserveMappedPages(static_cast<char*>(writable) + page + 8, 8)) << "within that page";
    EXPECT_TRUE(reserveMappedPages(readOnly, page)) << "nothing to make writable";
    static_cast<char*>(writable)[page - 1] = 'x';
    munmap(writable, 2 * page);
    munmap(readOnly, page);
    close(fd);
}

class SmallDisk : public SmallDiskTest {
protected:
    SmallDisk() : SmallDiskTest(Kind::Ext4OfKiBBlocks) { }
    void useTheDisk() { writeIni("[Paths]\nStateDir=disk/state\nOutputDir=out\n"); }
};

TEST_F(SmallDisk, FullItAnswersMinusOneAndTheProgramLivesUntilThereIsRoomAgain)
{
    ASSERT_EQ(mkdir(path("disk/state").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(path("out").c_str(), 0755), 0);
    useTheDisk();
    ASSERT_EQ(Tarvonix_FI_Suprimento("1,00", "Dinheiro"), 1); // the memory made, and kept open
    fillDisk();
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Tarvonix_FI_Suprimento("1,00", "Dinheiro"), -1);
        EXPECT_NE(read("out/Retorno.txt").find("está cheio"), std::string::npos) << read("out/Retorno.txt");
        // A query's log entry goes into room the memory's journal already has.
        EXPECT_EQ(couponNumber(), "000001");
    }
    closeThePrintersMemory(); // a program that starts while the disk is full
    fillDisk(); // again: the journal gave back its room
    useTheDisk();
    const pid_t fresh = fork();
    ASSERT_GE(fresh, 0);
    if (fresh == 0)
        _exit(Tarvonix_FI_LeituraX() == -1 ? 0 : 1);
    int status = 0;
    ASSERT_EQ(waitpid(fresh, &status, 0), fresh);
    EXPECT_FALSE(WIFSIGNALED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    ASSERT_EQ(unlink(path("disk/filler").c_str()), 0);
    EXPECT_EQ(Tarvonix_FI_Suprimento("1,00", "Dinheiro"), 1);
    EXPECT_EQ(couponNumber(), "000002");
}

} // namespace
} // namespace ondrixal::test
