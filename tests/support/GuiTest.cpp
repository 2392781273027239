#include "GuiTest.h"

#include "app/Main.h"
#include "app/Principal.h"
#include "gui/Forms.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <map>
#include <vector>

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
    const QRect needed =
        QFontMetrics(label.font())
            .boundingRect(QRect(0, 0, label.width(), 1 << 20), Qt::TextWordWrap | Qt::TextWrapAnywhere, label.text());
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

using TestMakers = std::map<QString, std::function<QObject*()>>;

TestMakers& registeredTests()
{
    static TestMakers tests;
    return tests;
}

int listTests(const char* program)
{
    std::fprintf(stderr, "usage: %s TEST [QtTest options]; TEST is one of:\n", program);
    for (const auto& [name, make] : registeredTests())
        std::fprintf(stderr, "  %s\n", qPrintable(name));
    return 2;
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

bool Register(const char* sourceFile, const std::function<QObject*()>& makeTest)
{
    const QString name = QFileInfo(QString::fromUtf8(sourceFile)).baseName();
    if (!registeredTests().emplace(name, makeTest).second)
        qFatal("two test files named %s in one test program", qPrintable(name));
    return true;
}

} // namespace GuiTest

// Every GUI test program's main: the test object named by the first
// argument, with the application object and every form, as at start-up.
int main(int argc, char** argv)
{
    using namespace GuiTest;
    const auto test = argc > 1 ? registeredTests().find(QString::fromUtf8(argv[1])) : registeredTests().end();
    if (test == registeredTests().end())
        return listTests(argv[0]);
    // QtTest reads its options after the program's name; the test's name goes.
    std::vector<char*> arguments(argv, argv + argc + 1); // with argv's closing null
    arguments.erase(arguments.begin() + 1);
    int count = argc - 1;

    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(count, arguments.data());
    application.Initialize();
    CreateForms(application);
    Principal->Show();
    watchBoxes();
    QObject* object = test->second();
    const int failures = QTest::qExec(object, count, arguments.data());
    delete object;
    return failures;
}
