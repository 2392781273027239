// The use dialog of the linked non-fiscal voucher, opened through
// "U&sa Comprovante não Fiscal Vinculado".
#include "DialogTest.h"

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
        const Outcome outcome = Press("UsaComprovantenoFiscalVinculado1", UsaCompNaoFiscal->Button1,
                                      [&] { Retype({UsaCompNaoFiscal->Edit1}, typed); });
        QCOMPARE(outcome.calls, QStringList{"Tarvonix_FI_UsaComprovanteNaoFiscalVinculado(\"" + text + "\")"});
        QVERIFY(outcome.boxes.isEmpty());
        QVERIFY(outcome.open);
    }

    // The report's title is the printing, not the dialog's caption. The
    // dialog stays open, and the next OK prints the same text again.
    void failureIsReportedAsThePrinting()
    {
        RecordingDriver::SetReturn("Tarvonix_FI_UsaComprovanteNaoFiscalVinculado", 0);
        ExpectEachPressRepeats("UsaComprovantenoFiscalVinculado1", UsaCompNaoFiscal->Button1,
                               "Tarvonix_FI_UsaComprovanteNaoFiscalVinculado(\"" + kTextoInicial + "\")",
                               {"Impressão do Comprovante não Fiscal Vinculado", "Erro de comunicação com a impressora"});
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
        ExpectClosesWithoutACall("UsaComprovantenoFiscalVinculado1", UsaCompNaoFiscal->Button2);
    }

    void tabOrder()
    {
        QStringList order;
        Run("UsaComprovantenoFiscalVinculado1", [&] { order = TabOrder(UsaCompNaoFiscal->Edit1); });
        QCOMPARE(order, (QStringList{"Edit1", "Button1", "Button2"}));
    }

private:
    const DesignedState designed_{UsaCompNaoFiscal};
};

GUI_TEST_MAIN(VoucherUseDialog)
#include "UsaComprovanteNaoFiscal.moc"
