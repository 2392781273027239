// Checks shared by the dialogs' tests: the Tab order as the operator meets
// it, typing over a field, the outcomes of a driver call and closing.
#pragma once

#include "GuiTest.h"

#include "gui/Forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <functional>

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

// What OK does to its dialog after a driver call.
enum class AfterCall {
    ClosesOnOne, // closes when the return code is 1, and only then
    StaysOpen,   // stays open whatever the return code
};

// For the current AddOutcomeRows row: OK, pressed through `menuItem`'s
// dialog, calls `function` once a press and the report shows the row's box
// under `title`; the dialog then closes or stays as `after` says. A dialog
// that stays is pressed twice, to see the same call made again.
inline void CheckOutcome(const QString& menuItem, TForm* form, QAbstractButton* ok, const char* function,
                         const QString& title, AfterCall after)
{
    QFETCH(int, retorno);
    QFETCH(int, ack);
    QFETCH(QString, box);

    RecordingDriver::SetReturn(function, retorno);
    RecordingDriver::SetStatus({ack, 0, 0});
    const int presses = after == AfterCall::StaysOpen ? 2 : 1;
    bool open = false;
    Run(menuItem, [&] {
        for (int press = 0; press < presses; ++press)
            Click(ok);
        open = form->isVisible();
    });
    QCOMPARE(open, after == AfterCall::StaysOpen || retorno != 1);

    const QStringList calls = RecordingDriver::CommandCalls();
    QCOMPARE(calls.size(), presses);
    QVERIFY(calls.first().startsWith(QLatin1String(function) + QLatin1Char('(')));
    QCOMPARE(calls.last(), calls.first());

    const QList<Box> boxes = TakeBoxes();
    QCOMPARE(boxes.size(), box.isEmpty() ? 0 : presses);
    for (const Box& shown : boxes) {
        QCOMPARE(shown.caption, title);
        QCOMPARE(shown.text, box);
    }
}

// The two ways to close a dialog: the column "closeBox".
inline void AddClosingRows()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("closing button") << false;
    QTest::newRow("close box") << true;
}

// For the current AddClosingRows row: after `change`, closing hides the
// dialog without a driver call or a box, and at its next opening `kept`
// finds the change still there.
inline void CheckClosingKeepsState(const QString& menuItem, TForm* form, QAbstractButton* closeButton,
                                   const std::function<void()>& change, const std::function<bool()>& kept)
{
    QFETCH(bool, closeBox);

    bool closed = false;
    Run(menuItem, [&] {
        change();
        if (closeBox)
            form->close();
        else
            Click(closeButton);
        closed = !form->isVisible();
    });
    QVERIFY(closed);
    QVERIFY(RecordingDriver::CommandCalls().isEmpty());
    QVERIFY(TakeBoxes().isEmpty());

    bool stillThere = false;
    Run(menuItem, [&] { stillThere = kept(); });
    QVERIFY(stillThere);
}

} // namespace GuiTest
