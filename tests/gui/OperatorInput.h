// The operator's ways of putting text into a field: typing key by key ('\n'
// is Enter), pasting with Ctrl+V, dropping a drag at the field's end, or
// committing through an input method.
#pragma once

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
        for (const QChar key : text) {
            if (key == '\n')
                QTest::keyClick(field, Qt::Key_Return);
            else
                QTest::keyClicks(field, QString(key));
        }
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

Q_DECLARE_METATYPE(OperatorInput::Way)
