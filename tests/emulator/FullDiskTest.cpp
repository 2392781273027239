// A disk that fills up under the printer's memory: the calls answer -1 with
// the reason and the calling program lives on (SQLite's shared memory file,
// memoria.db-shm, is written through a mapping, where a page the disk cannot
// back kills the writer with SIGBUS), and the printer goes on once there is
// room again.
#include "DriverFixture.h"
#include "emulator/driver/Files.h"

#include <cerrno>
#include <fcntl.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/mount.h>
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

using FullDisk = DriverTest;

constexpr int kCannotMount = 77;

// Fills the file system of `dir` to its last block.
void fillUp(const std::string& file)
{
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    static const std::string block(1024, '\0');
    for (size_t chunk = 64 * 1024; chunk >= block.size(); chunk /= 2) {
        const std::string text(chunk, '\0');
        while (write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size())) {
        }
    }
    fsync(fd);
    close(fd);
}

// A small ext4 with 1 KiB blocks (as any file system under 512 MiB is made),
// mounted at `mountPoint` in a mount namespace of this process's own, so
// that it goes with the process. False where the machine does not allow it.
bool mountSmallDisk(const std::string& image, const std::string& mountPoint)
{
    if (geteuid() != 0 || unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    const std::string make = "truncate -s 8M '" + image + "' && mkfs.ext4 -q -b 1024 -m 0 '" + image + "' >/dev/null 2>&1";
    const std::string mountIt = "mount -o loop '" + image + "' '" + mountPoint + "' >/dev/null 2>&1";
    return mkdir(mountPoint.c_str(), 0755) == 0 && std::system(make.c_str()) == 0 && std::system(mountIt.c_str()) == 0;
}

TEST_F(FullDisk, CallsAnswerMinusOneAndTheProgramLivesUntilThereIsRoomAgain)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!mountSmallDisk(path("disk.img"), path("disk")))
            _exit(kCannotMount);
        mkdir(path("disk/state").c_str(), 0755);
        mkdir(path("out").c_str(), 0755);
        writeIni("[Paths]\nStateDir=disk/state\nOutputDir=out\n");
        int failures = Tarvonix_FI_Suprimento("1,00", "Dinheiro") == 1 ? 0 : 1; // the memory made, and kept open
        fillUp(path("disk/filler"));
        for (int i = 0; i < 40; ++i) {
            char coo[7] = {};
            const int32_t answered = i % 2 ? Tarvonix_FI_NumeroCupom(coo) : Tarvonix_FI_Suprimento("1,00", "Dinheiro");
            failures += answered == -1 && read("out/Retorno.txt").find("está cheio") != std::string::npos ? 0 : 1;
        }
        const pid_t fresh = fork(); // a program that starts while the disk is full
        if (fresh == 0)
            _exit(Tarvonix_FI_LeituraX() == -1 ? 0 : 1);
        int status = 0;
        waitpid(fresh, &status, 0);
        failures += WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 100;
        unlink(path("disk/filler").c_str());
        failures += Tarvonix_FI_Suprimento("1,00", "Dinheiro") == 1 ? 0 : 1000;
        failures += couponNumber() == "000002" ? 0 : 1000;
        _exit(std::min(failures, 250));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotMount)
        GTEST_SKIP() << "this machine does not let a test mount a small file system";
    ASSERT_FALSE(WIFSIGNALED(status)) << "the calling program was killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "under 100: calls on the full disk that did not answer -1 with the reason; "
                                         "100: a fresh program did not; 1000: the printer did not go on";
}

} // namespace
} // namespace ondrixal::test
