#include "StdCtrls.h"

#include "DriverText.h"
#include "Forms.h"
#include "QtQuirks.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <memory>

// ---------------------------------------------------------------- TLabel

TLabel::TLabel(QWidget* parent) : QLabel(parent)
{
    // Qt's default format, AutoText, would render a caption that looks like HTML as markup.
    QLabel::setTextFormat(Qt::PlainText);
}

QString TLabel::Caption() const
{
    return text();
}

void TLabel::SetCaption(const QString& caption)
{
    setText(caption);
}

void TLabel::paintEvent(QPaintEvent*)
{
    QtQuirks::PaintWithAccelerator(*this);
}

// ---------------------------------------------------------------- TEdit

TEdit::TEdit(QWidget* parent) : QLineEdit(parent), limit_(new QtQuirks::OperatorLimit(this))
{
    QLineEdit::setValidator(limit_);
}

int TEdit::MaxLength() const
{
    return limit_->Limit();
}

void TEdit::SetMaxLength(int maxLength)
{
    limit_->SetLimit(maxLength);
}

template <typename Edit>
void TEdit::asOperator(Edit&& edit, bool allOrNothing)
{
    limit_->Begin(allOrNothing);
    // The destructor calls End() even when `edit` throws; otherwise texts set by code later would
    // still count as the operator's.
    struct End {
        QtQuirks::OperatorLimit* limit;
        ~End() { limit->End(); }
    } end{limit_};
    edit();
}

void TEdit::keyPressEvent(QKeyEvent* event)
{
    // An undo cut to the limit would leave a text the field never held, so these two go through
    // whole or not at all.
    const bool recall = event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo);
    asOperator([&] { QLineEdit::keyPressEvent(event); }, recall);
}

void TEdit::inputMethodEvent(QInputMethodEvent* event)
{
    asOperator([&] { QLineEdit::inputMethodEvent(event); });
}

void TEdit::dropEvent(QDropEvent* event)
{
    asOperator([&] { QLineEdit::dropEvent(event); });
}

void TEdit::mouseReleaseEvent(QMouseEvent* event)
{
    asOperator([&] { QLineEdit::mouseReleaseEvent(event); });
}

// Of the standard menu, paste, undo and redo lengthen the text: they become
// the operator's edits (undo and redo all or nothing). The menu runs within
// the event, not after it as Qt's would, so that it can be changed here.
void TEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // The caller owns this menu. exec() below blocks until it closes, so it outlives the slots its
    // actions run.
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    for (QAction* action : menu->actions()) {
        void (QLineEdit::*edit)() = nullptr;
        switch (QtQuirks::StandardMenuEdit(*action)) {
        case QtQuirks::MenuEdit::Paste:
            edit = &QLineEdit::paste;
            break;
        case QtQuirks::MenuEdit::Undo:
            edit = &QLineEdit::undo;
            break;
        case QtQuirks::MenuEdit::Redo:
            edit = &QLineEdit::redo;
            break;
        case QtQuirks::MenuEdit::Other:
            continue;
        }
        // Drops the connection Qt made from the action to this edit; with it, a paste would happen
        // twice, once outside asOperator.
        disconnect(action, &QAction::triggered, this, nullptr);
        connect(action, &QAction::triggered, this,
                [this, edit] { asOperator([&] { (this->*edit)(); }, edit != &QLineEdit::paste); });
    }
    menu->exec(event->globalPos());
}

// ---------------------------------------------------------------- TMaskEdit

TMaskEdit::TMaskEdit(QWidget* parent) : QLineEdit(parent) { }

QString TMaskEdit::Text() const
{
    if (mask_.IsEmpty())
        return text();
    // displayText() keeps literals and blanks in their places. Qt's text() drops the blanks, and
    // the place of each character would be lost.
    return mask_.TextOf(displayText());
}

void TMaskEdit::SetText(const QString& text)
{
    setText(mask_.IsEmpty() ? text : mask_.DisplayOf(text));
}

void TMaskEdit::SetEditMask(const QString& mask)
{
    // The text already there (from the form, or under the old mask) stays.
    const QString current = Text();
    // The old mask_ has to be in force for the Text() call above, and the new one for the
    // SetText() call below, so the order of these steps matters.
    editMask_ = mask;
    mask_ = MaskFormat(mask);
    QLineEdit::setInputMask(mask_.IsEmpty() ? QString() : QtQuirks::InputMask(mask_));
    SetText(current);
}

void TMaskEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // The window's coming back, or the focus kept after a refusal, is no entry.
    if (keepingFocus_ || QtQuirks::IsWindowFocusChange(event->reason()))
        return;
    // Stored as shown, literals included, so that Esc can pass it to setText() without
    // DisplayOf().
    onEntry_ = displayText();
}

void TMaskEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Leaving the window, or the field's own hiding, is not leaving the field.
    const Qt::FocusReason reason = event->reason();
    // setText() clears isModified(), so an incomplete text set by code does not hold the focus.
    if (QtQuirks::IsWindowFocusChange(reason) || !isVisible() || mask_.IsEmpty() || !isModified() ||
        mask_.IsComplete(displayText()))
        return;
    // setFocus() can call focusInEvent() at once. The flag keeps that call from storing the
    // refused text in onEntry_, where Esc would bring it back.
    keepingFocus_ = true;
    setFocus(Qt::OtherFocusReason);
    keepingFocus_ = false;
    Application->Guard([] {
        throw EDBEditError(QStringLiteral("Valor de entrada inválido. Use a tecla Esc para abandonar as alterações"));
    });
    // After the message, whose own clicks count.
    if (reason == Qt::MouseFocusReason)
        QtQuirks::LoseClickInFlight();
}

void TMaskEdit::keyPressEvent(QKeyEvent* event)
{
    // setText() also clears isModified(): after one Esc the field can be left, and a second Esc
    // goes to Qt's handler.
    if (event->key() == Qt::Key_Escape && !mask_.IsEmpty() && isModified()) {
        setText(onEntry_);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// ---------------------------------------------------------------- TMemo

namespace {

// The length of a text as the driver receives it from the memo: a line break
// is CR LF.
int memoLength(const QString& text)
{
    // DriverLength counts each '\n' as one and the second term adds its CR: "ab\ncd" gives 5 + 1 =
    // 6.
    return int(DriverLength(text) + text.count(QLatin1Char('\n')));
}

} // namespace

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
}

QString TMemo::Text() const
{
    return QtQuirks::RawPlainText(*this).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

// MaxLength is not applied here. After a longer text, room() is negative and fitting() gives ""
// until the operator has deleted enough.
void TMemo::SetText(const QString& text)
{
    setPlainText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

int TMemo::room() const
{
    // The selection will be replaced, so its length counts as room: with MaxLength 10, a text of 8
    // and 3 of it selected, 10 - 8 + 3 = 5.
    return maxLength_ - memoLength(QtQuirks::RawPlainText(*this)) + memoLength(QtQuirks::RawSelectedText(*this));
}

QString TMemo::fitting(const QString& text) const
{
    if (maxLength_ == 0)
        return text;
    int left = room();
    qsizetype count = 0;
    // With room for 2, "x\ny" gives "x": the x leaves 1, and the line break, needing 2, ends the
    // loop. Stepping by DriverCharUnits keeps a surrogate pair whole.
    while (count < text.size()) {
        left -= text[count] == QLatin1Char('\n') ? 2 : 1;
        if (left < 0)
            break;
        count += DriverCharUnits(text, count);
    }
    return text.left(count);
}

void TMemo::keyPressEvent(QKeyEvent* event)
{
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = lineBreak ? QStringLiteral("\n") : event->text();
    // Backspace or Ctrl+V has a control character or nothing as its text, so it reaches Qt even
    // when the memo is full; the paste is then cut in insertFromMimeData().
    const bool inserts = lineBreak || (!typed.isEmpty() && QChar::isPrint(typed.toUcs4().constFirst()));
    if (inserts && fitting(typed) != typed) {
        event->accept(); // no room: the key does nothing
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TMemo::inputMethodEvent(QInputMethodEvent* event)
{
    const QString commit = fitting(event->commitString());
    if (commit == event->commitString()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    // The copy keeps the preedit text, its attributes and the replacement range; only the
    // committed text is shortened.
    QInputMethodEvent limited(event->preeditString(), event->attributes());
    limited.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&limited);
}

void TMemo::insertFromMimeData(const QMimeData* source)
{
    QString text = source->text();
    // CR LF has to go first: replacing lone CRs first would turn each CR LF into two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QString fits = fitting(text);
    // Returning before Qt's insert leaves the selection in place when nothing fits.
    if (fits.isEmpty())
        return;
    QMimeData limited;
    limited.setText(fits);
    QPlainTextEdit::insertFromMimeData(&limited);
}

// ---------------------------------------------------------------- TButton

TButton::TButton(QWidget* parent) : QPushButton(parent)
{
    // In a QDialog, push buttons are auto-default unless told otherwise, and Enter would press
    // one.
    QPushButton::setAutoDefault(false);
    QPushButton::setDefault(false);
}
