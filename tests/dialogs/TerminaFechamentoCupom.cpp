// The last closing step, opened through "&Termina Fechamento Cupom" under
// "Cupom &Fiscal" and "Ter&mina Fechamento do Cupom" under "R&estaurante".
#include "DialogTest.h"

#include "dialogs/TerminaFechamentoCupom.h"

using namespace GuiTest;

namespace {

// The last parenthesis inside the raw string closes the call. The message goes in unescaped, so
// callers write line breaks and accents as the call shows them, for example \r\n or \xE9 spelled
// out.
QString termina(const QString& mensagem)
{
    return QStringLiteral(R"(Tarvonix_FI_TerminaFechamentoCupom("%1"))").arg(mensagem);
}

const QString kTerminaInicial = termina("Obrigado. Volte Sempre.");

Dialog terminaFechamentoCupomDialog()
{
    return Dialog{"TerminaFechamentoCupom1",
                  TerminaFechamento,
                  TerminaFechamento->Button1,
                  TerminaFechamento->Button2,
                  "Tarvonix_FI_TerminaFechamentoCupom",
                  "Termina o fechamento do Cupom",
                  OnSuccess::Closes};
}

// Its rows in the contracts every dialog keeps (Contracts.cpp).
const bool kTerminaFechamentoCupomContract =
    AddContract({"TerminaFechamentoCupom", terminaFechamentoCupomDialog, kTerminaInicial});

} // namespace

class CouponClosingEndDialog : public QObject {
    Q_OBJECT

    // The report's title has a lower-case "fechamento", unlike the caption.
    const Dialog dialog_ = terminaFechamentoCupomDialog();

private slots:
    void init() { dialog_.Restart(); }

    void tabOrder() { QCOMPARE(TabOrder(TerminaFechamento->Memo1), (QStringList{"Memo1", "Button1", "Button2"})); }

    // The comparison is exact, so the blank at the end of the caption counts; the report title in
    // dialog_ has none.
    void caption() { QCOMPARE(TerminaFechamento->Caption(), QString("Termina o Fechamento do Cupom ")); }

    // The whole message goes, its lines separated by CR LF.
    void ok_data()
    {
        OkColumns();
        const QString longo(487, QLatin1Char('m'));
        QTest::newRow("designed message") << ""
                                          << "" << QStringList() << kTerminaInicial;
        QTest::newRow("three lines") << "Memo1"
                                     << "Obrigado.\nVolte\nSempre." << QStringList()
                                     << termina(R"(Obrigado.\r\nVolte\r\nSempre.)");
        QTest::newRow("emptied") << "Memo1"
                                 << "" << QStringList() << termina("");
        QTest::newRow("stops at 490, a line break counting two")
            << "Memo1" << longo + "\nxyz" << QStringList() << termina(longo + R"(\r\nx)");
    }

    void ok() { dialog_.CheckOk(); }

    // Each row names one of the two menu entries that lead to this one dialog; the expected call
    // is the same from both.
    void sharedByBothMenus_data() { BothMenusRows("TerminaFechamentoCupom1", "TerminaFechamentodoCupomRest1"); }
    void sharedByBothMenus() { dialog_.CheckSharedByBothMenus("Memo1", "Volte logo", termina("Volte logo")); }

    void cancelKeepsWhatWasTyped()
    {
        dialog_.CheckCloseKeepsWhatWasTyped("Memo1", "Até logo", {}, termina(R"(At\xE9 logo)"));
    }
};

GUI_TEST_MAIN(CouponClosingEndDialog)
#include "TerminaFechamentoCupom.moc"
