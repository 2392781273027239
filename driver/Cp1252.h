// Windows-1252, the character set of the driver's texts, for the program and
// the emulated printer alike (plain C++, no Qt). It differs from Latin-1 only
// in bytes 0x80-0x9F. Five of those, 0x81, 0x8D, 0x8F, 0x90 and 0x9D, hold no
// character: they are read as '?', and no character is written as them, so
// no C1 control reaches a text either way.
#pragma once

#include <array>

namespace cp1252 {

// The characters of bytes 0x80-0x9F; 0 marks the five that hold none.
inline constexpr std::array<char32_t, 32> kHighCharacters = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The character a byte stands for; '?' for the five that hold none.
constexpr char32_t characterOf(unsigned char byte)
{
    if (byte < 0x80 || byte >= 0xA0)
        return byte;
    const char32_t character = kHighCharacters[byte - 0x80];
    return character != 0 ? character : U'?';
}

// The byte that stands for a character; '?' for one Windows-1252 cannot hold.
constexpr char byteOf(char32_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<char>(character);
    for (unsigned i = 0; i < kHighCharacters.size(); ++i)
        if (kHighCharacters[i] == character && character != 0)
            return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace cp1252
