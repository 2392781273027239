// The masked edit: masks in the VCL notation, what it shows and takes, and its
// text without the literals.
#include "GuiTest.h"

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include <QApplication>
#include <QTest>

using namespace GuiTest;

namespace {

// Keys typed from the start of the field; '>' moves one place on.
void typeFromStart(TMaskEdit& edit, const QString& keys)
{
    // home(false) puts the cursor at the first place without selecting anything, so the first key
    // fills that place and replaces nothing else.
    edit.setFocus();
    edit.home(false);
    for (const QChar key : keys) {
        // A '>' is not sent as a character: ">1" leaves the first place blank and puts the 1 in
        // the second. A test thus can't type a real '>' through this helper.
        if (key == '>')
            QTest::keyClick(&edit, Qt::Key_Right);
        else
            Type(&edit, key);
    }
}

} // namespace

class MaskEdit : public QObject {
    Q_OBJECT

    static constexpr const char* kDate = "!99/99/0000;0;_";
    // A 9 is a place that may stay blank and a 0 is one that must be filled, so a time may lack
    // its first hour digit but nothing else. After the mask come the flag for saving literals and
    // the blank mark.
    static constexpr const char* kTime = "!90:00:00;0;_";
    // With 9 in every place there is nothing to require, so this field may be left partly filled.
    static constexpr const char* kRate = "!99,99;0;_";

private slots:
    void typing_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("text");

