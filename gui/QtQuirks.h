// Where Qt behaves otherwise than the platform (the VCL's controls, the
// system's windows and message box, a quiet start), the mending lives here,
// out of the controls' own code: each piece names the Qt behaviour it works
// around.
#pragma once

#include <QMargins>
#include <QProxyStyle>
#include <QString>
#include <QValidator>

class MaskFormat;
class QAction;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPlainTextEdit;
class QWidget;

namespace QtQuirks {

// The limit of a one-line edit on what the operator does. QLineEdit's own
// maxLength cuts texts set by code, so the limit is a validator instead; but
// QLineEdit undoes a refused edit only when the text before it was acceptable,
// and never checks what undo brings back. So this validator never refuses:
// while the operator edits, it rewrites a text grown past the limit into what
// the limit allows (an insertion keeps what fits of it) or, for an undo or
// redo or when nothing fits, back into the text before the edit. Texts set by
// code pass unchecked.
class OperatorLimit : public QValidator {
public:
    explicit OperatorLimit(QLineEdit* edit);

    int Limit() const { return limit_; }
    void SetLimit(int limit) { limit_ = limit; }

    // Marks the operator's edits: the limit applies between Begin and End.
    // An edit that is all or nothing (undo, redo) is not cut to fit.
    void Begin(bool allOrNothing);
    void End();

    State validate(QString& input, int& pos) const override;

private:
    QLineEdit* edit_;
    int limit_ = 0; // 0: no limit
    int depth_ = 0;
    bool allOrNothing_ = false;
    QString before_;
    int cursorBefore_ = 0;
};

// Qt's inputMask for a mask in the VCL notation. Qt's '9' is a required digit and '0' an optional one, the
// other way round from the VCL; more, Qt re-packs a text set by code that has
// a blank in a required place. So every place is given to Qt as optional:
// which places are required is the masked edit's own concern.
QString InputMask(const MaskFormat& mask);

// The text of a plain text edit as its blocks hold it: toPlainText() turns
// non-breaking spaces into plain ones. Lines end with '\n'.
QString RawPlainText(const QPlainTextEdit& edit);
// The selected part of it, the same way.
QString RawSelectedText(const QPlainTextEdit& edit);

// Qt gives the focus to a clicked control before the click reaches it; where
// the control losing the focus refuses to let it go, the click must not press
// the control clicked. Drops the mouse press being delivered.
void LoseClickInFlight();

// Paints a label's text with its accelerator: QLabel shows '&' literally
// unless it has a buddy (the accelerator is then the buddy's shortcut, as the
// platform's is with the label's focus control).
void PaintWithAccelerator(QLabel& label);

// QLineEdit's standard context menu tells its actions apart by their texts
// alone (no object name, no role): each is known here by its translated text.
enum class MenuEdit { Other, Undo, Redo, Paste };
MenuEdit StandardMenuEdit(const QAction& action);

// Qt moves the focus out of a field and back into it when its window is
// deactivated and activated, or a popup (such as its context menu) opens and
// closes; the platform's field keeps the focus all the while. True when the
// focus event is of that kind: no entry into the field, no leaving of it.
bool IsWindowFocusChange(Qt::FocusReason reason);

// Qt knows a window's frame only once its native window exists: before,
// frameGeometry() is the bare geometry. The native window is made first, so
// that the frame's size is known where the platform tells it.
QMargins FrameMargins(QWidget& window);

// Shows a window in front and active. Qt's offscreen platform warns at every
// raise(); a window that comes up by being shown is in front already, so only
// one that was already up is raised.
void ShowInFront(QWidget& window);

// Qt draws a bitmap font's bold as regular; the platform overstrikes it, each
// character drawn again one pixel to the right and one pixel wider, and so
// does a style of this kind over its base style.
class OverstrikeBitmapBold : public QProxyStyle {
public:
    explicit OverstrikeBitmapBold(QStyle* base) : QProxyStyle(base) { }

    void polish(QWidget* widget) override;
    using QProxyStyle::polish;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole role) const override;
};

// QMessageBox cuts a line too long for the screen that has no blank to break
// at: its label breaks lines at blanks only. Where a run without a blank may
// be that long, the box's text is shown instead in a label that breaks lines
// at blanks and, where a line has none, anywhere; the box's text() stays the
// text as given, and so does what accessibility tools read.
void WrapLongLines(QMessageBox& box);

// Qt warns on stderr at every start where XDG_RUNTIME_DIR is unset, and then
// uses its own folder for it, runtime-<user> in the temporary folder. That
// folder is made and set here first, quietly, with Qt's checks: a folder of
// the user's own, for the user alone. Where it is not so, nothing is set and
// Qt's own warning tells. Called before the QApplication is made.
void UseRuntimeFolderQuietly();

} // namespace QtQuirks
