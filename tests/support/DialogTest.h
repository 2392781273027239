// Helpers for the tests of a dialog: the dialog opened through its menu
// command, operated, and what that did; the order Tab visits the controls;
// what its fields hold, put back as designed between tests; and a dialog's
// common checks, driven by tables of what the operator does.
#pragma once

#include "GuiTest.h"

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QLineEdit>
#include <QPair>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>

#include <functional>
#include <vector>

namespace GuiTest {

inline bool operator==(const Box& a, const Box& b)
{
    return a.caption == b.caption && a.text == b.text && a.error() == b.error();
}

// How QCOMPARE shows a box.
inline char* toString(const Box& box)
{
    const QString shown = QStringLiteral("{\"%1\", \"%2\"%3}")
                              .arg(box.caption, box.text, box.error() ? QStringLiteral(", error") : QString());
    return qstrdup(shown.toUtf8().constData());
}

struct Outcome {
    bool shown = false; // the command showed the dialog
    bool open = false; // the dialog is still open afterwards
    QStringList calls; // the driver calls, the status query left out
    QList<Box> boxes; // the message boxes shown
    QStringList changed; // the fields and choices OK changed, as it left them
};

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

// What a form's fields and choices hold. The forms live for the whole test
// program, as in the program itself, so what one test typed would otherwise
// reach the next: the state a form was created with is put back.
class FormState {
public:
    explicit FormState(QWidget* form)
    {
        for (TEdit* edit : form->findChildren<TEdit*>())
            edits_.append({edit, edit->Text()});
        for (TMaskEdit* edit : form->findChildren<TMaskEdit*>())
            maskEdits_.append({edit, edit->Text()});
        for (TMemo* memo : form->findChildren<TMemo*>())
            memos_.append({memo, memo->Text()});
        for (TRadioButton* button : form->findChildren<TRadioButton*>())
            radios_.append({button, button->Checked()});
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
        for (const auto& [button, checked] : radios_)
            if (checked)
                button->SetChecked(true);
        for (const auto& [box, checked] : checkBoxes_)
            box->SetChecked(checked);
    }

