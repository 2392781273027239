// The management report dialog, opened through "Relatório &Gerencial".
#include "DialogRun.h"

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

    void cleanup() { designed_.Restore(); }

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
        QTest::newRow("typing stops at 618 characters") << QStringList{QString(620, 'a')} << QString(618, 'a');
        QTest::newRow("a line break counts as two characters")
            << QStringList{QString(300, 'a'), QString(400, 'b')}
            << QString(300, 'a') + "\\r\\n" + QString(316, 'b');
    }

    void ok()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, text);
        const Opening opening = Open("RelatrioGerencial1", [&] {
            if (!lines.isEmpty())
                Retype(RelatorioGerencial1->Memo1, lines);
            Click(RelatorioGerencial1->Button1);
        });
        QCOMPARE(opening.calls, QStringList{"Tarvonix_FI_RelatorioGerencial(\"" + text + "\")"});
        QVERIFY(opening.boxes.isEmpty());
        QVERIFY(opening.stayedOpen);
    }

    void failureKeepsTheDialogOpen()
    {
        RecordingDriver::SetReturn("Tarvonix_FI_RelatorioGerencial", -2);
        ExpectEachOkReported("RelatrioGerencial1", RelatorioGerencial1->Button1,
                             "Tarvonix_FI_RelatorioGerencial(\"Texto a ser impresso no relat\\xF3rio\")",
                             "Relatório Gerencial", "Parâmetro inválido na função");
    }

    void closeWithoutACall() { ExpectClosesWithoutACall("RelatrioGerencial1", RelatorioGerencial1->Button2); }

    // Tab leaves the memo instead of going into its text.
    void tabOrder()
    {
        QStringList order;
        QString text;
        Open("RelatrioGerencial1", [&] {
            order = TabOrder(RelatorioGerencial1->Memo1, 3);
            text = RelatorioGerencial1->Memo1->Text();
        });
        QCOMPARE(order, (QStringList{"Memo1", "Button1", "Button2", "Memo1"}));
        QCOMPARE(text, QString("Texto a ser impresso no relatório"));
    }

private:
    const DesignedTexts designed_{RelatorioGerencial1};
};

GUI_TEST_MAIN(ManagementReportDialog)
#include "RelatorioGerencial.moc"
