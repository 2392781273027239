#include "DriverText.h"

#include "driver/Cp1252.h"

#include <QList>

#include <cstring>

QByteArray ToDriverText(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const uint c : text.toUcs4())
        bytes.append(cp1252::byteOf(c));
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
        text.append(QChar(char16_t(cp1252::characterOf(static_cast<unsigned char>(buffer[i])))));
    }
    return text;
}
