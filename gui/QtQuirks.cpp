#include "QtQuirks.h"

#include "DriverText.h"
#include "MaskFormat.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace QtQuirks {

// ---------------------------------------------------------------- OperatorLimit

OperatorLimit::OperatorLimit(QLineEdit* edit) : QValidator(edit), edit_(edit) { }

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
    // Lengths are the driver's (DriverLength). Shortening is always allowed,
    // so the operator can delete from a longer text that code has set.
    const qsizetype length = DriverLength(input);
    if (depth_ == 0 || limit_ == 0 || length <= limit_ || length < DriverLength(before_) || input == before_)
        return Acceptable;

    // What the edit left of the text before it: a common start and end, each
    // of whole characters.
    qsizetype start = 0;
    while (start < input.size() && start < before_.size() && input[start] == before_[start])
        ++start;
    if (start > 0 && input[start - 1].isHighSurrogate())
        --start;
    qsizetype end = 0;
    while (end < input.size() - start && end < before_.size() - start &&
           input[input.size() - 1 - end] == before_[before_.size() - 1 - end])
        ++end;
    if (end > 0 && input[input.size() - end].isLowSurrogate())
        --end;

    const QStringView whole(input);
    const qsizetype room = limit_ - DriverLength(whole.left(start)) - DriverLength(whole.right(end));
    if (room > 0 && !allOrNothing_) {
        const QString kept = DriverPrefix(whole.mid(start, input.size() - start - end), room).toString();
        input = input.left(start) + kept + input.right(end);
        pos = int(start + kept.size());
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

// ---------------------------------------------------------------- context menu

MenuEdit StandardMenuEdit(const QAction& action)
{
    // Qt appends a tab and the shortcut to the translated text.
    const QString text = action.text();
    if (text.startsWith(QLineEdit::tr("&Paste")))
        return MenuEdit::Paste;
    if (text.startsWith(QLineEdit::tr("&Undo")))
        return MenuEdit::Undo;
    if (text.startsWith(QLineEdit::tr("&Redo")))
        return MenuEdit::Redo;
    return MenuEdit::Other;
}

// ---------------------------------------------------------------- focus

bool IsWindowFocusChange(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

// ---------------------------------------------------------------- windows

QMargins FrameMargins(QWidget& window)
{
    window.winId();
    return window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
}

void ShowInFront(QWidget& window)
{
    const bool wasUp = window.isVisible();
    window.show();
    if (wasUp)
        window.raise();
    window.activateWindow();
}

// ---------------------------------------------------------------- bold bitmap fonts

namespace {

// Whether a family has bitmap strikes only. The style asks it of every
// widget it polishes and of every bold text it draws, and each question
// looks the family up in the font database: the answer is kept for each
// family, for the application it was asked under, until its fonts change.
bool isBitmapFont(const QFont& font)
{
    static QHash<QString, bool> bitmapFamilies;
    static QPointer<QCoreApplication> askedUnder;
    if (askedUnder != QCoreApplication::instance()) {
        bitmapFamilies.clear();
        askedUnder = QCoreApplication::instance();
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [] { bitmapFamilies.clear(); });
    }
    const QString family = font.family();
    auto known = bitmapFamilies.constFind(family);
    if (known == bitmapFamilies.cend())
        known = bitmapFamilies.insert(
            family, !QFontDatabase::isSmoothlyScalable(family) && !QFontDatabase::isBitmapScalable(family));
    return *known;
}

} // namespace

void OverstrikeBitmapBold::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    QFont font = widget->font();
    if (!isBitmapFont(font))
        return;
    // A bold text is a pixel wider for its overstrike. A plain widget keeps
    // its font, whose spacing is none, unless it took its bold parent's:
    // setting a font on every widget would make each one resolve its own
    // and its children's fonts again, most of the first show's time.
    const bool spaced = font.letterSpacingType() == QFont::AbsoluteSpacing && font.letterSpacing() != 0;
    if (font.bold() ? !spaced || font.letterSpacing() != 1 : spaced) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, font.bold() ? 1 : 0);
        widget->setFont(font);
    }
}

