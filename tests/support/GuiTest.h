// Support for tests on the real widgets, headless: the program's forms are
// created once, as at start-up; a command is run through its menu item, and
// the message boxes it shows are read and closed as they appear.
#pragma once

#include "RecordingDriver.h"

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace GuiTest {

struct Box {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    QList<QMessageBox::StandardButton> buttons = {};
    bool modal = false;

    // The application's error box, shown with the stop icon.
    bool error() const { return icon == QMessageBox::Critical; }
};

// Message boxes shown since the last call, each closed with its OK button.
QList<Box> TakeBoxes();

// The menu item of the main window with this name ("LeituraX1").
QAction* MenuItem(const QString& name);

// Triggers a menu item. `whileOpen` runs once a modal form is up, inside its
// loop; whatever form is still open afterwards is then closed.
void Run(const QString& menuItem, const std::function<void()>& whileOpen = {});

// Visible forms other than the main window.
QList<QWidget*> OpenForms();

// Types into the widget, focusing it, as the operator would, key by key
// ('\n' is Enter).
void Type(QWidget* widget, const QString& text);
// Clicks a button (or anything) with the mouse.
void Click(QWidget* widget);

} // namespace GuiTest

// Registers the file's test object under the file's name ("Sangria" for
// Sangria.cpp). A folder's test files are linked into one program, whose
// first argument names the test object to run, in a process of its own:
// `dialogs_tests Sangria [QtTest options]`.
#define GUI_TEST_MAIN(TestObject)                                                                  \
    [[maybe_unused]] static const bool registered##TestObject = GuiTest::Register(__FILE__, [] { return new TestObject; });

namespace GuiTest {
bool Register(const char* sourceFile, const std::function<QObject*()>& makeTest);
}
