// The VCL's standard controls, as thin classes over Qt's widgets. A control's
// objectName is its name ("Edit1"). MaxLength and EditMask are set from the
// .ui files as dynamic properties, since Qt's own maxLength and inputMask
// behave differently.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

class TLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent = nullptr);

    QString Caption() const;
    void SetCaption(const QString& caption);
    bool Visible() const { return !isHidden(); }
    void SetVisible(bool visible) { setVisible(visible); }
};

class TGroupBox : public QGroupBox {
    Q_OBJECT

public:
    explicit TGroupBox(QWidget* parent = nullptr) : QGroupBox(parent) {}
};

// A one-line edit. MaxLength limits what the operator types, pastes or
// commits; text set by code stays whole.
class TEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)

public:
    explicit TEdit(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    void SetText(const QString& text) { setText(text); }
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int maxLength);
    bool Visible() const { return !isHidden(); }
    void SetVisible(bool visible) { setVisible(visible); }

private:
    int maxLength_ = 0; // 0: no limit
};

// An edit with a mask in the VCL notation, such as "!99/99/0000;0;_". Its
// Text is what the operator typed, without the mask's literal characters.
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

private:
    QString editMask_;
};

// A multi-line edit. Its Text is its lines joined by CR LF; MaxLength counts
// each line break as two characters.
class TMemo : public QPlainTextEdit {
    Q_OBJECT
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)

public:
    explicit TMemo(QWidget* parent = nullptr);

    QString Text() const;
    void SetText(const QString& text);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int maxLength) { maxLength_ = maxLength; }

private:
    int maxLength_ = 0; // 0: no limit
};

class TRadioButton : public QRadioButton {
    Q_OBJECT

public:
    explicit TRadioButton(QWidget* parent = nullptr) : QRadioButton(parent) {}

    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }
};

class TCheckBox : public QCheckBox {
    Q_OBJECT

public:
    explicit TCheckBox(QWidget* parent = nullptr) : QCheckBox(parent) {}

    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }
};

// No button of a form is a default button: Enter presses none, while a
// focused button still clicks with the space bar.
class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(QWidget* parent = nullptr);
};

class TBitBtn : public TButton {
    Q_OBJECT

public:
    explicit TBitBtn(QWidget* parent = nullptr) : TButton(parent) {}
};
