// Forms and the application object on the real value input dialog: modal
// showing, closing by hiding, the close box, Enter and Esc, the placement and
// client size, the default exception handler and the message box.
#include "GuiTest.h"

#include "app/Principal.h"
#include "dialogs/InicializacaoImpressora.h"
#include "gui/Events.h"
#include "gui/Forms.h"

#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <stdexcept>

using namespace GuiTest;

namespace {

// The title bar's close box, as the window system delivers it.
void pressCloseBox(QWidget* form)
{
    // Closing the QWindow rather than the widget sends the close event in from the window's side.
    // windowHandle() is null until the form has a native window, so the form must have been shown
    // first.
    form->windowHandle()->close();
}

} // namespace

// The slots drive two shared forms, Principal and Inicializacao, and check widget state, recorded
// driver calls and collected message boxes. A lambda given to Run acts while the dialog is open;
// what it sees is kept in locals and checked after Run returns. Both forms outlive a slot, so a
// property changed on one must be put back for the slots that follow.
class Forms : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // QtTest calls init before each test function and each data row, so calls and boxes left
        // by one do not count in the next.
        RecordingDriver::Reset();
        TakeBoxes();
    }

    void showModalIsModalAndEndsWhenHidden()
    {
        QWidget* modal = nullptr;
        Run("ProgramaLinhasEntreCupons1", [&] {
            modal = QApplication::activeModalWidget();
            Click(Inicializacao->Button2);
        });
        QCOMPARE(modal, static_cast<QWidget*>(Inicializacao));
        QVERIFY(Inicializacao->isHidden());
        // With WA_DeleteOnClose set, closing would delete the object behind the Inicializacao
        // pointer, which later slots still use.
        QVERIFY(!Inicializacao->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void enterAndEscPressNothing()
    {
        bool open = false;
        Run("ProgramaLinhasEntreCupons1", [&] {
            Inicializacao->Edit1->setFocus();
            // Key_Return is the main Enter key, Key_Enter the keypad's. Esc goes to the field and
            // to the form itself, so neither may react to it.
            QTest::keyClick(Inicializacao->Edit1, Qt::Key_Return);
            QTest::keyClick(Inicializacao->Edit1, Qt::Key_Enter);
            QTest::keyClick(Inicializacao->Edit1, Qt::Key_Escape);
            QTest::keyClick(Inicializacao, Qt::Key_Escape);
            open = Inicializacao->isVisible();
        });
        QVERIFY(open);
        QVERIFY(RecordingDriver::CommandCalls().isEmpty());
        QVERIFY(TakeBoxes().isEmpty());
    }

    void spaceClicksTheFocusedButton()
    {
        // Starts true so that the test fails if the lambda never runs.
        bool open = true;
        Run("ProgramaLinhasEntreCupons1", [&] {
            Inicializacao->Button1->setFocus();
            QTest::keyClick(Inicializacao->Button1, Qt::Key_Space);
            open = Inicializacao->isVisible();
        });
        QCOMPARE(RecordingDriver::CommandCalls(), QStringList{"Tarvonix_FI_LinhasEntreCupons(8)"});
        QVERIFY(!open);
    }

    // The close box closes like Cancelar, and ShowModal returns (else the
    // test hangs).
    void closeBoxEndsShowModal()
    {
        bool stillOpen = false;
        QTimer afterwards; // ends ShowModal if the close box did not
        afterwards.setSingleShot(true);
        // If the close box works, this timer finds the dialog hidden or never fires, since it is a
        // local that stops when destroyed; stillOpen stays false either way. Otherwise it records
        // true and closes the dialog so that ShowModal can return.
        connect(&afterwards, &QTimer::timeout, [&] {
            stillOpen = Inicializacao->isVisible();
            Inicializacao->Close();
        });
        // Queued before ShowModal because that call blocks: the zero timer fires only once an
        // event loop runs. Starting the second timer inside the handler puts its timeout after the
        // close request.
        QTimer::singleShot(0, Inicializacao, [&] {
            pressCloseBox(Inicializacao);
            afterwards.start(0);
        });
        Inicializacao->ShowModal();
        QVERIFY(!stillOpen);
        QVERIFY(Inicializacao->isHidden());
        QVERIFY(RecordingDriver::CommandCalls().isEmpty());
        QVERIFY(TakeBoxes().isEmpty());
    }

    void withoutSystemMenuTheCloseBoxDoesNothing()
    {
        const QVariant icons = Inicializacao->property("BorderIcons");
        Inicializacao->setProperty("BorderIcons", QString());
        bool open = false;
        Run("ProgramaLinhasEntreCupons1", [&] {
            pressCloseBox(Inicializacao);
            open = Inicializacao->isVisible();
        });
        // Restored before the check, because a failing QVERIFY returns at once and would leave the
        // shared dialog without its icons.
        Inicializacao->setProperty("BorderIcons", icons);
        QVERIFY(open);
    }

    void placement()
    {
        QPoint dialogCentre;
        // Taken while the dialog is open. QRect centres are whole pixels: a span of 4 pixels from
        // 0 has its centre at 1, not 1.5, so rounding can put aligned frames one pixel apart,
        // which the checks below allow.
        Run("ProgramaLinhasEntreCupons1", [&] { dialogCentre = Inicializacao->frameGeometry().center(); });
        // poMainFormCenter
        QVERIFY((dialogCentre - Principal->frameGeometry().center()).manhattanLength() <= 1);
        // poDesktopCenter, whatever the designed place
        const QPoint desktopCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY((Principal->frameGeometry().center() - desktopCentre).manhattanLength() <= 1);

        // Set up by hand in the order needed: properties first, then Loaded, then Show. Under
        // poDesigned, Left 34 and Top 62 must become the window's position unchanged.
        TForm designed;
        designed.setProperty("Position", "poDesigned");
        designed.setProperty("Left", 34);
        designed.setProperty("Top", 62);
        designed.setProperty("ClientWidth", 100);
        designed.setProperty("ClientHeight", 50);
        designed.setCentralWidget(new QWidget);
        designed.Loaded();
        designed.Show();
        QCOMPARE(designed.pos(), QPoint(34, 62));
        designed.Close();
    }

    // The client area is the designed size, under the menu bar, and fixed.
    void clientSize_data()
    {
        QTest::addColumn<TForm*>("form");
        QTest::addColumn<QSize>("client");
        // The cast gives the value the column's exact type, TForm*, which QtTest checks as the row
        // is filled; a pointer to a derived class would not match.
        QTest::newRow("main window") << static_cast<TForm*>(Principal) << QSize(744, 359);
        QTest::newRow("dialog") << static_cast<TForm*>(Inicializacao) << QSize(280, 98);
    }

    void clientSize()
    {
        QFETCH(TForm*, form);
        QFETCH(QSize, client);
        const bool shown = form->isVisible();
        if (!shown) {
            form->setAttribute(Qt::WA_DontShowOnScreen); // laid out without being seen
            form->show();
        }
        QCOMPARE(form->centralWidget()->size(), client);
        // A form without a menu bar adds nothing. With a bar 20 pixels high, the main window's
        // client area would start at y 20 and the whole form measure 744 by 379.
        const int menuHeight = form->menuWidget() ? form->menuWidget()->height() : 0;
        QCOMPARE(form->centralWidget()->y(), menuHeight);
        QCOMPARE(form->size(), QSize(client.width(), client.height() + menuHeight));
        QCOMPARE(form->minimumSize(), form->maximumSize());
        if (!shown) {
            form->hide();
            form->setAttribute(Qt::WA_DontShowOnScreen, false);
        }
    }

    void borderIcons()
    {
        const Qt::WindowFlags dialog = Inicializacao->windowFlags();
        QVERIFY(dialog & Qt::WindowCloseButtonHint);
        QVERIFY(!(dialog & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(dialog & Qt::WindowMaximizeButtonHint));
        const Qt::WindowFlags main = Principal->windowFlags();
        QVERIFY(main & Qt::WindowCloseButtonHint);
        QVERIFY(main & Qt::WindowMinimizeButtonHint);
        QVERIFY(main & Qt::WindowMaximizeButtonHint);
    }

    // A handler's exception: the error box under the application's title, and
    // the dialog stays open for the next try.
    void handlerExceptionIsShownAndTheDialogStaysOpen()
    {
        bool open = false;
        Run("ProgramaLinhasEntreCupons1", [&] {
            Inicializacao->Edit1->clear();
            Type(Inicializacao->Edit1, "x");
            Click(Inicializacao->Button1);
            open = Inicializacao->isVisible();
            Inicializacao->Edit1->clear();
            Type(Inicializacao->Edit1, "2");
            Click(Inicializacao->Button1); // the loop went on
        });
        QVERIFY(open);
        // Only the second click reaches the driver: "x" fails to convert before a command is sent,
        // then 2 goes through. One box for two clicks shows that the second raised no error.
        QCOMPARE(RecordingDriver::CommandCalls(), QStringList{"Tarvonix_FI_LinhasEntreCupons(2)"});
        const QList<Box> boxes = TakeBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].caption, Application->Title());
        QCOMPARE(boxes[0].text, QString("'x' não é um valor inteiro válido"));
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes[0].buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    }

    void guardCatchesEveryException_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("Exception") << 0 << "falhou";
        QTest::newRow("standard exception") << 1 << "falhou";
        // The first two kinds carry a message for the box to show; this one throws the int 42,
        // which has none, so a fixed text is expected.
        QTest::newRow("anything else") << 2 << "Exceção desconhecida";
    }

    void guardCatchesEveryException()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        bool after = false;
        // Guard must stop the exception itself: if it escaped, the line that sets after would not
        // run.
        Application->Guard([&] {
            if (kind == 0)
                throw Exception("falhou");
            if (kind == 1)
                throw std::runtime_error("falhou");
            throw 42;
        });
        after = true;
        QVERIFY(after);
        const QList<Box> boxes = TakeBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].caption, Application->Title());
        QCOMPARE(boxes[0].text, text);
        QVERIFY(boxes[0].error());
    }

    void messageBox()
    {
        // The tags must come out as typed, not turn the second line bold, and the line break must
        // survive.
        const QString text = "Linha 1\n<b>Linha 2</b>";
        QCOMPARE(Application->MessageBox(text, "Título"), IDOK);
        const QList<Box> boxes = TakeBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].caption, QString("Título"));
        QCOMPARE(boxes[0].text, text);
        QCOMPARE(boxes[0].format, Qt::PlainText);
        QCOMPARE(boxes[0].icon, QMessageBox::NoIcon);
        QCOMPARE(boxes[0].buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        QVERIFY(boxes[0].modal);
    }

    // A text too long for one line is shown whole, broken into lines as it
    // must be, while the box and what accessibility tools read keep it as given.
    void longTextsAreShownWhole_data()
    {
        QTest::addColumn<QString>("text");
        QString totalizers; // a query's answer: one line without a blank
        // Gives 305 digits, 0 to 9 over and over, ending in 4; wrapping at blanks alone finds no
        // place to break them.
        for (int i = 0; i < 305; ++i)
            totalizers += QChar('0' + i % 10);
        QString words; // a line of words, with '&' that is no accelerator
        for (int i = 0; i < 40; ++i)
            words += "Palavra&" + QString::number(i) + " ";
        QTest::newRow("no blank to break at") << "\nTotalizadores Parciais: " + totalizers;
        QTest::newRow("words") << words;
        QTest::newRow("short") << QString("Status da Impressora: 6,0,0\nA && B");
    }

    void longTextsAreShownWhole()
    {
        QFETCH(QString, text);
        Application->MessageBox(text, "Informações da Impressora");
        const QList<Box> boxes = TakeBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, text);
        QCOMPARE(boxes[0].shownText, text);
        QCOMPARE(boxes[0].spokenText, text);
        // Matching texts alone would not reveal a label that cuts off its last line, hence this
        // separate check.
        QVERIFY(boxes[0].shownWhole);
    }
};

GUI_TEST_MAIN(Forms)
#include "Forms.moc"
