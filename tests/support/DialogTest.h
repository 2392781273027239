// Helpers for the tests of a dialog: a button pressed in the dialog opened
// through its menu item, and what that did; the order Tab visits the
// controls; and the designed state, put back between tests.
#pragma once

#include "GuiTest.h"

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>

#include <functional>

namespace GuiTest {

inline bool operator==(const Box& a, const Box& b)
{
    return a.caption == b.caption && a.text == b.text && a.error == b.error;
}

// How QCOMPARE shows a box.
inline char* toString(const Box& box)
{
    const QString shown = QStringLiteral("{\"%1\", \"%2\"%3}")
                              .arg(box.caption, box.text, box.error ? QStringLiteral(", error") : QString());
    return qstrdup(shown.toUtf8().constData());
}

struct Outcome {
    bool open = false;  // the dialog is still open after the press
    QStringList calls;  // the driver calls, the status query left out
    QList<Box> boxes;   // the message boxes shown
};

// Opens a dialog through its menu item, runs `before` in it (to type or
// check), presses `button`, and closes the dialog if it is still open.
inline Outcome Press(const QString& menuItem, QAbstractButton* button, const std::function<void()>& before = {})
{
    Outcome outcome;
    Run(menuItem, [&] {
        if (before)
            before();
        Click(button);
        outcome.open = button->window()->isVisible();
    });
    outcome.calls = RecordingDriver::CommandCalls();
    outcome.boxes = TakeBoxes();
    return outcome;
}

// The closing button closes the dialog, and nothing is called or shown.
inline void ExpectClosesWithoutACall(const QString& menuItem, QAbstractButton* closing)
{
    const Outcome outcome = Press(menuItem, closing);
    QVERIFY(!outcome.open);
    QVERIFY(outcome.calls.isEmpty());
    QVERIFY(outcome.boxes.isEmpty());
}

// OK pressed twice in a dialog that stays open whatever the outcome: each
// press makes the same call and shows the same report.
inline void ExpectEachPressRepeats(const QString& menuItem, QAbstractButton* ok, const QString& call,
                                   const Box& report)
{
    const Outcome outcome = Press(menuItem, ok, [ok] { Click(ok); });
    QVERIFY(outcome.open);
    QCOMPARE(outcome.calls, (QStringList{call, call}));
    QCOMPARE(outcome.boxes, (QList<Box>{report, report}));
}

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

// Empties each field and types the text at its place in `typed` key by
// key; an empty `typed` leaves the fields as they stand.
inline void Retype(const QList<QLineEdit*>& fields, const QStringList& typed)
{
    if (typed.isEmpty())
        return;
    Q_ASSERT(typed.size() == fields.size());
    for (qsizetype field = 0; field < fields.size(); ++field) {
        fields[field]->clear();
        Type(fields[field], typed[field]);
    }
}

// Empties a memo and types its lines key by key, with Enter between them.
inline void Retype(QPlainTextEdit* memo, const QStringList& lines)
{
    memo->clear();
    for (qsizetype line = 0; line < lines.size(); ++line) {
        if (line > 0)
            QTest::keyClick(memo, Qt::Key_Return);
        Type(memo, lines[line]);
    }
}

// What a dialog's fields and choices held when it was created. The forms
// live for the whole test program, as in the program itself, so what one
// test typed would otherwise reach the next.
class DesignedState {
public:
    explicit DesignedState(QWidget* form)
    {
        for (TEdit* edit : form->findChildren<TEdit*>())
            edits_.append({edit, edit->Text()});
        for (TMaskEdit* edit : form->findChildren<TMaskEdit*>())
            maskEdits_.append({edit, edit->Text()});
        for (TMemo* memo : form->findChildren<TMemo*>())
            memos_.append({memo, memo->Text()});
        for (TRadioButton* button : form->findChildren<TRadioButton*>())
            if (button->Checked())
                checkedRadios_.append(button);
    }

    void Restore() const
    {
        for (const auto& [edit, text] : edits_)
            edit->SetText(text);
        for (const auto& [edit, text] : maskEdits_)
            edit->SetText(text);
        for (const auto& [memo, text] : memos_)
            memo->SetText(text);
        // Checking one radio button of a group unchecks the others.
        for (TRadioButton* button : checkedRadios_)
            button->SetChecked(true);
    }

private:
    QList<QPair<TEdit*, QString>> edits_;
    QList<QPair<TMaskEdit*, QString>> maskEdits_;
    QList<QPair<TMemo*, QString>> memos_;
    QList<TRadioButton*> checkedRadios_;
};

} // namespace GuiTest
