// The operator's ways of putting text into a field: typing key by key ('\n'
// is Enter), pasting with Ctrl+V, dropping a drag at the field's end, or
// committing through an input method.
#pragma once

#include "GuiTest.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>

namespace OperatorInput {

enum class Way { Type, Paste, Drop, Commit };

inline void Put(QWidget* field, Way way, const QString& text)
{
    switch (way) {
    case Way::Type:
        GuiTest::Type(field, text);
        break;
    case Way::Paste:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        break;
    case Way::Drop: {
        auto* scrolled = qobject_cast<QAbstractScrollArea*>(field);
        QWidget* target = scrolled ? scrolled->viewport() : field;
        QMimeData data;
        data.setText(text);
        const QPoint end(target->width() - 1, target->height() - 1);
        QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDragMoveEvent move(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        break;
    }
    case Way::Commit: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(field, &commit);
        break;
    }
    }
}

} // namespace OperatorInput

// Before the rows below put a Way into a test's data.
Q_DECLARE_METATYPE(OperatorInput::Way)

namespace OperatorInput {

// An emoji: two UTF-16 units, one character, which the driver receives as one '?'.
inline QString Emoji()
{
    return QString::fromUtf8("\xF0\x9F\x98\x80");
}

// The rows every field with a MaxLength shares, for a table of columns
// (limit, initial text, way, input, text kept): characters are counted as
// the driver receives them, so an emoji counts one.
inline void EmojiRows()
{
    const QString emoji = Emoji();
    QTest::newRow("an emoji counts one") << 3 << "ab" << Way::Paste << emoji << "ab" + emoji;
    QTest::newRow("room after an emoji") << 3 << "a" + emoji << Way::Type << "cd"
                                         << "a" + emoji + "c";
    QTest::newRow("an emoji that does not fit is not split") << 3 << "ab" << Way::Commit << "c" + emoji << "abc";
}

} // namespace OperatorInput
