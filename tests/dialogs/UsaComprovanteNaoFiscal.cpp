// The use dialog of the linked non-fiscal voucher, opened through
// "U&sa Comprovante não Fiscal Vinculado".
#include "GuiTest.h"
#include "Keyboard.h"

#include "dialogs/UsaComprovanteNaoFiscal.h"

#include <QTest>

using namespace GuiTest;

class VoucherUseDialog : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        RecordingDriver::Reset();
        TakeBoxes();
    }

    // An empty `typed` keeps the designed text.
    void ok_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");

        QTest::newRow("designed text, its double and trailing blanks kept")
            << "" << "Texto Texto  Texto Texto Texto Texto Texto Texto ";
        QTest::newRow("typing stops at 618 characters") << QString(619, 'x') << QString(618, 'x');
        QTest::newRow("as typed") << " 1,00 " << " 1,00 ";
    }

    void ok()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);

        bool open = false;
        Run("UsaComprovantenoFiscalVinculado1", [&] {
            if (!typed.isEmpty())
                Retype(UsaCompNaoFiscal->Edit1, typed);
            Click(UsaCompNaoFiscal->Button1);
            open = UsaCompNaoFiscal->isVisible();
        });
        QCOMPARE(RecordingDriver::CommandCalls(),
                 QStringList{"Tarvonix_FI_UsaComprovanteNaoFiscalVinculado(\"" + text + "\")"});
        QVERIFY(TakeBoxes().isEmpty());
        QVERIFY(open);
    }

    void emptiedTextPassesAnEmptyText()
    {
        Run("UsaComprovantenoFiscalVinculado1", [&] {
            UsaCompNaoFiscal->Edit1->clear();
            Click(UsaCompNaoFiscal->Button1);
        });
        QCOMPARE(RecordingDriver::CommandCalls(),
                 QStringList{"Tarvonix_FI_UsaComprovanteNaoFiscalVinculado(\"\")"});
    }

    // The report's title is the printing, not the dialog's caption; the
    // dialog stays open and the next OK prints the same text again.
    void failureIsReportedAsThePrinting()
    {
        RecordingDriver::SetReturn("Tarvonix_FI_UsaComprovanteNaoFiscalVinculado", 0);
        bool open = false;
        Run("UsaComprovantenoFiscalVinculado1", [&] {
            Retype(UsaCompNaoFiscal->Edit1, "Linha");
            Click(UsaCompNaoFiscal->Button1);
            Click(UsaCompNaoFiscal->Button1);
            open = UsaCompNaoFiscal->isVisible();
        });
        QVERIFY(open);
        const QString call = "Tarvonix_FI_UsaComprovanteNaoFiscalVinculado(\"Linha\")";
        QCOMPARE(RecordingDriver::CommandCalls(), (QStringList{call, call}));
        const QList<Box> boxes = TakeBoxes();
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes[0].caption, QString("Impressão do Comprovante não Fiscal Vinculado"));
        QCOMPARE(boxes[0].text, QString("Erro de comunicação com a impressora"));
    }

    // Unlike the other dialogs it is not centred: it opens at its designed place.
    void opensAtItsDesignedPlace()
    {
        QPoint place;
        Run("UsaComprovantenoFiscalVinculado1", [&] { place = UsaCompNaoFiscal->frameGeometry().topLeft(); });
        QCOMPARE(place, QPoint(260, 273));
    }

    void cancelClosesWithoutACall()
    {
        bool closed = false;
        Run("UsaComprovantenoFiscalVinculado1", [&] {
            Click(UsaCompNaoFiscal->Button2);
            closed = !UsaCompNaoFiscal->isVisible();
        });
        QVERIFY(closed);
        QVERIFY(RecordingDriver::CommandCalls().isEmpty());
        QVERIFY(TakeBoxes().isEmpty());
    }

    void tabOrder()
    {
        QStringList order;
        Run("UsaComprovantenoFiscalVinculado1", [&] { order = TabOrder(UsaCompNaoFiscal->Edit1, 3); });
        QCOMPARE(order, (QStringList{"Edit1", "Button1", "Button2", "Edit1"}));
    }
};

GUI_TEST_MAIN(VoucherUseDialog)
#include "UsaComprovanteNaoFiscal.moc"
