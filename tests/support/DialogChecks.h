// Checks shared by the dialogs' tests: the Tab order as the operator meets
// it, typing over a field, and the outcomes of a driver call.
#pragma once

#include "GuiTest.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace GuiTest {

// The names of the controls that Tab focuses, from `first` round to it again.
inline QStringList TabOrder(QWidget* first)
{
    // The window system makes the form active once its events are handled.
    first->window()->activateWindow();
    QApplication::processEvents();
    first->setFocus(Qt::TabFocusReason);

    QStringList visited;
    QWidget* current = QApplication::focusWidget();
    for (int step = 0; current && current->window() == first->window() && step < 40; ++step) {
        visited.append(current->objectName());
        QTest::keyClick(current, Qt::Key_Tab);
        current = QApplication::focusWidget();
        if (current == first)
            break;
    }
    return visited;
}

// Replaces a field's text as the operator does: select all, delete, type
// key by key (accented letters too, which QTest::keyClicks refuses); "\n"
// is the Enter key.
inline void Retype(QWidget* field, const QString& text)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    for (const QChar character : text) {
        if (character == QLatin1Char('\n'))
            QTest::keyClick(field, Qt::Key_Return);
        else if (character.unicode() < 0x80)
            QTest::keyClick(field, character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}

// Return codes and printer states against the text of the box that the
// report shows; an empty text means no box at all.
inline void AddOutcomeRows()
{
    QTest::addColumn<int>("retorno");
    QTest::addColumn<int>("ack");
    QTest::addColumn<QString>("box");

    QTest::newRow("1, clean status") << 1 << 6 << "";
    QTest::newRow("1, command refused") << 1 << 21 << "Status da impressora: 21 \n Comando não executado";
    QTest::newRow("0") << 0 << 6 << "Erro de comunicação com a impressora";
    QTest::newRow("-1") << -1 << 6 << "Erro de execução da função";
    QTest::newRow("-8") << -8 << 6 << "Erro ao criar ou gravar no arquivo 'Status.txt'ou 'Retorno.txt'";
    QTest::newRow("2, nothing to say") << 2 << 6 << "";
}

// The boxes shown since the last look: none when `text` is empty, else one
// with this caption and text.
inline void CompareReport(const QString& caption, const QString& text)
{
    const QList<Box> boxes = TakeBoxes();
    if (text.isEmpty()) {
        QCOMPARE(boxes.size(), 0);
        return;
    }
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].caption, caption);
    QCOMPARE(boxes[0].text, text);
}

} // namespace GuiTest
