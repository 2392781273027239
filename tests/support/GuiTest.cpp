#include "GuiTest.h"

#include "app/Main.h"
#include "app/Principal.h"
#include "gui/Forms.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace GuiTest {
namespace {

QList<Box>& shownBoxes()
{
    static QList<Box> boxes;
    return boxes;
}

// The visible label of a box that shows its text.
QLabel* textLabel(const QMessageBox& box)
{
    for (QLabel* label : box.findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty())
            return label;
    return nullptr;
}

// The label lies within the box, and its size holds its text with each line
// broken wherever it must be: no more lines than that could hold it.
bool holdsWholeText(const QMessageBox& box, const QLabel& label)
{
    const QRect area(label.mapTo(&box, QPoint(0, 0)), label.size());
    const QRect needed = QFontMetrics(label.font())
                             .boundingRect(QRect(0, 0, label.width(), 1 << 20),
                                           Qt::TextWordWrap | Qt::TextWrapAnywhere, label.text());
    return box.rect().contains(area) && needed.width() <= label.width() && needed.height() <= label.height();
}

// Answers message boxes as they appear, in whichever event loop is running.
void watchBoxes()
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(2);
    QObject::connect(timer, &QTimer::timeout, [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible() || box->property("answered").toBool())
                continue;
            box->setProperty("answered", true);
            Box shown{box->windowTitle(), box->text(), box->icon(), box->textFormat(), {}, box->isModal()};
            for (QAbstractButton* button : box->buttons())
                shown.buttons.append(box->standardButton(button));
            if (QLabel* label = textLabel(*box)) {
                shown.shownText = label->text();
                if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label))
                    shown.spokenText = accessible->text(QAccessible::Name);
                shown.shownWhole = holdsWholeText(*box, *label);
            }
            shownBoxes().append(shown);
            box->button(QMessageBox::Ok)->click();
        }
    });
    timer->start();
}

} // namespace

QList<Box> TakeBoxes()
{
    return std::exchange(shownBoxes(), {});
}

QAction* MenuItem(const QString& name)
{
    auto* item = Principal->findChild<QAction*>(name);
    if (!item)
        qFatal("no menu item %s", qPrintable(name));
    return item;
}

QList<QWidget*> OpenForms()
{
    QList<QWidget*> open;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<TForm*>(widget) && widget != Principal && widget->isVisible())
            open.append(widget);
    return open;
}

void Run(const QString& menuItem, const std::function<void()>& whileOpen)
{
    QAction* item = MenuItem(menuItem);
    QTimer::singleShot(0, [whileOpen] {
        if (whileOpen)
            whileOpen();
        for (QWidget* form : OpenForms())
            static_cast<TForm*>(form)->Close();
    });
    item->trigger();
    QApplication::processEvents();
}

void FormRows()
{
    QTest::addColumn<TForm*>("form");
    for (TForm* form : Application->Forms())
        QTest::newRow(qPrintable(form->objectName())) << form;
}

void Type(QWidget* widget, const QString& text)
{
    widget->setFocus();
    // QTest's key clicks know ASCII alone: other characters, accented letters
    // among them, go as key events that carry their text.
    for (const QChar character : text) {
        if (character == QLatin1Char('\n'))
            QTest::keyClick(widget, Qt::Key_Return);
        else if (character.unicode() < 128)
            QTest::keyClick(widget, static_cast<char>(character.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}

void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

int Main(int argc, char** argv, const std::function<QObject*()>& makeTest)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    application.Initialize();
    CreateForms(application);
    Principal->Show();
    watchBoxes();
    QObject* test = makeTest();
    const int failures = QTest::qExec(test, argc, argv);
    delete test;
    return failures;
}

} // namespace GuiTest
