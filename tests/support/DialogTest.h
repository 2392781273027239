// Helpers for the tests of a dialog: a button pressed in the dialog opened
// through its menu item, and what that did; the order Tab visits the
// controls; the designed state, put back between tests; and a dialog's
// common checks, driven by tables of what the operator does.
#pragma once

#include "GuiTest.h"

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QPair>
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
    bool shown = false; // the menu item showed the dialog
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
        outcome.shown = button->window()->isVisible();
        if (before)
            before();
        Click(button);
        outcome.open = button->window()->isVisible();
    });
    outcome.calls = RecordingDriver::CommandCalls();
    outcome.boxes = TakeBoxes();
    return outcome;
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
        for (TCheckBox* box : form->findChildren<TCheckBox*>())
            checkBoxes_.append({box, box->Checked()});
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
        for (const auto& [box, checked] : checkBoxes_)
            box->SetChecked(checked);
    }

private:
    QList<QPair<TEdit*, QString>> edits_;
    QList<QPair<TMaskEdit*, QString>> maskEdits_;
    QList<QPair<TMemo*, QString>> memos_;
    QList<TRadioButton*> checkedRadios_;
    QList<QPair<TCheckBox*, bool>> checkBoxes_;
};

// Empties the form's edit or memo named `field`, if a name is given, and
// types `typed` into it ("\n" presses Enter); then clicks the controls named
// in `clicks`.
inline void Fill(QWidget* form, const QString& field, const QString& typed, const QStringList& clicks = {})
{
    if (!field.isEmpty()) {
        QWidget* control = form->findChild<QWidget*>(field);
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->clear();
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
            memo->clear();
        else
            qFatal("no field %s", qPrintable(field));
        const QStringList lines = typed.split(QLatin1Char('\n'));
        for (int line = 0; line < lines.size(); ++line) {
            if (line > 0)
                QTest::keyClick(control, Qt::Key_Return);
            Type(control, lines[line]);
        }
    }
    for (const QString& click : clicks)
        Click(form->findChild<QWidget*>(click));
}

// Driver outcomes of an OK press, with what the report then shows.
inline void OutcomeRows()
{
    QTest::addColumn<int>("returnCode");
    QTest::addColumn<QList<int>>("status"); // ack, st1, st2
    QTest::addColumn<QString>("message");   // empty: the report shows nothing

    QTest::newRow("executed, clean status") << 1 << QList<int>{6, 0, 0} << QString();
    QTest::newRow("executed, printer refused")
        << 1 << QList<int>{21, 0, 0} << QStringLiteral("Status da impressora: 21 \n Comando não executado");
    QTest::newRow("executed, printer warns")
        << 1 << QList<int>{6, 64, 0} << QStringLiteral("Status da Impressora: 6,64,0\nPouco Papel\n");
    QTest::newRow("communication error") << 0 << QList<int>{6, 0, 0}
                                         << QStringLiteral("Erro de comunicação com a impressora");
    QTest::newRow("negative code") << -2 << QList<int>{6, 0, 0} << QStringLiteral("Parâmetro inválido na função");
}

// The columns of a table of what the operator does before OK and the one
// call that makes.
inline void OkColumns()
{
    QTest::addColumn<QString>("field");      // emptied and typed into; empty: none
    QTest::addColumn<QString>("typed");      // "\n" presses Enter
    QTest::addColumn<QStringList>("clicks"); // radio buttons or check boxes clicked
    QTest::addColumn<QString>("call");
}

// Rows for a dialog that two menu commands open.
inline void BothMenusRows(const QString& one, const QString& other)
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("one menu, then the other") << one << other;
    QTest::newRow("the other, then the one") << other << one;
}

// Whether OK closes the dialog once the driver returned 1.
enum class OnSuccess { StaysOpen, Closes };

// One dialog as its tests see it: the command that opens it, its OK and
// closing buttons, the driver function it calls, the title it reports under
// and whether a return code of 1 closes it.
class Dialog {
public:
    Dialog(QString menuItem, TForm* form, QAbstractButton* ok, QAbstractButton* close, const char* function,
           QString title, OnSuccess onSuccess)
        : menuItem_(std::move(menuItem)), form_(form), ok_(ok), close_(close), function_(function),
          title_(std::move(title)), onSuccess_(onSuccess), designed_(form)
    {
    }

