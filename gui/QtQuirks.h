// Where Qt's widgets behave otherwise than the VCL's controls, the mending
// lives here, out of the controls' own code: each piece names the Qt
// behaviour it works around.
#pragma once

#include <QString>
#include <QValidator>

class MaskFormat;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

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

// Paints a label's text with its accelerator: QLabel shows '&' literally unless
// it has a buddy, and a buddy would grab the letter as a shortcut.
void PaintWithAccelerator(QLabel& label);

} // namespace QtQuirks
