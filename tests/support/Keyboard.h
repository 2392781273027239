// The operator's keyboard on a dialog's fields: retyping a field whole, and
// walking the fields with the Tab key.
#pragma once

#include "GuiTest.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>

namespace GuiTest {

// Empties the field, then types the text key by key.
inline void Retype(QLineEdit* field, const QString& text)
{
    field->clear();
    Type(field, text);
}

// Empties the memo, then types its lines key by key, with Enter between them.
inline void Retype(QPlainTextEdit* memo, const QStringList& lines)
{
    memo->clear();
    memo->setFocus();
    for (qsizetype line = 0; line < lines.size(); ++line) {
        if (line > 0)
            QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, lines[line]);
    }
}

// The names of the controls that take the focus, from `first` on, as Tab is
// pressed `presses` times in its window.
inline QStringList TabOrder(QWidget* first, int presses)
{
    QWidget* window = first->window();
    first->setFocus(Qt::TabFocusReason);
    QStringList order{window->focusWidget()->objectName()};
    for (int press = 0; press < presses; ++press) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        order.append(window->focusWidget()->objectName());
    }
    return order;
}

} // namespace GuiTest