    // One line a control: "Edit1: text", "RadioButton1: checked".
    QStringList Lines() const
    {
        QStringList lines;
        const auto add = [&](const QWidget* control, const QString& held) {
            lines << control->objectName() + ": " + held;
        };
        const auto mark = [](bool checked) {
            return checked ? QStringLiteral("checked") : QStringLiteral("unchecked");
        };
        for (const auto& [edit, text] : edits_)
            add(edit, text);
        for (const auto& [edit, text] : maskEdits_)
            add(edit, text);
        for (const auto& [memo, text] : memos_)
            add(memo, text);
        for (const auto& [button, checked] : radios_)
            add(button, mark(checked));
        for (const auto& [box, checked] : checkBoxes_)
            add(box, mark(checked));
        return lines;
    }

private:
    QList<QPair<TEdit*, QString>> edits_;
    QList<QPair<TMaskEdit*, QString>> maskEdits_;
    QList<QPair<TMemo*, QString>> memos_;
    QList<QPair<TRadioButton*, bool>> radios_;
    QList<QPair<TCheckBox*, bool>> checkBoxes_;
};

// Empties the form's edit or memo named `field`, if a name is given, and
// types `typed` into it ("\n" presses Enter); a "\t" presses Tab, and the
// field it reaches is emptied and typed into in turn. Then clicks the
// controls named in `clicks`.
inline void Fill(QWidget* form, const QString& field, const QString& typed, const QStringList& clicks = {})
{
    if (!field.isEmpty()) {
        QWidget* control = form->findChild<QWidget*>(field);
        const QStringList parts = typed.split(QLatin1Char('\t'));
        for (int part = 0; part < parts.size(); ++part) {
            if (part > 0) {
                QTest::keyClick(control, Qt::Key_Tab);
                control = form->window()->focusWidget();
            }
            if (auto* edit = qobject_cast<QLineEdit*>(control))
                edit->clear();
            else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
                memo->clear();
            else
                qFatal("no field %s (or what Tab reached from it)", qPrintable(field));
            Type(control, parts[part]);
        }
    }
    for (const QString& click : clicks)
        Click(form->findChild<QWidget*>(click));
}

// A driver outcome particular to one dialog's function, as a row of
// OutcomeRows.
struct Failure {
    const char* row;
    int returnCode;
    QString message;
};

// A driver outcome of an OK press and what the report then shows.
struct DriverOutcome {
    QString row;
    int returnCode;
    QList<int> status; // ack, st1, st2
    QString message; // empty: the report shows nothing
};

// The driver outcomes every dialog's OK is tried with; `more` adds the return
// codes a function has of its own.
inline QList<DriverOutcome> DriverOutcomes(const QList<Failure>& more = {})
{
    QList<DriverOutcome> outcomes{
        {"executed, clean status", 1, {6, 0, 0}, QString()},
        {"executed, printer refused",
         1,
         {21, 0, 0},
         QStringLiteral("Status da impressora: 21 \n Comando não executado")},
        {"executed, printer warns", 1, {6, 64, 0}, QStringLiteral("Status da Impressora: 6,64,0\nPouco Papel\n")},
        {"communication error", 0, {6, 0, 0}, QStringLiteral("Erro de comunicação com a impressora")},
        {"negative code", -2, {6, 0, 0}, QStringLiteral("Parâmetro inválido na função")},
    };
    for (const Failure& failure : more)
        outcomes.append({failure.row, failure.returnCode, {6, 0, 0}, failure.message});
    return outcomes;
}

// The columns CheckOutcome reads.
inline void OutcomeColumns()
{
    QTest::addColumn<int>("returnCode");
    QTest::addColumn<QList<int>>("status");
    QTest::addColumn<QString>("message");
}

// Driver outcomes of an OK press, with what the report then shows, as rows
// for CheckOutcome.
inline void OutcomeRows(const QList<Failure>& more = {})
{
    OutcomeColumns();
    for (const DriverOutcome& outcome : DriverOutcomes(more))
        QTest::newRow(qPrintable(outcome.row)) << outcome.returnCode << outcome.status << outcome.message;
}

// The columns of a table of what the operator does before OK and the one
// call that makes.
inline void OkColumns()
{
    QTest::addColumn<QString>("field"); // emptied and typed into; empty: none
    QTest::addColumn<QString>("typed"); // "\n" presses Enter, "\t" Tab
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

// The first column of a table whose rows each name the command (its menu
// item) of a dialog that several commands open.
inline void CommandColumn()
{
    QTest::addColumn<QString>("command");
}

// The columns of a table of the commands that set a dialog up before showing
// it: the text each writes in a label, the default it writes in a field, what
// the operator types over that default (empty: nothing) and the one call OK
// then makes.
inline void SetUpColumns()
{
    CommandColumn();
    QTest::addColumn<QString>("labelText");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("call");
}

// Whether OK closes the dialog once the driver returned 1.
enum class OnSuccess { StaysOpen, Closes };

// A menu command that opens a dialog: the driver function OK then calls and
// the title its report shows under. Where several commands open one dialog,
// the caption a command writes picks the function and is the title.
struct Command {
    QString menuItem;
    const char* function;
    QString title;
};

// One dialog as its tests see it: the commands that open it, its OK and
// closing buttons, and whether a return code of 1 closes it. The checks use
// its first command unless told another (`Via`).
class Dialog {
public:
    Dialog(QString menuItem, TForm* form, QAbstractButton* ok, QAbstractButton* close, const char* function,
           QString title, OnSuccess onSuccess)
        : Dialog(form, ok, close, onSuccess, {{std::move(menuItem), function, std::move(title)}})
    {
    }

    Dialog(TForm* form, QAbstractButton* ok, QAbstractButton* close, OnSuccess onSuccess, QList<Command> commands)
        : form_(form),
          ok_(ok),
          close_(close),
          onSuccess_(onSuccess),
          commands_(std::move(commands)),
          command_(commands_.first()),
          designed_(form)
    {
    }

    // The dialog as the command of `menuItem` opens it.
    Dialog Via(const QString& menuItem) const
    {
        for (const Command& command : commands_) {
            if (command.menuItem == menuItem) {
                Dialog via = *this;
                via.command_ = command;
                return via;
            }
        }
        qFatal("no command %s", qPrintable(menuItem));
    }

    // The dialog as the current row's command (CommandColumn) opens it.
    Dialog RowCommand() const
    {
        QFETCH(QString, command);
        return Via(command);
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
    Outcome Open(const std::function<void()>& operate) const { return openBy(command_.menuItem, operate); }

    Outcome PressOk(const QString& field = {}, const QString& typed = {}, const QStringList& clicks = {}) const
    {
        return PressOk([&] { Fill(form_, field, typed, clicks); });
    }

    // Opens the dialog, runs `before` and presses OK, noting what OK changed.
    Outcome PressOk(const std::function<void()>& before) const
    {
        QStringList found;
        QStringList left;
        Outcome outcome = Open([&] {
            before();
            found = FormState(form_).Lines();
            Click(ok_);
            left = FormState(form_).Lines();
        });
        for (const QString& line : left)
            if (!found.contains(line))
                outcome.changed << line;
        return outcome;
    }

    // What `read` finds as the dialog opens: a field's text, a label's.
    QString Shown(const std::function<QString()>& read) const
    {
        QString shown;
        Open([&] { shown = read(); });
        return shown;
    }

    QString CaptionShown() const
    {
        return Shown([this] { return form_->Caption(); });
    }

    // The order Tab visits the controls from `first`, once the dialog is open
    // and the controls named in `clicks` are clicked.
    QStringList TabOrderFrom(QWidget* first, const QStringList& clicks = {}) const
    {
        QStringList order;
        Open([&] {
            Fill(form_, {}, {}, clicks);
            order = TabOrder(first);
        });
        return order;
    }

    // The current OkColumns row: the one call made, nothing shown, the fields
    // left as they were, and the dialog closed or open as a clean success
    // leaves it.
    void CheckOk() const
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QStringList, clicks);
        QFETCH(QString, call);

        expectCleanOk(PressOk(field, typed, clicks), call);
    }

    // The current SetUpColumns row: the command writes its title as the
    // caption, the label's text and the field's default; what is typed
    // replaces the default, and OK then does as in CheckOk.
    void CheckSetUpOk(const TLabel* label, TEdit* field) const
    {
        QFETCH(QString, labelText);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(QString, call);

        const Dialog dialog = RowCommand();
        QString shownCaption;
        QString shownLabel;
        QString shownField;
        const Outcome outcome = dialog.PressOk([&] {
            shownCaption = form_->Caption();
            shownLabel = label->Caption();
            shownField = field->Text();
            if (!typed.isEmpty())
                Fill(form_, field->objectName(), typed);
        });
        QCOMPARE(shownCaption, dialog.command_.title);
        QCOMPARE(shownLabel, labelText);
        QCOMPARE(shownField, shown);
        dialog.expectCleanOk(outcome, call);
    }

    // The current OutcomeRows row, on the designed fields or with `typed` in
    // `field`: the report under the command's title, the fields as they were,
    // and the dialog closed only where the code is 1 and the dialog closes on
    // success.
    void CheckOutcome(const QString& call, const QString& field = {}, const QString& typed = {}) const
    {
        QFETCH(int, returnCode);
        QFETCH(QList<int>, status);
        QFETCH(QString, message);
        RecordingDriver::SetReturn(command_.function, returnCode);
        RecordingDriver::SetStatus({status[0], status[1], status[2]});

        const Outcome outcome = PressOk(field, typed);
        QCOMPARE(outcome.calls, QStringList{call});
        const QList<Box> report = message.isEmpty() ? QList<Box>() : QList<Box>{{command_.title, message}};
        QCOMPARE(outcome.boxes, report);
        QCOMPARE(outcome.changed, QStringList());
        QCOMPARE(outcome.open, returnCode != 1 || onSuccess_ == OnSuccess::StaysOpen);
    }

    // StrToInt refuses `typed` in `field`: OK shows the conversion's own
    // message, calls nothing, reports nothing and leaves the dialog open.
    void CheckConversionError(const QString& field, const QString& typed) const
    {
        const Outcome outcome = PressOk(field, typed);
        QVERIFY(outcome.open);
        QCOMPARE(outcome.calls, QStringList());
        QCOMPARE(outcome.boxes.size(), 1);
        QVERIFY(outcome.boxes[0].error());
        QCOMPARE(outcome.boxes[0].text, QStringLiteral("'%1' não é um valor inteiro válido").arg(typed));
    }

    // No command writes `caption`; should it stand there, whatever is typed
    // in `field`, OK calls nothing, the report under it is of return code 0,
    // and the dialog stays open.
    void CheckUnknownCaption(const QString& caption, const QString& field = {}, const QString& typed = {}) const
    {
        const Outcome outcome = PressOk([&] {
            form_->SetCaption(caption);
            Fill(form_, field, typed);
        });
        QCOMPARE(outcome.calls, QStringList());
        QCOMPARE(outcome.boxes, (QList<Box>{{caption, "Erro de comunicação com a impressora"}}));
        QVERIFY(outcome.open);
    }

    // After what is typed or clicked, the closing button closes the dialog,
    // calls nothing and shows nothing.
    void CheckCloseCallsNothing(const QString& field = {}, const QString& typed = {},
                                const QStringList& clicks = {}) const
    {
        const Outcome closed = Open([&] {
            Fill(form_, field, typed, clicks);
            Click(close_);
        });
        QVERIFY(closed.shown);
        QVERIFY(!closed.open);
        QCOMPARE(closed.calls, QStringList());
        QCOMPARE(closed.boxes, QList<Box>());
    }

    // The closing button calls nothing and shows nothing; the next opening
    // shows what the operator left, and OK then passes it.
    void CheckCloseKeepsWhatWasTyped(const QString& field, const QString& typed, const QStringList& clicks,
                                     const QString& call) const
    {
        CheckCloseCallsNothing(field, typed, clicks);
        QCOMPARE(PressOk().calls, QStringList{call});
    }

    // The current BothMenusRows row: what was typed from the first command
    // shows from the second, which reports under the same title.
    void CheckSharedByBothMenus(const QString& field, const QString& typed, const QString& call) const
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        RecordingDriver::SetReturn(command_.function, 0);

        const Outcome typedIn = openBy(first, [&] {
            Fill(form_, field, typed);
            Click(close_);
        });
        QVERIFY(typedIn.shown);
        QCOMPARE(typedIn.calls, QStringList());

        const Outcome reopened = openBy(second, [&] { Click(ok_); });
        QVERIFY(reopened.shown);
        QCOMPARE(reopened.calls, QStringList{call});
        QCOMPARE(reopened.boxes, (QList<Box>{{command_.title, "Erro de comunicação com a impressora"}}));
    }

