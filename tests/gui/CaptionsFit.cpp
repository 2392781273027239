// No caption is cut: on every form the application creates, each label's,
// button's, radio button's, check box's and group box's text, drawn in its
// font without the accelerator's '&', fits its control (after the indicator
// of a radio button or check box).
#include "GuiTest.h"

#include "gui/Forms.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>

namespace {

// The text as drawn: "&OK" shows "OK", "&&" one '&'.
QString withoutAccelerator(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

// The place a control gives its text.
QRect textArea(QWidget* control)
{
    QStyle* style = control->style();
    if (auto* box = qobject_cast<QGroupBox*>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        // The label is as wide as its text, within the box's width.
        return style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box)
            .intersected(box->rect());
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QStyle::SubElement contents = qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
            : qobject_cast<QCheckBox*>(button)                                  ? QStyle::SE_CheckBoxContents
                                                                                : QStyle::SE_PushButtonContents;
        return style->subElementRect(contents, &option, button);
    }
    auto* label = static_cast<QLabel*>(control);
    const int margin = label->margin();
    return label->contentsRect().adjusted(margin, margin, -margin, -margin);
}

QString captionOf(QWidget* control)
{
    if (auto* box = qobject_cast<QGroupBox*>(control))
        return box->title();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    return {};
}

} // namespace

class CaptionsFit : public QObject {
    Q_OBJECT

private slots:
    void captionsFit_data() { GuiTest::FormRows(); }

    void captionsFit()
    {
        QFETCH(TForm*, form);
        const bool shown = form->isVisible();
        if (!shown) {
            form->setAttribute(Qt::WA_DontShowOnScreen); // laid out as shown, unseen
            form->show();
        }

        QStringList cut;
        int measured = 0;
        for (QWidget* control : form->findChildren<QWidget*>()) {
            if (!qobject_cast<QLabel*>(control) && !qobject_cast<QAbstractButton*>(control) &&
                !qobject_cast<QGroupBox*>(control))
                continue;
            const QString text = withoutAccelerator(captionOf(control));
            if (text.isEmpty())
                continue;
            ++measured;
            const QRect area = textArea(control);
            // A word-wrapped label may take more lines, all within its width.
            auto* label = qobject_cast<QLabel*>(control);
            const bool wraps = label && label->wordWrap();
            const QSize needed =
                QFontMetrics(control->font())
                    .boundingRect(QRect(0, 0, wraps ? area.width() : 10000, 10000), wraps ? Qt::TextWordWrap : 0, text)
                    .size();
            if (needed.width() > area.width() || needed.height() > area.height())
                cut << QString("%1 \"%2\": needs %3x%4, has %5x%6")
                           .arg(control->objectName(), text)
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(area.width())
                           .arg(area.height());
        }
        if (!shown) {
            form->hide();
            form->setAttribute(Qt::WA_DontShowOnScreen, false);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
        if (measured == 0)
            QVERIFY(form == Application->MainForm()); // only the main window has no captions
    }
};

GUI_TEST_MAIN(CaptionsFit)
#include "CaptionsFit.moc"
