// The summarised coupon closing dialog, opened through "Fecha Cupom
// Res&umido": a payment form and the promotional message, whole, with CR LF
// between its lines; it closes on a return code of 1.
#include "DialogTest.h"

#include "dialogs/FechaCupomResumido.h"

using namespace GuiTest;

namespace {

// Checks that the form sends its payment form and whole message in one call and closes on success.
// Expected calls are compared as text in which line ends and accented letters appear as
// written-out escapes, so the raw strings hold a backslash and letters and not the characters
// themselves. Rows start from the designed "Dinheiro" and thank-you line, which init() has to
// bring back after a row has changed them.
QString fecha(const QString& arguments)
{
    return QStringLiteral("Tarvonix_FI_FechaCupomResumido(%1)").arg(arguments);
}

const QString kFechaInicial = fecha(R"("Dinheiro", "Obrigado. Volte Sempre!")");

Dialog fechaCupomResumidoDialog()
{
    return Dialog{"FechaCupomResumidoRest1",
                  FechaCupomResumido1,
                  FechaCupomResumido1->Button1,
                  FechaCupomResumido1->Button2,
                  "Tarvonix_FI_FechaCupomResumido",
                  "Fecha Cupom Resumido",
                  OnSuccess::Closes};
}

// Its rows in the contracts every dialog keeps (Contracts.cpp).
const bool kFechaCupomResumidoContract = AddContract({"FechaCupomResumido", fechaCupomResumidoDialog, kFechaInicial});

} // namespace

class SummarisedClosing : public QObject {
    Q_OBJECT

    const Dialog dialog_ = fechaCupomResumidoDialog();

private slots:
    void init() { dialog_.Restart(); }

    void design()
    {
        QCOMPARE(FechaCupomResumido1->Caption(), QString("Fecha Cupom Resumidamente"));
        QCOMPARE(FechaCupomResumido1->centralWidget()->size(), QSize(386, 189));
        QCOMPARE(dialog_.TabOrderFrom(FechaCupomResumido1->Edit1),
                 (QStringList{"Edit1", "Memo1", "Button1", "Button2"}));
    }

    void ok_data()
    {
        OkColumns();
        // Lines that wrap on screen stay one line of text.
        const QString longa = QString("Obrigado pela visita, volte sempre! ").repeated(8);
        QTest::newRow("designed values") << ""
                                         << "" << QStringList() << kFechaInicial;
        QTest::newRow("lines joined by CR LF") << "Memo1"
                                               << "Obrigado.\nVolte Sempre!\n\nMesa 12" << QStringList()
                                               << fecha(R"("Dinheiro", "Obrigado.\r\nVolte Sempre!\r\n\r\nMesa 12")");
        QTest::newRow("a final Enter stays") << "Memo1"
                                             << "Fim\n"
                                             << QStringList() << fecha(R"("Dinheiro", "Fim\r\n")");
        QTest::newRow("message without a limit")
            << "Memo1" << longa << QStringList() << fecha("\"Dinheiro\", \"" + longa + "\"");
        QTest::newRow("emptied message") << "Memo1"
                                         << "" << QStringList() << fecha(R"("Dinheiro", "")");
        QTest::newRow("payment form as typed")
            << "Edit1"
            << "Cartão" << QStringList() << fecha(R"("Cart\xE3o", "Obrigado. Volte Sempre!")");
        QTest::newRow("payment form stops at 16")
            << "Edit1"
            << "Cartao de Credito Visa" << QStringList() << fecha(R"("Cartao de Credit", "Obrigado. Volte Sempre!")");
    }

    void ok() { dialog_.CheckOk(); }

    void fecharKeepsWhatWasTyped()
    {
        // Both conversions must also hold for text kept from an earlier opening: é becomes \xE9
        // and the line feed \r\n.
        dialog_.CheckCloseKeepsWhatWasTyped("Memo1", "Até logo\nMesa 3", {},
                                            fecha(R"("Dinheiro", "At\xE9 logo\r\nMesa 3")"));
    }

    void closeBoxCloses()
    {
        QVERIFY(!dialog_.Open([] { FechaCupomResumido1->close(); }).open);
    }
};

GUI_TEST_MAIN(SummarisedClosing)
#include "FechaCupomResumido.moc"