void OverstrikeBitmapBold::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                        bool enabled, const QString& text, QPalette::ColorRole role) const
{
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
    if (painter->font().bold() && isBitmapFont(painter->font()))
        QProxyStyle::drawItemText(painter, rect.translated(1, 0), flags, palette, enabled, text, role);
}

// ---------------------------------------------------------------- message box

namespace {

// A plain text label that breaks its lines at blanks and, where a line has
// none, anywhere. Its size asks for the whole text on one line for each of
// the text's own lines; laid out narrower, it takes the height that the
// wrapped lines need.
class WrappingLabel : public QLabel {
public:
    explicit WrappingLabel(const QString& text)
    {
        setTextFormat(Qt::PlainText);
        setText(text);
        setWordWrap(true);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        document_.setDefaultTextOption(option);
        document_.setDocumentMargin(0);
        document_.setPlainText(text);
    }

    QSize minimumSizeHint() const override { return sizeHint(); }
    QSize sizeHint() const override { return laidOut(-1).toSize(); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return int(std::ceil(laidOut(width).height())); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        laidOut(width());
        QPainter painter(this);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = palette();
        context.palette.setColor(
            QPalette::Text, palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
        document_.documentLayout()->draw(&painter, context);
    }

private:
    // The text laid out in lines of `width` (-1: each line whole); its size.
    QSizeF laidOut(int width) const
    {
        // The box asks for its sizes many times: lay the text out again only
        // when its font or width changed.
        if (document_.defaultFont() != font())
            document_.setDefaultFont(font());
        if (document_.textWidth() != width)
            document_.setTextWidth(width);
        return QSizeF(width < 0 ? document_.idealWidth() : width, document_.size().height());
    }

    mutable QTextDocument document_;
};

} // namespace

namespace {

// Whether a run of the label's text without a blank may be wider than the box
// lets its label be: half of QMessageBox's own soft limit (half the screen,
// at most 500 pixels), which leaves room for the box's margins and icon.
// Only such a run needs the label that breaks anywhere; the others wrap at
// blanks in the box's own label, which costs a box no more than its text.
bool mayBeCut(const QMessageBox& box, const QLabel& label)
{
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const int limit = std::min(screen ? screen->availableGeometry().width() / 2 : 500, 500) / 2;
    const QFontMetrics metrics(label.font());
    const QString text = label.text();
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n')))
        for (const QStringView run : line.split(QLatin1Char(' ')))
            // Measured only when its widest characters would not fit.
            if (run.size() * metrics.maxWidth() > limit && metrics.horizontalAdvance(run.toString()) > limit)
                return true;
    return false;
}

} // namespace

void WrapLongLines(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!label || !grid || label->textFormat() != Qt::PlainText || !mayBeCut(box, *label))
        return;
    auto* wrapping = new WrappingLabel(label->text());
    wrapping->setObjectName(QStringLiteral("WrappedText"));
    delete grid->replaceWidget(label, wrapping);
    label->hide();
}

// ---------------------------------------------------------------- start-up

namespace {

QString userName()
{
    const passwd* user = getpwuid(geteuid());
    return user ? QString::fromLocal8Bit(user->pw_name) : QString::number(geteuid());
}

} // namespace

void UseRuntimeFolderQuietly()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QByteArray folder = QFile::encodeName(QDir::tempPath() + QStringLiteral("/runtime-") + userName());
    mkdir(folder.constData(), 0700); // when it exists already, it is checked below as it is
    struct stat status { };
    if (lstat(folder.constData(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid() ||
        (status.st_mode & 0777) != 0700)
        return;
    setenv("XDG_RUNTIME_DIR", folder.constData(), 1);
}

} // namespace QtQuirks
