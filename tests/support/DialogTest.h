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

// Opens `form` through the menu item and runs `operate` while it is up. The
// calls and boxes are those since the last RecordingDriver::Reset and
// GuiTest::TakeBoxes.
inline Visit Open(const QString& menuItem, QWidget* form, const std::function<void()>& operate)
{
    Visit visit;
    GuiTest::Run(menuItem, [&] {
        visit.shown = form->isVisible();
        if (operate)
            operate();
        visit.stillOpen = form->isVisible();
    });
    visit.calls = RecordingDriver::CommandCalls();
    visit.boxes = Describe(GuiTest::TakeBoxes());
    return visit;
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

// Replaces a field's text by typing.
inline void Retype(QLineEdit* field, const QString& text)
{
    field->clear();
    TypeKeys(field, text);
}

inline void Retype(QPlainTextEdit* memo, const QString& text)
{
    memo->clear();
    TypeKeys(memo, text);
}

// Retypes the form's control named `field`, an edit or a memo, if a name is
// given; then clicks the control named `click`, if one is given.
inline void Fill(QWidget* form, const QString& field, const QString& typed, const QString& click = {})
{
    if (!field.isEmpty()) {
        QWidget* control = form->findChild<QWidget*>(field);
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            Retype(edit, typed);
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
            Retype(memo, typed);
        else
            qFatal("no field %s", qPrintable(field));
    }
    if (!click.isEmpty())
        GuiTest::Click(form->findChild<QWidget*>(click));
}

// The texts and checks of a form's controls as they stand, to be put back
// between tests: the dialogs keep whatever the last test left in them.
class FormState {
public:
    FormState() = default;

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

// Driver outcomes of an OK press, with what the report then shows: the columns
// "returnCode", "status" (ack, st1, st2), "executed" (the code is 1) and
// "message" (empty when the report shows nothing).
inline void OutcomeRows()
{
    QTest::addColumn<int>("returnCode");
    QTest::addColumn<QList<int>>("status");
    QTest::addColumn<bool>("executed");
    QTest::addColumn<QString>("message");

    QTest::newRow("executed, clean status") << 1 << QList<int>{6, 0, 0} << true << QString();
    QTest::newRow("executed, printer refused")
        << 1 << QList<int>{21, 0, 0} << true << QStringLiteral("Status da impressora: 21 \n Comando não executado");
    QTest::newRow("executed, printer warns")
        << 1 << QList<int>{6, 64, 0} << true << QStringLiteral("Status da Impressora: 6,64,0\nPouco Papel\n");
    QTest::newRow("communication error")
        << 0 << QList<int>{6, 0, 0} << false << QStringLiteral("Erro de comunicação com a impressora");
    QTest::newRow("negative code")
        << -2 << QList<int>{6, 0, 0} << false << QStringLiteral("Parâmetro inválido na função");
}

// Scripts the current OutcomeRows row for `function`.
inline void ScriptOutcome(const char* function)
{
    QFETCH(int, returnCode);
    QFETCH(QList<int>, status);
    RecordingDriver::SetReturn(function, returnCode);
    RecordingDriver::SetStatus({status[0], status[1], status[2]});
}

// The boxes the current OutcomeRows row shows under `title`.
inline QStringList ExpectedReport(const QString& title)
{
    QFETCH(QString, message);
    return message.isEmpty() ? QStringList() : QStringList{title + QStringLiteral(": ") + message};
}

} // namespace DialogTest
