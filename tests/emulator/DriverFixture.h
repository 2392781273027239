// A scratch working directory with its own Ondrixal.ini and state directory,
// for tests that call libOndrixal.so through its C functions.
#pragma once

#include "Golden.h"
#include "driver/Ondrixal.h"
#include "emulator/model/State.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ondrixal::test {

struct Triple {
    int32_t ack = -1;
    int32_t st1 = -1;
    int32_t st2 = -1;
    bool operator==(const Triple& o) const { return ack == o.ack && st1 == o.st1 && st2 == o.st2; }
};

std::ostream& operator<<(std::ostream& out, const Triple& t);

// The text's lines, without their line breaks.
std::vector<std::string> linesOf(const std::string& text);

class DriverTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes Ondrixal.ini in the working directory: the identity and state
    // directory of every test, then `extra` lines (sections of their own).
    void writeIni(const std::string& extra = {});
    std::string path(const std::string& relative) const { return dir_ + "/" + relative; }
    std::string read(const std::string& relative) const;
    void write(const std::string& relative, const std::string& text) const;

    // The printer's memory as the last commit left it: the state, and the
    // number of fiscal memory records.
    PrinterState savedState(const std::string& stateDir = "state") const;
    int64_t savedReductions(const std::string& stateDir = "state") const;
    // A call to another printer, which makes the library close its hold on
    // this printer's memory, whole in memoria.db once closed; the ini is
    // then the default one.
    void closeThePrintersMemory();

    Triple status() const;
    std::string couponNumber() const;
    // The serial number of the printer the ini in use names; "(none)" when
    // the call fails.
    static std::string serialNumber();
    // The numbers of the documents on a paper roll, which must run 1, 2,
    // 3...: the last one, or -1 at the first out of its place.
    static int64_t cooHeadersOn(const std::string& roll);
    // One whole coupon of one item of `value` ("12,34"), paid in cash.
    void sellCoupon(const char* value);

private:
    std::string dir_;
    std::string previousDir_;
};

// A small file system at path("disk"), the test's alone: mounted in a mount
// namespace of the process's own, it goes with the process. The test is
// skipped, saying so, where the machine does not allow it.
class SmallDiskTest : public DriverTest {
protected:
    enum class Kind {
        Tmpfs, // 1 MiB of memory
        Ext4OfKiBBlocks, // 8 MiB in blocks of 1 KiB, as any ext4 under 512 MiB is made
    };
    explicit SmallDiskTest(Kind kind) : kind_(kind) { }
    void SetUp() override;
    void TearDown() override;
    // Fills the disk to its last block with disk/filler.
    void fillDisk();

private:
    bool mountDisk();

    Kind kind_;
    bool mounted_ = false;
};

} // namespace ondrixal::test