        QTest::newRow("date untouched") << kDate << ""
                                        << "__/__/____"
                                        << "";
        QTest::newRow("full date") << kDate << "01012000"
                                   << "01/01/2000"
                                   << "01012000";
        QTest::newRow("digits only") << kDate << "0a1-b2"
                                     << "01/2_/____"
                                     << "012     ";
        QTest::newRow("inner blank") << kDate << "1>122000"
                                     << "1_/12/2000"
                                     << "1 122000";
        QTest::newRow("leading blanks trimmed") << kDate << ">>122000"
                                                << "__/12/2000"
                                                << "122000";
        QTest::newRow("full time") << kTime << "123456"
                                   << "12:34:56"
                                   << "123456";
        QTest::newRow("rate") << kRate << "1700"
                              << "17,00"
                              << "1700";
        QTest::newRow("rate untouched") << kRate << ""
                                        << "__,__"
                                        << "";
        QTest::newRow("literals saved") << "!99/99/0000;1;_"
                                        << "0101"
                                        << "01/01/____"
                                        << "01/01/    ";
        QTest::newRow("no '!': trailing blanks trimmed") << "99/99;0;_"
                                                         << ">1"
                                                         << "_1/__"
                                                         << " 1";
        QTest::newRow("other blank") << "!99/99;0;*"
                                     << "12"
                                     << "12/**"
                                     << "12  ";
        QTest::newRow("escaped literal") << "!9\\9-99;0;_"
                                         << "123"
                                         << "19-23"
                                         << "123";
    }

    void typing()
    {
        QFETCH(QString, mask);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(QString, text);

        TMaskEdit edit;
        edit.SetEditMask(mask);
        typeFromStart(edit, keys);
        QCOMPARE(edit.displayText(), shown);
        QCOMPARE(edit.Text(), text);
    }

    void setText_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("text");

        QTest::newRow("saved form") << "01012000"
                                    << "01/01/2000"
                                    << "01012000";
        QTest::newRow("as shown") << "12/12/2000"
                                  << "12/12/2000"
                                  << "12122000";
        QTest::newRow("empty") << ""
                               << "__/__/____"
                               << "";
        QTest::newRow("trimmed saved form aligns to the end") << "122000"
                                                              << "__/12/2000"
                                                              << "122000";
        QTest::newRow("inner blank") << "1 122000"
                                     << "1_/12/2000"
                                     << "1 122000";
        QTest::newRow("blank in a required place") << "01012 00"
                                                   << "01/01/2_00"
                                                   << "01012 00";
        QTest::newRow("letters leave blanks") << "01ab2000"
                                              << "01/__/2000"
                                              << "01  2000";
    }

    void setText()
    {
        QFETCH(QString, set);
        QFETCH(QString, shown);
        QFETCH(QString, text);

        TMaskEdit edit;
        edit.SetEditMask(kDate);
        edit.SetText(set);
        QCOMPARE(edit.displayText(), shown);
        QCOMPARE(edit.Text(), text);
        // The text read back must show the same when set again. If trimming and aligning
        // disagreed, a stored value would shift its places on reload.
        edit.SetText(edit.Text());
        QCOMPARE(edit.displayText(), shown);
    }

    // A form sets the initial text with Qt's setText, before or after the mask.
    void formTextBeforeAndAfterTheMask()
    {
        TMaskEdit before;
        // With no mask yet the text goes in as it stands, and SetEditMask has to fit it to the
        // places afterwards.
        before.setText("12/12/2000");
        before.SetEditMask(kDate);
        QCOMPARE(before.Text(), QString("12122000"));

        TMaskEdit after;
        after.SetEditMask(kDate);
        after.setText("12/12/2000");
        QCOMPARE(after.Text(), QString("12122000"));
    }

    // Once edited, the field keeps the focus while a required place is blank:
    // the platform's message, and the click on a button is lost.
    void leavingWithARequiredPlaceBlank_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byTab"); // else by a click on the button
        QTest::addColumn<bool>("refused");
        QTest::newRow("year blank") << kDate << "0101" << false << true;
        QTest::newRow("year blank, Tab") << kDate << "0101" << true << true;
        QTest::newRow("full date") << kDate << "01012000" << false << false;
        // Four moves pass over day and month, whose places are optional, and the year fills the
        // four required ones.
        QTest::newRow("optional places blank") << kDate << ">>>>2000" << false << false;
        QTest::newRow("time incomplete") << kTime << "12" << false << true;
        QTest::newRow("no required place") << kRate << "1" << false << false;
        // Required places are blank here too, but nothing was edited, so the focus may go.
        QTest::newRow("untouched") << kDate << "" << false << false;
    }

    void leavingWithARequiredPlaceBlank()
    {
        QFETCH(QString, mask);
        QFETCH(QString, typed);
        QFETCH(bool, byTab);
        QFETCH(bool, refused);

        TForm form;
        auto* edit = new TMaskEdit;
        auto* button = new TButton;
        auto* client = new QWidget;
        edit->setParent(client);
        button->setParent(client);
        // Moved down so that the button doesn't lie over the edit, where both start.
        button->move(0, 30);
        form.setCentralWidget(client);
        int clicks = 0;
        QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
        edit->SetEditMask(mask);
        form.Show();
        QApplication::processEvents(); // the window system activates it
        QCOMPARE(QApplication::activeWindow(), &form);
        typeFromStart(*edit, typed);
        if (byTab)
            QTest::keyClick(edit, Qt::Key_Tab);
        else
            Click(button);

        const QList<Box> boxes = TakeBoxes();
        // Tab never clicks the button, so one click is expected only when the mouse was used and
        // the field let go.
        QCOMPARE(clicks, refused || byTab ? 0 : 1);
        QApplication::processEvents(); // the form active again after the message
        // The cast gives both branches of the conditional a common pointer type.
        QCOMPARE(form.focusWidget(), refused ? static_cast<QWidget*>(edit) : button);
        QCOMPARE(boxes.size(), refused ? 1 : 0);
        if (refused) {
            QVERIFY(boxes[0].error());
            QCOMPARE(boxes[0].text, QString("Valor de entrada inválido. Use a tecla Esc para abandonar as alterações"));
            // Esc gives back the text from before the edit; then the focus may go.
            QTest::keyClick(edit, Qt::Key_Escape);
            // The field was empty before the edit, so Esc leaves it empty, which counts as
            // untouched for the next click.
            QCOMPARE(edit->Text(), QString());
            Click(button);
            QCOMPARE(clicks, 1);
            QVERIFY(TakeBoxes().isEmpty());
        }
        form.Close();
    }

    void noMaskIsAPlainEdit()
    {
        TMaskEdit edit;
        Type(&edit, "a/b 1");
        QCOMPARE(edit.Text(), QString("a/b 1"));
    }
};

GUI_TEST_MAIN(MaskEdit)
#include "MaskEdit.moc"
