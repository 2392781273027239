// The order in which Tab visits a dialog's controls, pressed as the operator
// presses it.
#pragma once

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace GuiTest {

// The names of the controls that Tab reaches from `first`, `first` included,
// until the focus comes back to it.
inline QStringList TabOrder(QWidget* first)
{
    QApplication::setActiveWindow(first->window());
    first->setFocus();
    QStringList visited;
    for (QWidget* focused = first; focused && visited.size() < 20;) {
        visited << focused->objectName();
        QTest::keyClick(focused, Qt::Key_Tab);
        focused = QApplication::focusWidget();
        if (focused == first)
            break;
    }
    return visited;
}

} // namespace GuiTest
