// A one-line edit's MaxLength: it limits what the operator types, pastes,
// drops, commits through an input method or brings back with undo, never
// what code sets.
#include "GuiTest.h"
#include "OperatorInput.h"

#include "dialogs/InicializacaoImpressora.h"
#include "gui/StdCtrls.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTimer>

#include <type_traits>
#include <utility>

using namespace GuiTest;
using namespace OperatorInput;

namespace {

// Code cannot reach around a field's limit or mask: the Qt calls that would
// do it do not compile on our controls, while Qt's own widgets keep them.
#define CALL_COMPILES(Name, call)                                                                                      \
    template <typename Control, typename = void>                                                                       \
    struct Name : std::false_type {                                                                                    \
    };                                                                                                                 \
    template <typename Control>                                                                                        \
    struct Name<Control, std::void_t<decltype(std::declval<Control&>().call)>> : std::true_type {                      \
    };

CALL_COMPILES(SetsQtMaxLength, setMaxLength(1))
CALL_COMPILES(SetsQtValidator, setValidator(nullptr))
CALL_COMPILES(SetsQtInputMask, setInputMask(QString()))

static_assert(SetsQtMaxLength<QLineEdit>::value && SetsQtValidator<QLineEdit>::value &&
              SetsQtInputMask<QLineEdit>::value);
static_assert(!SetsQtMaxLength<TEdit>::value && !SetsQtValidator<TEdit>::value && !SetsQtInputMask<TEdit>::value);
static_assert(!SetsQtMaxLength<TMaskEdit>::value && !SetsQtValidator<TMaskEdit>::value &&
              !SetsQtInputMask<TMaskEdit>::value);

} // namespace

class EditMaxLength : public QObject {
    Q_OBJECT

    // A field of MaxLength `limit` holding `text` set by code, the cursor at its end.
    static void prepare(TEdit& edit, int limit, const QString& text)
    {
        edit.SetMaxLength(limit);
        edit.SetText(text);
        edit.setFocus();
        edit.end(false);
    }

private slots:
    void typingIntoTheDialogsField()
    {
        QString text;
        Run("ProgramaLinhasEntreCupons1", [&] {
            Inicializacao->Edit1->clear();
            Type(Inicializacao->Edit1, "12345");
            text = Inicializacao->Edit1->Text();
        });
        QCOMPARE(text, QString("123"));
    }

    void operatorEdits_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("initial"); // set by code
        QTest::addColumn<Way>("way");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");

        QTest::newRow("typing stops at the limit") << 3 << "" << Way::Type << "1234"
                                                   << "123";
        QTest::newRow("no limit") << 0 << "" << Way::Type << "1234567890"
                                  << "1234567890";
        QTest::newRow("paste keeps what fits") << 3 << "1" << Way::Paste << "2345"
                                               << "123";
        QTest::newRow("paste into a full field") << 3 << "123" << Way::Paste << "4"
                                                 << "123";
        QTest::newRow("input method commit keeps what fits") << 3 << "" << Way::Commit << "12345"
                                                             << "123";
        QTest::newRow("drop keeps what fits") << 4 << "ab" << Way::Drop << "cdef"
                                              << "abcd";
        QTest::newRow("typing into a longer text set by code") << 4 << "1,000" << Way::Type << "5"
                                                               << "1,000";
        QTest::newRow("paste into a longer text set by code") << 4 << "1,000" << Way::Paste << "5"
                                                              << "1,000";
        EmojiRows();
        const QString emoji = Emoji();
        QTest::newRow("emoji fill the limit") << 2 << "" << Way::Paste << emoji + emoji + emoji << emoji + emoji;
        QTest::newRow("an emoji does not fit a full field") << 2 << emoji + "a" << Way::Paste << emoji << emoji + "a";
    }

    void operatorEdits()
    {
        QFETCH(int, limit);
        QFETCH(QString, initial);
        QFETCH(Way, way);
        QFETCH(QString, input);
        QFETCH(QString, expected);

        TEdit edit;
        prepare(edit, limit, initial);
        Put(&edit, way, input);
        QCOMPARE(edit.Text(), expected);
    }

    // The field's own menu: its paste and undo are the operator's too.
    void contextMenu_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<bool>("cleared"); // by code, undoably
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("expected");
        QTest::newRow("paste keeps what fits") << "1" << false << "Paste"
                                               << "123";
        QTest::newRow("undo brings back nothing too long") << "1,000" << true << "Undo"
                                                           << "";
    }

    void contextMenu()
    {
        QFETCH(QString, initial);
        QFETCH(bool, cleared);
        QFETCH(QString, command);
        QFETCH(QString, expected);

        TEdit edit;
        prepare(edit, 3, initial);
        if (cleared)
            edit.clear();
        QApplication::clipboard()->setText("2345");
        bool chosen = false;
        QTimer::singleShot(0, [&] {
            QWidget* menu = QApplication::activePopupWidget();
            for (QAction* action : menu ? menu->actions() : QList<QAction*>())
                if (action->isEnabled() && action->text().remove('&').startsWith(command)) {
                    action->trigger();
                    chosen = true;
                }
            if (menu)
                menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(1, 1), edit.mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(&edit, &event);
        QVERIFY(chosen);
        QCOMPARE(edit.Text(), expected);
    }

    void textSetByCodeStaysWhole()
    {
        TEdit edit;
        edit.SetMaxLength(4);
        edit.SetText("1,000");
        QCOMPARE(edit.Text(), QString("1,000"));
        edit.setText("123456"); // as a form file sets it
        QCOMPARE(edit.Text(), QString("123456"));
        edit.SetMaxLength(2); // a lower limit leaves the text alone
        QCOMPARE(edit.Text(), QString("123456"));
    }

    // Qt would undo a refused key only after an acceptable text, and would let
    // the next key through once one had been refused.
    void deletingFromALongerTextThenTypingIsLimitedAgain()
    {
        TEdit edit;
        prepare(edit, 4, "1,000");
        QTest::keyClick(&edit, Qt::Key_5);
        QCOMPARE(edit.Text(), QString("1,000"));
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.Text(), QString("1,00"));
        QTest::keyClicks(&edit, "56");
        QCOMPARE(edit.Text(), QString("1,00"));
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QTest::keyClicks(&edit, "56");
        QCOMPARE(edit.Text(), QString("1,05"));
    }

    void replacingTheSelection()
    {
        TEdit edit;
        prepare(edit, 4, "1,000");
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_7);
        QCOMPARE(edit.Text(), QString("7"));
    }

    // Two emoji that share their first UTF-16 unit: what the paste keeps is
    // measured in whole characters.
    void replacingAnEmojiSelected()
    {
        const QString grinning = Emoji();
        const QString smiling = QString::fromUtf8("\xF0\x9F\x98\x83");
        TEdit edit;
        prepare(edit, 2, grinning + "b");
        edit.setSelection(0, 2);
        Put(&edit, Way::Paste, smiling + smiling);
        QCOMPARE(edit.Text(), smiling + "b");
    }

    void undoBringsBackNothingLongerThanTheLimit()
    {
        TEdit edit;
        prepare(edit, 4, "1,000");
        edit.clear(); // code; Qt keeps it undoable
        QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit.Text(), QString());
        QTest::keyClicks(&edit, "12");
        QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier); // an undo within the limit works
        QVERIFY(edit.Text().size() < 2);
    }
};

GUI_TEST_MAIN(EditMaxLength)
#include "Edit.moc"
