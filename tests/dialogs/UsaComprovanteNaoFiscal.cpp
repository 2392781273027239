// The use dialog of the linked non-fiscal voucher, opened through
// "U&sa Comprovante não Fiscal Vinculado".
#include "DialogRun.h"

#include "dialogs/UsaComprovanteNaoFiscal.h"

#include <QTest>

using namespace GuiTest;

namespace {
const QString kTextoInicial = QStringLiteral("Texto Texto  Texto Texto Texto Texto Texto Texto ");
}

class VoucherUseDialog : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        RecordingDriver::Reset();
        TakeBoxes();
    }

    void cleanup() { designed_.Restore(); }

    // An empty `typed` keeps the designed text.
    void ok_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("text");

        QTest::newRow("designed text, its double and trailing blanks kept") << QStringList{} << kTextoInicial;
        QTest::newRow("emptied") << QStringList{""} << "";
        QTest::newRow("typing stops at 618 characters") << QStringList{QString(619, 'x')} << QString(618, 'x');
        QTest::newRow("as typed") << QStringList{" 1,00 "} << " 1,00 ";
    }

    void ok()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, text);
        const Opening opening = Open("UsaComprovantenoFiscalVinculado1", [&] {
            Retype({UsaCompNaoFiscal->Edit1}, typed);
            Click(UsaCompNaoFiscal->Button1);
        });
        QCOMPARE(opening.calls, QStringList{"Tarvonix_FI_UsaComprovanteNaoFiscalVinculado(\"" + text + "\")"});
        QVERIFY(opening.boxes.isEmpty());
        QVERIFY(opening.stayedOpen);
    }

    // The report's title is the printing, not the dialog's caption.
    void failureIsReportedAsThePrinting()
    {
        RecordingDriver::SetReturn("Tarvonix_FI_UsaComprovanteNaoFiscalVinculado", 0);
        ExpectEachOkReported("UsaComprovantenoFiscalVinculado1", UsaCompNaoFiscal->Button1,
                             "Tarvonix_FI_UsaComprovanteNaoFiscalVinculado(\"" + kTextoInicial + "\")",
                             "Impressão do Comprovante não Fiscal Vinculado", "Erro de comunicação com a impressora");
    }

    // Unlike the other dialogs it is not centred: it opens at its designed place.
    void opensAtItsDesignedPlace()
    {
        QPoint place;
        Open("UsaComprovantenoFiscalVinculado1", [&] { place = UsaCompNaoFiscal->frameGeometry().topLeft(); });
        QCOMPARE(place, QPoint(260, 273));
    }

    void cancelClosesWithoutACall()
    {
        ExpectClosesWithoutACall("UsaComprovantenoFiscalVinculado1", UsaCompNaoFiscal->Button2);
    }

    void tabOrder()
    {
        QStringList order;
        Open("UsaComprovantenoFiscalVinculado1", [&] { order = TabOrder(UsaCompNaoFiscal->Edit1, 3); });
        QCOMPARE(order, (QStringList{"Edit1", "Button1", "Button2", "Edit1"}));
    }

private:
    const DesignedTexts designed_{UsaCompNaoFiscal};
};

GUI_TEST_MAIN(VoucherUseDialog)
#include "UsaComprovanteNaoFiscal.moc"
