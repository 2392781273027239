// An edit mask in the VCL notation, such as "!99/99/0000;0;_": the mask, then
// after ';' whether the literals are saved in the text ("0": not saved), then
// after ';' the blank shown in an empty place ('_' when not given).
//
// In the mask, '0' is a required digit and '9' an optional one; '#' a digit or
// sign, 'L'/'l' a letter, 'A'/'a' a letter or digit, 'C'/'c' any character
// (capital: required); '\' makes the next character a literal; any other
// character is a literal. A leading '!' trims blanks from the start of the
// text, as otherwise they are trimmed from its end. The case directives '>'
// and '<' are taken out and not applied.
#pragma once

#include <QList>
#include <QString>

class MaskFormat {
public:
    struct Place {
        QChar character; // the literal, or the mask character of the place
        bool literal = false;
        bool required = false;
    };

    MaskFormat() = default;
    explicit MaskFormat(const QString& mask);

    bool IsEmpty() const { return places_.isEmpty(); }
    const QList<Place>& Places() const { return places_; }
    QChar Blank() const { return blank_; }

    // Whether the operator may put `c` in a place that is not a literal.
    static bool Accepts(const Place& place, QChar c);

    // The text of a field showing `display` (one character a place): blanks
    // become spaces, the literals go unless saved, and the blanks at the
    // start (with '!') or at the end are trimmed.
    QString TextOf(const QString& display) const;

    // Whether every required place of `display` is filled.
    bool IsComplete(const QString& display) const;

    // What the field shows for `text`: a text laid out as the field shows it
    // (literals in their places) as it is; otherwise the text in the saved
    // form, its characters filling the places (aligned to the end with '!',
    // as its trimmed blanks were at the start). A character a place does not
    // accept leaves the place blank.
    QString DisplayOf(const QString& text) const;

private:
    bool isLaidOut(const QString& text) const;
    int savedWidth() const;

    QList<Place> places_;
    bool saveLiterals_ = true;
    bool trimLeading_ = false;
    QChar blank_ = QLatin1Char('_');
};
