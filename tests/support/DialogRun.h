// Working one dialog as the operator does: open it through its menu command,
// retype its fields, walk them with Tab, press its buttons, and see what the
// driver was asked, which boxes were shown and whether the dialog stayed open.
#pragma once

#include "GuiTest.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>

#include <functional>
#include <utility>

namespace GuiTest {

// What one opening of a dialog did.
struct Opening {
    QStringList calls; // driver calls other than the status query
    QList<Box> boxes;
    bool stayedOpen = false; // after `operate`
};

// Opens a dialog through its menu item and runs `operate` while it is up.
// Calls and boxes count from the last RecordingDriver::Reset and TakeBoxes.
inline Opening Open(const QString& menuItem, const std::function<void()>& operate)
{
    Opening opening;
    Run(menuItem, [&] {
        operate();
        opening.stayedOpen = !OpenForms().isEmpty();
    });
    opening.calls = RecordingDriver::CommandCalls();
    opening.boxes = TakeBoxes();
    return opening;
}

// Empties the field, then types the text key by key.
inline void Retype(QLineEdit* field, const QString& text)
{
    field->clear();
    Type(field, text);
}

// Retypes each field with the text at its place in `typed`; an empty
// `typed` leaves every field as it stands.
inline void Retype(const QList<QLineEdit*>& fields, const QStringList& typed)
{
    if (typed.isEmpty())
        return;
    Q_ASSERT(typed.size() == fields.size());
    for (qsizetype field = 0; field < fields.size(); ++field)
        Retype(fields[field], typed[field]);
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

// The texts of a form's edits and memos as designed, put back after each
// test, since a dialog keeps what the last test typed.
class DesignedTexts {
public:
    explicit DesignedTexts(QWidget* form)
    {
        for (QLineEdit* edit : form->findChildren<QLineEdit*>())
            edits_.append({edit, edit->text()});
        for (QPlainTextEdit* memo : form->findChildren<QPlainTextEdit*>())
            memos_.append({memo, memo->toPlainText()});
    }

    void Restore() const
    {
        for (const auto& [edit, text] : edits_)
            edit->setText(text);
        for (const auto& [memo, text] : memos_)
            memo->setPlainText(text);
    }

private:
    QList<std::pair<QLineEdit*, QString>> edits_;
    QList<std::pair<QPlainTextEdit*, QString>> memos_;
};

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

// The closing button closes the dialog without a call and without a box.
inline void ExpectClosesWithoutACall(const QString& menuItem, QAbstractButton* closing)
{
    const Opening opening = Open(menuItem, [&] { Click(closing); });
    QVERIFY(!opening.stayedOpen);
    QVERIFY(opening.calls.isEmpty());
    QVERIFY(opening.boxes.isEmpty());
}

// OK pressed twice, with the driver scripted to fail: each press makes the
// same call and is reported under `title`, and the dialog stays open.
inline void ExpectEachOkReported(const QString& menuItem, QAbstractButton* ok, const QString& call,
                                 const QString& title, const QString& message)
{
    const Opening opening = Open(menuItem, [&] {
        Click(ok);
        Click(ok);
    });
    QVERIFY(opening.stayedOpen);
    QCOMPARE(opening.calls, (QStringList{call, call}));
    QCOMPARE(opening.boxes.size(), 2);
    for (const Box& box : opening.boxes) {
        QCOMPARE(box.caption, title);
        QCOMPARE(box.text, message);
    }
}

} // namespace GuiTest
