// Texts as the driver takes and gives them: zero-terminated Windows-1252.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>

// A character that Windows-1252 cannot hold becomes '?'.
QByteArray ToDriverText(const QString& text);

// Reads an answer buffer up to its terminator, never past its size.
QString FromDriverText(const char* buffer, std::size_t size);
