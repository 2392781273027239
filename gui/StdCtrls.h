// The VCL's standard controls, as thin classes over Qt's widgets. A control's
// objectName is its name ("Edit1"). MaxLength and EditMask are set from the
// .ui files as dynamic properties, since Qt's own maxLength and inputMask
// behave differently. The Qt calls that would bypass a control's rules
// (its limit, its mask, plain text, no default button) are deleted from it,
// so that code using them on a control does not compile; the controls stay
// Qt widgets, as the forms and their .ui files need.
#pragma once

#include "MaskFormat.h"
#include "SysUtils.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace QtQuirks {
class OperatorLimit;
}

// A label shows its caption as plain text, with the letter after '&' as its
// accelerator ("&&" shows one '&'); Caption() gives the caption as set.
class TLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent = nullptr);

    QString Caption() const;
    void SetCaption(const QString& caption);
    bool Visible() const { return !isHidden(); }
    void SetVisible(bool visible) { setVisible(visible); }

    void setTextFormat(Qt::TextFormat) = delete; // always plain text

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TGroupBox : public QGroupBox {
    Q_OBJECT

public:
    explicit TGroupBox(QWidget* parent = nullptr) : QGroupBox(parent) { }
};

// A one-line edit. MaxLength limits what the operator types, pastes, drops or
// commits through an input method (a paste keeps what fits), and what undo
// and redo bring back; text set by code or by the form stays whole, and the
// operator can delete from it. MaxLength counts characters as the driver
// receives them (DriverLength: an emoji is one). MaxLength 0: no limit.
class TEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)

public:
    explicit TEdit(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    void SetText(const QString& text) { setText(text); }
    int MaxLength() const;
    void SetMaxLength(int maxLength);
    bool Visible() const { return !isHidden(); }
    void SetVisible(bool visible) { setVisible(visible); }

    // Qt's limit cuts texts set by code; its validator or mask would replace ours.
    void setMaxLength(int) = delete;
    void setValidator(const QValidator*) = delete;
    void setInputMask(const QString&) = delete;

protected:
    // The operator's ways of changing the text.
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override; // middle-button paste
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    template <typename Edit>
    void asOperator(Edit&& edit, bool allOrNothing = false);

    QtQuirks::OperatorLimit* limit_; // holds MaxLength
};

// An edit with a mask in the VCL notation, such as "!99/99/0000;0;_" (see
// MaskFormat.h). It shows the literals and a blank in each empty place and takes
// in each place only what the place accepts. Its Text is what the operator
// typed, without the literals the mask does not save, each empty place a
// space, trimmed of the blanks at the start ('!') or the end: "" untouched,
// "01012000" for 01/01/2000, "1700" for 17,00.
//
// SetText takes the text in that same saved form, so SetText(Text()) keeps
// the field as it was; a text laid out as the field shows it, literals in
// their places ("01/01/2000", as in a form's initial text), is taken as shown.
//
// Once the operator has edited the field, the focus cannot leave it while a
// required place is blank: EDBEditError is shown by the application's
// handler, the focus stays, and the click that would have moved it is lost.
// Esc brings back the text the field had when it got the focus.
class TMaskEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString EditMask READ EditMask WRITE SetEditMask)

public:
    explicit TMaskEdit(QWidget* parent = nullptr);

    QString Text() const;
    void SetText(const QString& text);
    QString EditMask() const { return editMask_; }
    void SetEditMask(const QString& mask);
    bool Visible() const { return !isHidden(); }
    void SetVisible(bool visible) { setVisible(visible); }

    // Qt's mask reads the VCL notation otherwise; its limit and validator
    // would fight the mask's places.
    void setInputMask(const QString&) = delete;
    void setMaxLength(int) = delete;
    void setValidator(const QValidator*) = delete;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString editMask_;
    MaskFormat mask_;
    QString onEntry_; // what the field showed when it got the focus
    bool keepingFocus_ = false;
};

// Raised by a masked edit that the operator leaves with a required place blank.
class EDBEditError : public Exception {
public:
    using Exception::Exception;
};

// A multi-line edit with word wrap and no scroll bars. Its Text is its lines
// joined by CR LF, non-breaking spaces kept; MaxLength (0: no limit) counts
// characters as the driver receives them (DriverLength: an emoji is one),
// each line break as two, and limits what the operator types,
// breaks with Enter, pastes, drops or commits through an input method (a
// paste keeps what fits). Tab moves the focus.
class TMemo : public QPlainTextEdit {
    Q_OBJECT
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)

public:
    explicit TMemo(QWidget* parent = nullptr);

    QString Text() const;
    void SetText(const QString& text);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int maxLength) { maxLength_ = maxLength; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override; // paste and drop

private:
    // How many characters the operator may still add in place of the selection.
    int room() const;
    // The start of `text` that fits in the room, its line breaks counted as two.
    QString fitting(const QString& text) const;

    int maxLength_ = 0; // 0: no limit
};

class TRadioButton : public QRadioButton {
    Q_OBJECT

public:
    explicit TRadioButton(QWidget* parent = nullptr) : QRadioButton(parent) { }

    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }
};

class TCheckBox : public QCheckBox {
    Q_OBJECT

public:
    explicit TCheckBox(QWidget* parent = nullptr) : QCheckBox(parent) { }

    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }
};

// No button of a form is a default button: Enter presses none, while a
// focused button still clicks with the space bar.
class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(QWidget* parent = nullptr);

    void setDefault(bool) = delete;
    void setAutoDefault(bool) = delete;
};

class TBitBtn : public TButton {
    Q_OBJECT

public:
    explicit TBitBtn(QWidget* parent = nullptr) : TButton(parent) { }
};
