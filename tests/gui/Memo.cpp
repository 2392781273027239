// The memo: its text with CR LF line breaks and non-breaking spaces kept, a
// MaxLength that counts each break as two, Tab to the next control.
#include "GuiTest.h"
#include "OperatorInput.h"

#include "gui/StdCtrls.h"

#include <QApplication>
#include <QTest>

using namespace GuiTest;
using namespace OperatorInput;

namespace {

// Qt's toPlainText() turns this character into an ordinary blank, so a memo that relied on it
// alone would lose it.
const QChar kNoBreakSpace(0x00A0);

} // namespace

class Memo : public QObject {
    Q_OBJECT

private slots:
    void operatorInput_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("initial"); // set by code, the cursor at its end
        QTest::addColumn<Way>("way");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("text");

        const QString nbsp = QString("a") + kNoBreakSpace + "b";
        QTest::newRow("lines joined by CR LF") << 0 << "" << Way::Type << "ab\ncd\n"
                                               << "ab\r\ncd\r\n";
        QTest::newRow("non-breaking space typed") << 0 << "" << Way::Type << nbsp << nbsp;
        QTest::newRow("typing stops at the limit") << 5 << "" << Way::Type << "abcdef"
                                                   << "abcde";
        QTest::newRow("a break counts two") << 5 << "" << Way::Type << "ab\ncde"
                                            << "ab\r\nc";
        QTest::newRow("Enter needs room for two") << 4 << "" << Way::Type << "abc\nd"
                                                  << "abcd";
        QTest::newRow("paste keeps what fits") << 6 << "a" << Way::Paste << "bc\r\ndef"
                                               << "abc\r\nd";
        QTest::newRow("paste stops before a break that does not fit") << 4 << "a" << Way::Paste << "bc\nd"
                                                                      << "abc";
        QTest::newRow("drop keeps what fits") << 3 << "a" << Way::Drop << "bcd"
                                              << "abc";
        QTest::newRow("input method commit keeps what fits") << 3 << "" << Way::Commit << "abcd"
                                                             << "abc";
        QTest::newRow("longer text set by code stays whole") << 3 << "abcd" << Way::Type << "e"
                                                             << "abcd";
        EmojiRows();
        const QString emoji = Emoji();
        QTest::newRow("emoji and a break fill the limit")
            << 4 << "" << Way::Paste << emoji + "\n" + emoji + "x" << emoji + "\r\n" + emoji;
    }

    void operatorInput()
    {
        QFETCH(int, limit);
        QFETCH(QString, initial);
        QFETCH(Way, way);
        QFETCH(QString, input);
        QFETCH(QString, text);

        TMemo memo;
        memo.resize(200, 100);
        memo.SetMaxLength(limit);
        // Set after the limit on purpose: the row with abcd and a limit of 3 shows that text from
        // code is not cut.
        memo.SetText(initial);
        memo.setFocus();
        // Setting text doesn't leave the cursor at its end, and the rows expect the input to be
        // added there.
        memo.moveCursor(QTextCursor::End);
        Put(&memo, way, input);
        QCOMPARE(memo.Text(), text);
    }

    // A key that carries an emoji is typing too: into a full memo it adds nothing.
    void emojiKeyIntoAFullMemo()
    {
        TMemo memo;
        memo.SetMaxLength(2);
        memo.SetText("ab");
        memo.setFocus();
        memo.moveCursor(QTextCursor::End);
        // One key event carries both UTF-16 units, which typing one QChar at a time can't do.
        QTest::sendKeyEvent(QTest::Click, &memo, Qt::Key_unknown, Emoji(), Qt::NoModifier);
        QCOMPARE(memo.Text(), QString("ab"));
    }

    void textSetByCode()
    {
        TMemo memo;
        const QString text = QString("Obrigado.") + kNoBreakSpace + "\r\nVolte Sempre.";
        memo.SetText(text);
        QCOMPARE(memo.Text(), text);
        memo.setPlainText("um\ndois"); // as a form file sets it
        QCOMPARE(memo.Text(), QString("um\r\ndois"));
    }

    void deletingFromALongerText()
    {
        TMemo memo;
        memo.SetMaxLength(3);
        // This counts 6 against a limit of 3. Two Backspaces leave ab and a break, still 4, so x
        // is refused. The third removes the whole break and leaves 2, so x fits and y doesn't.
        memo.SetText("ab\r\ncd");
        memo.moveCursor(QTextCursor::End);
        QTest::keyClick(&memo, Qt::Key_Backspace);
        QTest::keyClick(&memo, Qt::Key_Backspace);
        QCOMPARE(memo.Text(), QString("ab\r\n"));
        QTest::keyClicks(&memo, "x");
        QCOMPARE(memo.Text(), QString("ab\r\n"));
        QTest::keyClick(&memo, Qt::Key_Backspace);
        QTest::keyClicks(&memo, "xy");
        QCOMPARE(memo.Text(), QString("abx"));
    }

    void tabMovesTheFocus()
    {
        QWidget window;
        auto* memo = new TMemo(&window);
        // Tab follows the order of creation, so the edit made second is next.
        auto* next = new TEdit(&window);
        window.show();
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_Tab);
        QCOMPARE(memo->Text(), QString());
        QCOMPARE(window.focusWidget(), next);
    }

    void wordWrapAndNoScrollBars()
    {
        TMemo memo;
        QCOMPARE(memo.lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(memo.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        QCOMPARE(memo.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
};

GUI_TEST_MAIN(Memo)
#include "Memo.moc"
