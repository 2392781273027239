#include "RecordingDriver.h"

#include "driver/Ondrixal.h"

#include <QHash>

#include <algorithm>
#include <cstring>

namespace RecordingDriver {
namespace {

// Answers are keyed by function name; a name without an entry gets the default applied where it is
// looked up.
struct Script {
    QHash<QByteArray, int32_t> returns;
    QHash<QByteArray, QList<QByteArray>> answerTexts;
    QHash<QByteArray, QList<int>> answerFills;
    QHash<QByteArray, int32_t> answerValues;
    Status status;
    QStringList calls;
};

Script& script()
{
    static Script instance;
    return instance;
}

QString quoted(const char* text)
{
    QString out = QStringLiteral("\"");
    for (const char* p = text; *p; ++p) {
        const auto byte = static_cast<unsigned char>(*p);
        switch (byte) {
        case '\r':
            out += QStringLiteral("\\r");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '"':
            out += QStringLiteral("\\\"");
            break;
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        default:
            if (byte < 0x20 || byte >= 0x7F)
                out += QString::asprintf("\\x%02X", byte);
            else
                out += QLatin1Char(char(byte));
        }
    }
    return out + QLatin1Char('"');
}

// Decodes and answers the arguments of one call, in order.
class Call {
public:
    explicit Call(const char* name) : name_(name) { }

    template <typename... Args>
    int32_t operator()(Args... args)
    {
        (take(args), ...);
        script().calls.append(QString::fromLatin1(name_) + QLatin1Char('(') + args_.join(", ") + QLatin1Char(')'));
        return script().returns.value(name_, 1);
    }

private:
    // Constness tells the direction: const char* is text passed in, while char* is a buffer to
    // answer.
    void take(const char* text) { args_.append(quoted(text)); }
    void take(int32_t value) { args_.append(QString::number(value)); }
    void take(int16_t value) { args_.append(QString::number(value)); }
    void take(char* buffer)
    {
        // A fill wins over a text at the same position. With one fill and two texts, the first
        // buffer gets the fill and the second gets texts[1].
        const QList<QByteArray> texts = script().answerTexts.value(name_);
        const QList<int> fills = script().answerFills.value(name_);
        QString arg = QStringLiteral("out");
        if (textsAnswered_ < fills.size()) {
            const int size = fills[textsAnswered_];
            // Checked before the copy below overwrites the buffer.
            if (std::count(buffer, buffer + size, '\0') != size)
                arg = QStringLiteral("out(not zero-filled)");
            std::memcpy(buffer, FillText(size).toLatin1().constData(), std::size_t(size));
        } else if (textsAnswered_ < texts.size()) {
            const QByteArray& text = texts[textsAnswered_];
            std::memcpy(buffer, text.constData(), std::size_t(text.size()));
        }
        // Counts buffers left unanswered too, so later ones keep their position.
        ++textsAnswered_;
        args_.append(arg);
    }
    void take(int16_t* value) { answerValue(value); }
    void take(int32_t* value) { answerValue(value); }

    // The status query takes ack, st1 and st2 in turn, one for each integer place; another
    // function gets its one scripted value in every place, or leaves them untouched if none is
    // set.
    template <typename Integer>
    void answerValue(Integer* value)
    {
        args_.append(QStringLiteral("out"));
        if (name_ == QByteArrayLiteral("Tarvonix_FI_RetornoImpressora")) {
            const Status& s = script().status;
            const int32_t triple[] = {s.ack, s.st1, s.st2};
            *value = Integer(triple[valuesAnswered_++]);
        } else if (script().answerValues.contains(name_)) {
            *value = Integer(script().answerValues.value(name_));
        }
    }

    QByteArray name_;
    QStringList args_;
    int textsAnswered_ = 0;
    int valuesAnswered_ = 0;
};

} // namespace

void Reset()
{
    script() = Script();
}

void SetReturn(const char* function, int32_t returnCode)
{
    script().returns.insert(function, returnCode);
}

void SetStatus(Status status)
{
    script().status = status;
}

void SetAnswerTexts(const char* function, const QList<QByteArray>& texts)
{
    script().answerTexts.insert(function, texts);
}

void SetAnswerFill(const char* function, const QList<int>& sizes)
{
    script().answerFills.insert(function, sizes);
}

QString FillText(int size)
{
    // The letters wrap after Z, so size 28 ends in "ZAB".
    QString text;
    for (int i = 0; i < size; ++i)
        text.append(QLatin1Char(char('A' + i % 26)));
    return text;
}

void SetAnswerValue(const char* function, int32_t value)
{
    script().answerValues.insert(function, value);
}

QStringList Calls()
{
    return script().calls;
}

QStringList CommandCalls()
{
    QStringList commands;
    // The opening parenthesis in the prefix keeps a function whose name merely begins the same
    // way.
    for (const QString& call : script().calls)
        if (!call.startsWith(QLatin1String("Tarvonix_FI_RetornoImpressora(")))
            commands.append(call);
    return commands;
}

} // namespace RecordingDriver

#define RECORDING_DRIVER_DEFINE(name, params, args)                                                                    \
    extern "C" int32_t name params                                                                                     \
    {                                                                                                                  \
        return RecordingDriver::Call(#name) args;                                                                      \
    }
ONDRIXAL_FUNCTIONS(RECORDING_DRIVER_DEFINE)
