// Support for tests on the real widgets, headless: the program's forms are
// created once, as at start-up; a command is run through its menu item, and
// the message boxes it shows are read and closed as they appear.
#pragma once

#include "RecordingDriver.h"

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTest>

#include <exception>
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
    // The label that shows the text on screen: its text, what accessibility
    // tools read of it, and whether it lies within the box at a size that
    // holds the whole text.
    QString shownText = {};
    QString spokenText = {};
    bool shownWhole = false;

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

// The data of a test run on every form: a column "form" (TForm*), one row
// for each form, named after it.
void FormRows();

// Types into the widget, focusing it, as the operator would, key by key
// ('\n' is Enter).
void Type(QWidget* widget, const QString& text);
// Clicks a button (or anything) with the mouse.
void Click(QWidget* widget);

} // namespace GuiTest

namespace GuiTest {

// A test object whose functions fail, rather than end the test program, by
// an exception. Qt's test runner lets an exception escape from qExec, so
// the functions and data rows after it would never run; it calls a test
// function through the static call of the object's meta-object, which this
// object's own copy of it guards.
template <typename TestObject>
class Guarded : public TestObject {
public:
    const QMetaObject* metaObject() const override { return &guardedMetaObject(); }

private:
    static void guardedCall(QObject* object, QMetaObject::Call call, int id, void** arguments)
    {
        try {
            TestObject::staticMetaObject.d.static_metacall(object, call, id, arguments);
        } catch (const std::exception& exception) {
            QTest::qCaught(nullptr, exception.what(), __FILE__, __LINE__);
        } catch (...) {
            QTest::qCaught(nullptr, nullptr, __FILE__, __LINE__);
        }
    }

    static const QMetaObject& guardedMetaObject()
    {
        static const QMetaObject guarded = [] {
            QMetaObject copy = TestObject::staticMetaObject;
            copy.d.static_metacall = &guardedCall;
            return copy;
        }();
        return guarded;
    }
};

} // namespace GuiTest

// Registers the file's test object under the file's name ("Sangria" for
// Sangria.cpp). A folder's test files are linked into one program, whose
// first argument names the test object to run, in a process of its own:
// `dialogs_tests Sangria [QtTest options]`.
#define GUI_TEST_MAIN(TestObject)                                                                                      \
    [[maybe_unused]] static const bool registered##TestObject =                                                        \
        GuiTest::Register(__FILE__, [] { return new GuiTest::Guarded<TestObject>; });

namespace GuiTest {
bool Register(const char* sourceFile, const std::function<QObject*()>& makeTest);
}
