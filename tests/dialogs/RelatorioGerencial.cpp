// The management report dialog, opened through "Relatório &Gerencial".
#include "GuiTest.h"
#include "Keyboard.h"

#include "dialogs/RelatorioGerencial.h"

#include <QTest>

using namespace GuiTest;

class ManagementReportDialog : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        RecordingDriver::Reset();
        TakeBoxes();
    }

    // Each row retypes the memo line by line, or keeps the designed text when
    // it types nothing.
    void ok_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("text"); // as the driver receives it, escaped

        QTest::newRow("designed text") << QStringList{} << "Texto a ser impresso no relat\\xF3rio";
        QTest::newRow("lines joined by CR LF") << QStringList{"Linha um", "", "Linha tres "}
                                               << "Linha um\\r\\n\\r\\nLinha tres ";
        QTest::newRow("a last empty line") << QStringList{"Fim", ""} << "Fim\\r\\n";
        QTest::newRow("emptied") << QStringList{""} << "";
        QTest::newRow("typing stops at 618 characters")
            << QStringList{QString(620, 'a')} << QString(618, 'a');
        QTest::newRow("a line break counts as two characters")
            << QStringList{QString(300, 'a'), QString(400, 'b')}
            << QString(300, 'a') + "\\r\\n" + QString(316, 'b');
    }

    void ok()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, text);

        bool open = false;
        Run("RelatrioGerencial1", [&] {
            if (!lines.isEmpty())
                Retype(RelatorioGerencial1->Memo1, lines);
            Click(RelatorioGerencial1->Button1);
            open = RelatorioGerencial1->isVisible();
        });
        QCOMPARE(RecordingDriver::CommandCalls(),
                 QStringList{"Tarvonix_FI_RelatorioGerencial(\"" + text + "\")"});
        QVERIFY(TakeBoxes().isEmpty());
        QVERIFY(open);
    }

    // A failure is reported under the dialog's title and the dialog stays
    // open; the next OK sends the same text again.
    void failureKeepsTheDialogOpen()
    {
        RecordingDriver::SetReturn("Tarvonix_FI_RelatorioGerencial", -2);
        bool open = false;
        Run("RelatrioGerencial1", [&] {
            Retype(RelatorioGerencial1->Memo1, {"Teste"});
            Click(RelatorioGerencial1->Button1);
            Click(RelatorioGerencial1->Button1);
            open = RelatorioGerencial1->isVisible();
        });
        QVERIFY(open);
        const QString call = "Tarvonix_FI_RelatorioGerencial(\"Teste\")";
        QCOMPARE(RecordingDriver::CommandCalls(), (QStringList{call, call}));
        const QList<Box> boxes = TakeBoxes();
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes[0].caption, QString("Relatório Gerencial"));
    }

    void closeWithoutACall()
    {
        bool closed = false;
        Run("RelatrioGerencial1", [&] {
            Click(RelatorioGerencial1->Button2);
            closed = !RelatorioGerencial1->isVisible();
        });
        QVERIFY(closed);
        QVERIFY(RecordingDriver::CommandCalls().isEmpty());
        QVERIFY(TakeBoxes().isEmpty());
    }

    // Tab leaves the memo instead of going into its text.
    void tabOrder()
    {
        QStringList order;
        QString text;
        Run("RelatrioGerencial1", [&] {
            order = TabOrder(RelatorioGerencial1->Memo1, 3);
            text = RelatorioGerencial1->Memo1->Text();
        });
        QCOMPARE(order, (QStringList{"Memo1", "Button1", "Button2", "Memo1"}));
        QVERIFY(!text.contains('\t'));
    }
};

GUI_TEST_MAIN(ManagementReportDialog)
#include "RelatorioGerencial.moc"
