// A dialog that serves several commands chooses its driver operation by its
// own caption, which the command wrote before showing it.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>

struct CaptionOperation {
    const char* caption; // UTF-8
    std::function<int32_t()> run;
};

// Runs the operation of the first caption that equals `caption` as a whole,
// exactly (case, accents and blanks count), and returns its return code; 0,
// with nothing run, when none matches.
inline int32_t RunByCaption(const QString& caption, std::initializer_list<CaptionOperation> operations)
{
    for (const CaptionOperation& operation : operations)
        if (caption == QString::fromUtf8(operation.caption))
            return operation.run();
    return 0;
}
