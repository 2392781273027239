// Looks at each message box as it is shown, before the test harness answers
// and closes it.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QList>
#include <QMessageBox>
#include <QObject>

// Watches the application's events and, when a QMessageBox gets its Show event, copies the box's
// properties into a Seen record, appended in the order of showing. Watching lasts from
// construction to destruction, so the QApplication must exist before the spy and outlive it. No
// event is held back.
class BoxSpy : public QObject {
public:
    struct Seen {
        QString caption;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        Qt::TextFormat format = Qt::AutoText;
        QList<QMessageBox::StandardButton> buttons;
        bool modal = false;
    };

    BoxSpy() { qApp->installEventFilter(this); }
    ~BoxSpy() override { qApp->removeEventFilter(this); }

    QList<Seen> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box && event->type() == QEvent::Show) {
            Seen shown{box->windowTitle(), box->text(), box->icon(), box->textFormat(), {}, box->isModal()};
            // A button that is not a standard one is recorded as NoButton.
            for (QAbstractButton* button : box->buttons())
                shown.buttons.append(box->standardButton(button));
            seen.append(shown);
        }
        return false;
    }
};