    // A dialog that stays open does it again on a second OK, and after a
    // clean success stays open still, having shown nothing.
    void CheckSecondOkRepeats(const QString& call) const
    {
        const Outcome outcome = Open([&] {
            Click(ok_);
            Click(ok_);
        });
        QCOMPARE(outcome.calls, (QStringList{call, call}));
        QCOMPARE(outcome.boxes, QList<Box>());
        QVERIFY(outcome.open);
    }

    // Clicking each of a group's radio buttons in turn leaves it the one
    // checked.
    void CheckOneChoiceAtATime(const QList<TRadioButton*>& group) const
    {
        QList<QList<bool>> checked;
        Open([&] {
            for (TRadioButton* choice : group) {
                Click(choice);
                QList<bool> states;
                for (const TRadioButton* button : group)
                    states << button->Checked();
                checked << states;
            }
        });
        for (int choice = 0; choice < group.size(); ++choice) {
            QList<bool> only(group.size(), false);
            only[choice] = true;
            QCOMPARE(checked.value(choice), only);
        }
    }

private:
    Outcome openBy(const QString& menuItem, const std::function<void()>& operate) const
    {
        Outcome outcome;
        Run(menuItem, [&] {
            outcome.shown = form_->isVisible();
            operate();
            outcome.open = form_->isVisible();
        });
        outcome.calls = RecordingDriver::CommandCalls();
        outcome.boxes = TakeBoxes();
        return outcome;
    }

