// A libOndrixal stand-in for tests: it records every call with its decoded
// arguments and answers what the test scripted, per function.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace RecordingDriver {

struct Status {
    int32_t ack = 6;
    int32_t st1 = 0;
    int32_t st2 = 0;
};

// Forgets the calls and every scripted answer: every function then returns 1,
// the status is 6, 0, 0 and answers are left zero-filled.
void Reset();

// What a function returns from now on.
void SetReturn(const char* function, int32_t returnCode);
// The status triple that Tarvonix_FI_RetornoImpressora answers.
void SetStatus(Status status);
// Bytes written, as they stand and without a terminator, into a function's
// answer buffers, in parameter order; each is written over the zero-filled
// buffer, so it must be no longer than the buffer.
void SetAnswerTexts(const char* function, const QList<QByteArray>& texts);
// Answers that fill a function's buffers, in parameter order, to the last
// byte of the size the program promises for each: every byte is a letter
// ("ABC...Z" repeated), with no terminator, so the program shows exactly
// `sizes[i]` letters only if its buffer and its reading hold all of them
// (a shorter buffer is also an overflow for the sanitizers). A buffer that
// does not arrive zero-filled over its whole size is recorded as
// "out(not zero-filled)".
void SetAnswerFill(const char* function, const QList<int>& sizes);
// The text that SetAnswerFill writes into a buffer of `size` bytes.
QString FillText(int size);
// The value written into a function's integer answer.
void SetAnswerValue(const char* function, int32_t value);

// Every call since Reset, one line each, like
//   Tarvonix_FI_VendeItem("001", "Teste", 2, ...)
// Texts are quoted with \r, \n, \", \\ and bytes outside ASCII escaped as
// \xNN; numbers in decimal; an answer buffer or place is written "out".
QStringList Calls();
// The calls other than the status query.
QStringList CommandCalls();

} // namespace RecordingDriver
