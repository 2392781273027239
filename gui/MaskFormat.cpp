/*
 * Turns an edit mask into a list of places, one per character shown, and converts between the text
 * a field shows and the text it saves. The constructor parses the mask once; the other methods
 * walk the places by index, so position i of a display belongs to place i. TextOf and DisplayOf
 * are counterparts: what one trims, the other pads back on the same side.
 */
#include "MaskFormat.h"

#include <algorithm>

namespace {

// The mask's fields, split at the semicolons that are not escaped.
QStringList fieldsOf(const QString& mask)
{
    // Starts with one empty field, so the caller can read the first field even for an empty mask.
    QStringList fields{QString()};
    bool escaped = false;
    for (const QChar c : mask) {
        if (c == QLatin1Char(';') && !escaped) {
            fields.append(QString());
            continue;
        }
        // A backslash that is itself escaped does not escape the next character. Backslashes stay
        // in the field, as the constructor reads them again.
        escaped = !escaped && c == QLatin1Char('\\');
        fields.last().append(c);
    }
    return fields;
}

bool isPlaceCharacter(QChar c)
{
    return QStringLiteral("09#LlAaCc").contains(c);
}

} // namespace

MaskFormat::MaskFormat(const QString& mask)
{
    const QStringList fields = fieldsOf(mask);
    // Only an exact "0" drops the literals; an empty field keeps them saved.
    if (fields.size() > 1)
        saveLiterals_ = fields[1] != QLatin1String("0");
    if (fields.size() > 2 && !fields[2].isEmpty())
        blank_ = fields[2][0];

    bool escaped = false;
    for (const QChar c : fields[0]) {
        if (escaped) {
            places_.append({c, true, false});
            escaped = false;
        } else if (c == QLatin1Char('\\')) {
            escaped = true;
        } else if (c == QLatin1Char('!')) {
            trimLeading_ = true;
        } else if (c == QLatin1Char('>') || c == QLatin1Char('<')) {
            // case directives: not applied
        } else if (isPlaceCharacter(c)) {
            // '0' has no case, so it is named beside the capitals; '9' and '#' stay optional.
            places_.append({c, false, c.isUpper() || c == QLatin1Char('0')});
        } else {
            places_.append({c, true, false});
        }
    }
}

bool MaskFormat::Accepts(const Place& place, QChar c)
{
    const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
    switch (place.character.unicode()) {
    case u'0':
    case u'9':
        return digit;
    case u'#':
        return digit || c == QLatin1Char('+') || c == QLatin1Char('-');
    case u'L':
    case u'l':
        return c.isLetter();
    case u'A':
    case u'a':
        return c.isLetterOrNumber();
    default: // 'C', 'c': any character
        // A space is refused because it stands for an empty place in the saved text.
        return c.isPrint() && c != QLatin1Char(' ');
    }
}

QString MaskFormat::TextOf(const QString& display) const
{
    QString text;
    for (qsizetype i = 0; i < places_.size(); ++i) {
        const Place& place = places_[i];
        if (place.literal) {
            if (saveLiterals_)
                text.append(place.character);
            continue;
        }
        // A display shorter than the mask reads as blank in its missing places.
        const QChar shown = i < display.size() ? display[i] : blank_;
        text.append(shown == blank_ ? QChar(QLatin1Char(' ')) : shown);
    }
    if (saveLiterals_)
        return text; // trimmed, then laid out again: the same
    if (trimLeading_) {
        qsizetype start = 0;
        while (start < text.size() && text[start] == QLatin1Char(' '))
            ++start;
        return text.mid(start);
    }
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.left(end);
}

bool MaskFormat::IsComplete(const QString& display) const
{
    for (qsizetype i = 0; i < places_.size(); ++i)
        if (places_[i].required && (i >= display.size() || display[i] == blank_))
            return false;
    return true;
}

QString MaskFormat::DisplayOf(const QString& text) const
{
    QString laidOut = text;
    if (!isLaidOut(text)) {
        const int width = savedWidth();
        // Cut and padded to exactly the characters the loop below takes, so next stays in range.
        // With "!99/99/0000;0;_", "1022024" becomes " 1022024", is laid out as " 1/02/2024" and
        // shows "_1/02/2024".
        QString saved = text.left(width);
        saved = trimLeading_ ? saved.rightJustified(width) : saved.leftJustified(width);
        laidOut.clear();
        qsizetype next = 0;
        for (const Place& place : places_) {
            if (place.literal && !saveLiterals_)
                laidOut.append(place.character);
            else
                laidOut.append(saved[next++]);
        }
    }
    QString display;
    for (qsizetype i = 0; i < places_.size(); ++i) {
        const Place& place = places_[i];
        if (place.literal)
            display.append(place.character);
        else
            display.append(Accepts(place, laidOut[i]) ? laidOut[i] : blank_);
    }
    return display;
}

bool MaskFormat::isLaidOut(const QString& text) const
{
    if (text.size() != places_.size())
        return false;
    for (qsizetype i = 0; i < places_.size(); ++i)
        if (places_[i].literal && text[i] != places_[i].character)
            return false;
    return true;
}

int MaskFormat::savedWidth() const
{
    if (saveLiterals_)
        return int(places_.size());
    // Unsaved literals take no character: 8 for "!99/99/0000;0;_", which has 10 places.
    return int(std::count_if(places_.begin(), places_.end(), [](const Place& p) { return !p.literal; }));
}
