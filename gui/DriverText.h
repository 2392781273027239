// Texts as the driver takes and gives them: zero-terminated Windows-1252.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstddef>

// A character that Windows-1252 cannot hold becomes '?'.
QByteArray ToDriverText(const QString& text);

// How many characters the driver receives of a text: one for each character,
// also for one that Windows-1252 cannot hold and that becomes one '?' (an
// emoji, two UTF-16 units, is one).
qsizetype DriverLength(QStringView text);

// The UTF-16 units of the one character that starts at `at` in `text`: 2 for
// a surrogate pair, else 1.
qsizetype DriverCharUnits(QStringView text, qsizetype at);

// The start of a text that the driver receives as at most `count` characters,
// no character split.
QStringView DriverPrefix(QStringView text, qsizetype count);

// Reads an answer buffer up to its terminator, never past its size.
QString FromDriverText(const char* buffer, std::size_t size);
