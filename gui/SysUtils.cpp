#include "SysUtils.h"

#include <limits>

Exception::Exception(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) { }

namespace {

[[noreturn]] void notAnInteger(const QString& text)
{
    throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(text));
}

int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int value = -1;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (u >= u'a' && u <= u'f')
        value = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        value = u - u'A' + 10;
    return value < base ? value : -1;
}

} // namespace

int StrToInt(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');

    int base = 10;
    if (i < text.size() && text[i] == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == QLatin1Char('0') &&
               (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    // Catches "", "-", "$" and "0x", which have no digit after the prefix.
    if (i == text.size())
        notAnInteger(text);

    // Decimal must fit a signed 32-bit value; hex is read as the 32 bits themselves.
    const qint64 limit = base == 16 ? qint64(std::numeric_limits<quint32>::max())
                                    : qint64(std::numeric_limits<qint32>::max()) + (negative ? 1 : 0);
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const int digit = digitValue(text[i], base);
        if (digit < 0)
            notAnInteger(text);
        value = value * base + digit;
        // Checked at each digit, so value stays below 2^32 before the next step and cannot
        // overflow 64 bits, however long the text.
        if (value > limit)
            notAnInteger(text);
    }
    // Hex gives the 32 bits themselves ("$FFFFFFFF" is -1); a sign negates them.
    const quint32 bits = quint32(value);
    // Negating as unsigned also works for "-2147483648", whose positive value does not fit an int.
    return qint32(negative ? 0u - bits : bits);
}