    void expectCleanOk(const Outcome& outcome, const QString& call) const
    {
        QVERIFY(outcome.shown);
        QCOMPARE(outcome.calls, QStringList{call});
        QCOMPARE(outcome.boxes, QList<Box>());
        QCOMPARE(outcome.changed, QStringList());
        QCOMPARE(outcome.open, onSuccess_ == OnSuccess::StaysOpen);
    }

    TForm* form_;
    QAbstractButton* ok_;
    QAbstractButton* close_;
    OnSuccess onSuccess_;
    QList<Command> commands_;
    Command command_;
    FormState designed_;
};

// A dialog's row in the contracts every dialog keeps, checked for all of them
// by one table (tests/dialogs/Contracts.cpp); each dialog's test file adds its
// own with AddContract.
struct Contract {
    const char* name; // the dialog's test file
    std::function<Dialog()> dialog; // the dialog as its tests see it
    QString call; // OK's one call where the outcomes are tried
    QString field = {}; // typed into before that OK; empty: the designed fields
    QString typed = {};
    QList<Failure> failures = {}; // return codes the dialog's function has of its own
    QString repeatedCall = {}; // a second OK repeats it, the dialog open; empty: not so
    QString outcomeVia = {}; // the menu item the outcomes are tried through; empty: the first
};

inline std::vector<Contract>& Contracts()
{
    static std::vector<Contract> contracts;
    return contracts;
}

inline bool AddContract(Contract contract)
{
    Contracts().push_back(std::move(contract));
    return true;
}

} // namespace GuiTest
