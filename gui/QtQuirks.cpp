#include "QtQuirks.h"

#include "MaskFormat.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOption>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

namespace QtQuirks {

// ---------------------------------------------------------------- OperatorLimit

OperatorLimit::OperatorLimit(QLineEdit* edit) : QValidator(edit), edit_(edit) {}

void OperatorLimit::Begin(bool allOrNothing)
{
    if (depth_++ == 0) {
        allOrNothing_ = allOrNothing;
        before_ = edit_->text();
        cursorBefore_ = edit_->cursorPosition();
    }
}

void OperatorLimit::End()
{
    --depth_;
}

QValidator::State OperatorLimit::validate(QString& input, int& pos) const
{
    // Shortening is always allowed, so the operator can delete from a longer
    // text that code has set.
    if (depth_ == 0 || limit_ == 0 || input.size() <= limit_ || input.size() < before_.size() || input == before_)
        return Acceptable;

    // What the edit left of the text before it: a common start and end.
    qsizetype start = 0;
    while (start < input.size() && start < before_.size() && input[start] == before_[start])
        ++start;
    qsizetype end = 0;
    while (end < input.size() - start && end < before_.size() - start &&
           input[input.size() - 1 - end] == before_[before_.size() - 1 - end])
        ++end;
    const qsizetype room = limit_ - (start + end);
    if (room > 0 && !allOrNothing_) {
        input = input.left(start + room) + input.right(end);
        pos = int(start + room);
    } else {
        input = before_;
        pos = cursorBefore_;
    }
    return Acceptable;
}

// ---------------------------------------------------------------- masks

QString InputMask(const MaskFormat& mask)
{
    QString qtMask;
    for (const MaskFormat::Place& place : mask.Places()) {
        if (place.literal) {
            qtMask += QLatin1Char('\\');
            qtMask += place.character;
            continue;
        }
        switch (place.character.unicode()) {
        case u'0':
        case u'9':
            qtMask += QLatin1Char('0');
            break;
        case u'#':
            qtMask += QLatin1Char('#');
            break;
        case u'L':
        case u'l':
            qtMask += QLatin1Char('a');
            break;
        case u'A':
        case u'a':
            qtMask += QLatin1Char('n');
            break;
        default:
            qtMask += QLatin1Char('x');
            break;
        }
    }
    return qtMask + QLatin1Char(';') + mask.Blank();
}

// ---------------------------------------------------------------- plain text

namespace {

// Block and line separators as the plain text's line ends.
QString withLineEnds(QString raw)
{
    raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    raw.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return raw;
}

} // namespace

QString RawPlainText(const QPlainTextEdit& edit)
{
    return withLineEnds(edit.document()->toRawText());
}

QString RawSelectedText(const QPlainTextEdit& edit)
{
    return withLineEnds(edit.textCursor().selectedText());
}

// ---------------------------------------------------------------- clicks

namespace {

// Eats the press that is being delivered, before control is back in the
// event loop; its release then finds no pressed button and does nothing.
class ClickEater : public QObject {
public:
    ClickEater()
    {
        qApp->installEventFilter(this);
        QTimer::singleShot(0, this, &ClickEater::finish);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        // The window's own event carries the press to the widget: only the latter is eaten.
        if (done_ || !receiver->isWidgetType() ||
            (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick))
            return false;
        finish();
        return true;
    }

private:
    void finish()
    {
        done_ = true;
        deleteLater(); // and so no longer a filter
    }

    bool done_ = false;
};

} // namespace

void LoseClickInFlight()
{
    new ClickEater;
}

// ---------------------------------------------------------------- labels

void PaintWithAccelerator(QLabel& label)
{
    QPainter painter(&label);
    QStyleOption option;
    option.initFrom(&label);
    QStyle* style = label.style();

    int flags = int(QStyle::visualAlignment(label.layoutDirection(), label.alignment())) | Qt::TextShowMnemonic;
    if (label.wordWrap())
        flags |= Qt::TextWordWrap;
    if (!style->styleHint(QStyle::SH_UnderlineShortcut, &option, &label))
        flags |= Qt::TextHideMnemonic;

    const int margin = label.margin();
    const QRect area = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    style->drawItemText(&painter, area, flags, option.palette, label.isEnabled(), label.text(), label.foregroundRole());
}

} // namespace QtQuirks
