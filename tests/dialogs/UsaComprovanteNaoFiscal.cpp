// The use dialog of the linked non-fiscal voucher, opened through
// "U&sa Comprovante não Fiscal Vinculado".
#include "DialogTest.h"

#include "dialogs/UsaComprovanteNaoFiscal.h"

using namespace GuiTest;

namespace {

QString impressao(const QString& text)
{
    return QStringLiteral("Tarvonix_FI_UsaComprovanteNaoFiscalVinculado(\"%1\")").arg(text);
}

// 49 characters: a double blank after the second word and a blank at the end.
const QString kImpressaoInicial = impressao("Texto Texto  Texto Texto Texto Texto Texto Texto ");

Dialog usaComprovanteNaoFiscalDialog()
{
    return Dialog{"UsaComprovantenoFiscalVinculado1",
                  UsaCompNaoFiscal,
                  UsaCompNaoFiscal->Button1,
                  UsaCompNaoFiscal->Button2,
                  "Tarvonix_FI_UsaComprovanteNaoFiscalVinculado",
                  "Impressão do Comprovante não Fiscal Vinculado",
                  OnSuccess::StaysOpen};
}

// Its rows in the contracts every dialog keeps (Contracts.cpp).
const bool kUsaComprovanteNaoFiscalContract = AddContract(
    {"UsaComprovanteNaoFiscal", usaComprovanteNaoFiscalDialog, kImpressaoInicial, {}, {}, {}, kImpressaoInicial});

} // namespace

class VoucherUseDialog : public QObject {
    Q_OBJECT

    // Reported as the printing, not under the dialog's caption.
    const Dialog dialog_ = usaComprovanteNaoFiscalDialog();

private slots:
    void init() { dialog_.Restart(); }

    void ok_data()
    {
        OkColumns();
        QTest::newRow("designed text, its blanks kept") << ""
                                                        << "" << QStringList() << kImpressaoInicial;
        QTest::newRow("emptied") << "Edit1"
                                 << "" << QStringList() << impressao("");
        QTest::newRow("as typed") << "Edit1"
                                  << " Válido até 31/12 " << QStringList() << impressao(" V\\xE1lido at\\xE9 31/12 ");
        QTest::newRow("stops at 618 characters")
            << "Edit1" << QString(619, 'x') << QStringList() << impressao(QString(618, 'x'));
    }

    void ok() { dialog_.CheckOk(); }

    void cancelarKeepsWhatWasTyped()
    {
        QCOMPARE(UsaCompNaoFiscal->Button2->text(), QString("&Cancelar"));
        dialog_.CheckCloseKeepsWhatWasTyped("Edit1", "Linha", {}, impressao("Linha"));
    }

    // Unlike the other dialogs it is not centred: it opens at its designed place.
    void opensAtItsDesignedPlace()
    {
        QPoint place;
        Run("UsaComprovantenoFiscalVinculado1", [&] { place = UsaCompNaoFiscal->frameGeometry().topLeft(); });
        QCOMPARE(place, QPoint(260, 273));
    }

    void tabOrder()
    {
        QCOMPARE(dialog_.TabOrderFrom(UsaCompNaoFiscal->Edit1), (QStringList{"Edit1", "Button1", "Button2"}));
    }
};

GUI_TEST_MAIN(VoucherUseDialog)
#include "UsaComprovanteNaoFiscal.moc"
