// Windows-1252 both ways on every byte, through the table the program's
// windows use too.
#include "emulator/model/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace ondrixal::test {
namespace {

bool unassigned(int byte)
{
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

TEST(Windows1252, EveryByteIsReadAndWrittenBack)
{
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE("byte " + std::to_string(byte));
        const std::string one(1, static_cast<char>(byte));
        const std::string read = utf8FromCp1252(one);
        if (unassigned(byte)) {
            EXPECT_EQ(read, "?");
            continue;
        }
        if (byte < 0x80)
            EXPECT_EQ(read, one);
        else if (byte >= 0xA0) // Latin-1: the character of the byte's number
            EXPECT_EQ(read,
                      std::string({static_cast<char>(0xC0 | byte >> 6), static_cast<char>(0x80 | (byte & 0x3F))}));
        else // a character beyond Latin-1, never the C1 control of that number
            EXPECT_GT(static_cast<unsigned char>(read[0]), 0xC2);
        EXPECT_EQ(cp1252FromUtf8(read), one);
    }
}

TEST(Windows1252, NoCharacterIsWrittenAsAnUnassignedByte)
{
    // The Latin-1 controls of the five unassigned numbers, in UTF-8.
    for (const char* control : {"\xC2\x81", "\xC2\x8D", "\xC2\x8F", "\xC2\x90", "\xC2\x9D"})
        EXPECT_EQ(cp1252FromUtf8(control), "?");
    EXPECT_EQ(cp1252FromUtf8("\xE2\x82\xAC \xC5\xA0"), "\x80 \x8A"); // € Š
}

} // namespace
} // namespace ondrixal::test
