// The management report dialog, opened through "Relatório &Gerencial".
#include "DialogTest.h"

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
        QTest::newRow("lines joined by CR LF") << QStringList{"Linha um", "", "Linha três "}
                                               << "Linha um\\r\\n\\r\\nLinha tr\\xEAs ";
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
        const Outcome outcome = Press("RelatrioGerencial1", RelatorioGerencial1->Button1, [&] {
            if (!lines.isEmpty())
                Retype(RelatorioGerencial1->Memo1, lines);
        });
        QCOMPARE(outcome.calls, QStringList{"Tarvonix_FI_RelatorioGerencial(\"" + text + "\")"});
        QVERIFY(outcome.boxes.isEmpty());
        QVERIFY(outcome.open);
    }

    // A failure leaves the dialog open; the next OK sends the same text again.
    void failureKeepsTheDialogOpen()
    {
        RecordingDriver::SetReturn("Tarvonix_FI_RelatorioGerencial", -2);
        ExpectEachPressRepeats("RelatrioGerencial1", RelatorioGerencial1->Button1,
                               "Tarvonix_FI_RelatorioGerencial(\"Texto a ser impresso no relat\\xF3rio\")",
                               {"Relatório Gerencial", "Parâmetro inválido na função"});
    }

    void closeWithoutACall() { ExpectClosesWithoutACall("RelatrioGerencial1", RelatorioGerencial1->Button2); }

    // Tab leaves the memo instead of going into its text.
    void tabOrder()
    {
        QStringList order;
        QString text;
        Run("RelatrioGerencial1", [&] {
            order = TabOrder(RelatorioGerencial1->Memo1);
            text = RelatorioGerencial1->Memo1->Text();
        });
        QCOMPARE(order, (QStringList{"Memo1", "Button1", "Button2"}));
        QCOMPARE(text, QString("Texto a ser impresso no relatório"));
    }

private:
    const DesignedState designed_{RelatorioGerencial1};
};

GUI_TEST_MAIN(ManagementReportDialog)
#include "RelatorioGerencial.moc"
