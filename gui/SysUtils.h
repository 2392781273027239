// Exceptions and conversions of the VCL's run-time library.
#pragma once

#include <QString>

#include <exception>

// The base of every exception the application's handler shows by its message.
class Exception : public std::exception {
public:
    explicit Exception(QString message);
    const QString& Message() const { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// Raised by StrToInt on a text that is not a whole number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Optional leading blanks, an optional sign, then decimal digits or hex
// written "$1F" or "0x1F", within 32 bits. Anything else, the empty text
// included, raises EConvertError "'<text>' não é um valor inteiro válido".
int StrToInt(const QString& text);
