// Support for tests of one dialog: open it through its menu command, work it
// as the operator would, and see what the driver was asked, which message
// boxes were shown and whether the dialog is still open.
#pragma once

#include "GuiTest.h"

#include "gui/StdCtrls.h"

#include <QHash>
#include <QTest>

#include <functional>

namespace DialogTest {

// What one opening of a dialog did.
struct Visit {
    bool shown = false;     // the command showed the dialog
    bool stillOpen = false; // after the operator's last action
    QStringList calls;      // driver calls other than the status query
    QStringList boxes;      // "caption: text" of each message box
};

inline QStringList Describe(const QList<GuiTest::Box>& boxes)
{
    QStringList described;
    for (const GuiTest::Box& box : boxes)
        described.append(box.caption + QStringLiteral(": ") + box.text);
    return described;
}

// Types key by key into the widget, as the operator would: "\n" presses
// Enter, and a letter outside ASCII comes as a key carrying that text.
inline void TypeKeys(QWidget* widget, const QString& text)
{
    widget->setFocus();
    for (const QChar character : text) {
        if (character == QLatin1Char('\n'))
            QTest::keyClick(widget, Qt::Key_Return);
        else if (character.unicode() < 0x80)
            QTest::keyClick(widget, character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}

// Empties the form's edit or memo named `field`, if a name is given, and
// types `typed` into it; then clicks the controls named in `clicks`.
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
        TypeKeys(control, typed);
    }
    for (const QString& click : clicks)
        GuiTest::Click(form->findChild<QWidget*>(click));
}

// The texts and checks of a form's controls as they stand, to be put back
// between tests: the dialogs keep whatever the last test left in them.
class FormState {
public:
    explicit FormState(QWidget* form)
    {
        for (auto* edit : form->findChildren<QLineEdit*>())
            texts_.insert(edit, edit->text());
        for (auto* memo : form->findChildren<TMemo*>())
            memos_.insert(memo, memo->Text());
        for (auto* button : form->findChildren<QAbstractButton*>())
            if (button->isCheckable())
                checks_.insert(button, button->isChecked());
    }

    void Restore() const
    {
        for (auto it = texts_.begin(); it != texts_.end(); ++it)
            it.key()->setText(it.value());
        for (auto it = memos_.begin(); it != memos_.end(); ++it)
            it.key()->SetText(it.value());
        // Checking a radio button clears the others of its group, so only the
        // checked ones are set; a check box is set either way.
        for (auto it = checks_.begin(); it != checks_.end(); ++it)
            if (it.value() || !qobject_cast<QRadioButton*>(it.key()))
                it.key()->setChecked(it.value());
    }

private:
    QHash<QLineEdit*, QString> texts_;
    QHash<TMemo*, QString> memos_;
    QHash<QAbstractButton*, bool> checks_;
};

// The names of the form's controls that Tab reaches, in the order it reaches
// them.
inline QStringList TabOrder(QWidget* form)
{
    QStringList names;
    for (QWidget* widget = form->nextInFocusChain(); widget != form; widget = widget->nextInFocusChain())
        if ((widget->focusPolicy() & Qt::TabFocus) && form->isAncestorOf(widget))
            names.append(widget->objectName());
    return names;
}

// Whether OK closes the dialog once the driver returned 1.
enum class OnSuccess { StaysOpen, Closes };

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
    QTest::addColumn<QString>("field");       // emptied and typed into; empty: none
    QTest::addColumn<QString>("typed");       // "\n" presses Enter
    QTest::addColumn<QStringList>("clicks");  // radio buttons or check boxes clicked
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

// One dialog as its tests see it: the command that opens it, its OK and
// closing buttons, the driver function it calls, the title it reports under
// and whether a return code of 1 closes it.
class Dialog {
public:
    Dialog(QString menuItem, QWidget* form, QAbstractButton* ok, QAbstractButton* close, const char* function,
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
        GuiTest::TakeBoxes();
        designed_.Restore();
    }

    // Opens the dialog through its command (or `menuItem`) and runs `operate`
    // while it is up.
    Visit Open(const std::function<void()>& operate, const QString& menuItem = {}) const
    {
        Visit visit;
        GuiTest::Run(menuItem.isEmpty() ? menuItem_ : menuItem, [&] {
            visit.shown = form_->isVisible();
            if (operate)
                operate();
            visit.stillOpen = form_->isVisible();
        });
        visit.calls = RecordingDriver::CommandCalls();
        visit.boxes = Describe(GuiTest::TakeBoxes());
        return visit;
    }

    Visit PressOk(const QString& field = {}, const QString& typed = {}, const QStringList& clicks = {}) const
    {
        return Open([&] {
            Fill(form_, field, typed, clicks);
            GuiTest::Click(ok_);
        });
    }

    // The current OkColumns row: the one call made, nothing shown, and the
    // dialog closed or open as a clean success leaves it.
    void CheckOk() const
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QStringList, clicks);
        QFETCH(QString, call);

        const Visit visit = PressOk(field, typed, clicks);
        QVERIFY(visit.shown);
        QCOMPARE(visit.calls, QStringList{call});
        QCOMPARE(visit.boxes, QStringList());
        QCOMPARE(visit.stillOpen, onSuccess_ == OnSuccess::StaysOpen);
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

        const Visit visit = PressOk();
        QCOMPARE(visit.calls, QStringList{designedCall});
        QCOMPARE(visit.boxes, message.isEmpty() ? QStringList() : QStringList{title_ + ": " + message});
        QCOMPARE(visit.stillOpen, returnCode != 1 || onSuccess_ == OnSuccess::StaysOpen);
    }

    // The closing button calls nothing and shows nothing; the next opening
    // shows what the operator left, and OK then passes it.
    void CheckCloseKeepsWhatWasTyped(const QString& field, const QString& typed, const QStringList& clicks,
                                     const QString& call) const
    {
        const Visit closed = Open([&] {
            Fill(form_, field, typed, clicks);
            GuiTest::Click(close_);
        });
        QVERIFY(!closed.stillOpen);
        QCOMPARE(closed.calls, QStringList());
        QCOMPARE(closed.boxes, QStringList());

        QCOMPARE(PressOk().calls, QStringList{call});
    }

    // The current BothMenusRows row: what was typed from the first command
    // shows from the second, which reports under the same title.
    void CheckSharedByBothMenus(const QString& field, const QString& typed, const QString& call) const
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        RecordingDriver::SetReturn(function_, 0);

        const Visit typedIn = Open([&] {
            Fill(form_, field, typed);
            GuiTest::Click(close_);
        }, first);
        QVERIFY(typedIn.shown);
        QCOMPARE(typedIn.calls, QStringList());

        const Visit reopened = Open([&] { GuiTest::Click(ok_); }, second);
        QVERIFY(reopened.shown);
        QCOMPARE(reopened.calls, QStringList{call});
        QCOMPARE(reopened.boxes, QStringList{title_ + ": Erro de comunicação com a impressora"});
    }

    // A dialog that stays open sells, pays or reverses again on a second OK.
    void CheckSecondOkRepeats(const QString& designedCall) const
    {
        const Visit visit = Open([&] {
            GuiTest::Click(ok_);
            GuiTest::Click(ok_);
        });
        QCOMPARE(visit.calls, (QStringList{designedCall, designedCall}));
    }

private:
    QString menuItem_;
    QWidget* form_;
    QAbstractButton* ok_;
    QAbstractButton* close_;
    const char* function_;
    QString title_;
    OnSuccess onSuccess_;
    FormState designed_;
};

} // namespace DialogTest