    // Before each test: a recorder with no calls, no boxes, and the fields as
    // designed.
    void Restart() const
    {
        RecordingDriver::Reset();
        TakeBoxes();
        designed_.Restore();
    }

    // Opens the dialog through its command, runs `operate` while it is up,
    // and closes it if it is still open.
    Outcome Open(const std::function<void()>& operate) const
    {
        Outcome outcome;
        Run(menuItem_, [&] {
            outcome.shown = form_->isVisible();
            operate();
            outcome.open = form_->isVisible();
        });
        outcome.calls = RecordingDriver::CommandCalls();
        outcome.boxes = TakeBoxes();
        return outcome;
    }

    Outcome PressOk(const QString& field = {}, const QString& typed = {}, const QStringList& clicks = {}) const
    {
        return Press(menuItem_, ok_, [&] { Fill(form_, field, typed, clicks); });
    }

    // The current OkColumns row: the one call made, nothing shown, and the
    // dialog closed or open as a clean success leaves it.
    void CheckOk() const
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QStringList, clicks);
        QFETCH(QString, call);

        const Outcome outcome = PressOk(field, typed, clicks);
        QVERIFY(outcome.shown);
        QCOMPARE(outcome.calls, QStringList{call});
        QCOMPARE(outcome.boxes, QList<Box>());
        QCOMPARE(outcome.open, onSuccess_ == OnSuccess::StaysOpen);
    }

    // The current OutcomeRows row, on the designed fields: the report under
    // the dialog's title, and the dialog closed only where the code is 1 and
    // the dialog closes on success.
    void CheckOutcome(const QString& designedCall) const
    {
        QFETCH(int, returnCode);
        QFETCH(QList<int>, status);
        QFETCH(QString, message);
        RecordingDriver::SetReturn(function_, returnCode);
        RecordingDriver::SetStatus({status[0], status[1], status[2]});

        const Outcome outcome = PressOk();
        QCOMPARE(outcome.calls, QStringList{designedCall});
        const QList<Box> report = message.isEmpty() ? QList<Box>() : QList<Box>{{title_, message}};
        QCOMPARE(outcome.boxes, report);
        QCOMPARE(outcome.open, returnCode != 1 || onSuccess_ == OnSuccess::StaysOpen);
    }

    // The closing button calls nothing and shows nothing; the next opening
    // shows what the operator left, and OK then passes it.
    void CheckCloseKeepsWhatWasTyped(const QString& field, const QString& typed, const QStringList& clicks,
                                     const QString& call) const
    {
        const Outcome closed = Press(menuItem_, close_, [&] { Fill(form_, field, typed, clicks); });
        QVERIFY(!closed.open);
        QCOMPARE(closed.calls, QStringList());
        QCOMPARE(closed.boxes, QList<Box>());

        QCOMPARE(PressOk().calls, QStringList{call});
    }

    // The current BothMenusRows row: what was typed from the first command
    // shows from the second, which reports under the same title.
    void CheckSharedByBothMenus(const QString& field, const QString& typed, const QString& call) const
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        RecordingDriver::SetReturn(function_, 0);

        const Outcome typedIn = Press(first, close_, [&] { Fill(form_, field, typed); });
        QVERIFY(typedIn.shown);
        QCOMPARE(typedIn.calls, QStringList());

        const Outcome reopened = Press(second, ok_);
        QVERIFY(reopened.shown);
        QCOMPARE(reopened.calls, QStringList{call});
        QCOMPARE(reopened.boxes, (QList<Box>{{title_, "Erro de comunicação com a impressora"}}));
    }

    // A dialog that stays open does it again on a second OK.
    void CheckSecondOkRepeats(const QString& designedCall) const
    {
        const Outcome outcome = Press(menuItem_, ok_, [&] { Click(ok_); });
        QCOMPARE(outcome.calls, (QStringList{designedCall, designedCall}));
    }

private:
    QString menuItem_;
    TForm* form_;
    QAbstractButton* ok_;
    QAbstractButton* close_;
    const char* function_;
    QString title_;
    OnSuccess onSuccess_;
    DesignedState designed_;
};

} // namespace GuiTest
