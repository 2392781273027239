// Ending the program: PostQuitMessage posts the quit, and the main window's
// close box ends the loop the same way.
#include "GuiTest.h"

#include "app/Principal.h"
#include "gui/Forms.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

class Quit : public QObject {
    Q_OBJECT

private slots:
    void postQuitMessageIsQueued()
    {
        bool queuedBefore = false;
        QMetaObject::invokeMethod(
            qApp, [&] { queuedBefore = true; }, Qt::QueuedConnection);
        PostQuitMessage(3);
        QVERIFY(!queuedBefore); // nothing ended or ran yet
        QCOMPARE(QApplication::exec(), 3);
        QVERIFY(queuedBefore);
    }

    void mainWindowsCloseBoxEndsTheLoop()
    {
        Principal->windowHandle()->close();
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(Principal->isHidden());
    }
};

GUI_TEST_MAIN(Quit)
#include "Quit.moc"
