#include "DriverText.h"

#include <QList>

#include <cstring>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F; 0 marks the five
// bytes that hold no character of their own: they stand for the Latin-1
// control of their number, both ways, as Windows converts them.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char toCodePage(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == c || (kHighControls[i] == 0 && c == char32_t(0x80 + i)))
            return char(0x80 + i);
    return '?';
}

} // namespace

QByteArray ToDriverText(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const uint c : text.toUcs4())
        bytes.append(toCodePage(c));
    return bytes;
}

qsizetype DriverCharUnits(QStringView text, qsizetype at)
{
    // QString::toUcs4, which ToDriverText uses, joins a pair alone; a lone
    // surrogate is a character of its own.
    const bool pair = at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate();
    return pair ? 2 : 1;
}

qsizetype DriverLength(QStringView text)
{
    qsizetype length = 0;
    for (qsizetype at = 0; at < text.size(); at += DriverCharUnits(text, at))
        ++length;
    return length;
}

QStringView DriverPrefix(QStringView text, qsizetype count)
{
    qsizetype at = 0;
    for (qsizetype taken = 0; at < text.size() && taken < count; ++taken)
        at += DriverCharUnits(text, at);
    return text.left(at);
}

QString FromDriverText(const char* buffer, std::size_t size)
{
    const std::size_t length = strnlen(buffer, size);
    QString text;
    text.reserve(qsizetype(length));
    for (std::size_t i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(buffer[i]);
        const char16_t mapped = (byte >= 0x80 && byte < 0xA0) ? kHighControls[byte - 0x80] : byte;
        text.append(QChar(mapped != 0 ? mapped : byte));
    }
    return text;
}
