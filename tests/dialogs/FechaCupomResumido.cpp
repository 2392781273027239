// The summarised coupon closing dialog: a payment form and the promotional
// message, whole, with CR LF between its lines; it closes on a return code of
// 1 alone.
#include "DialogChecks.h"

#include "dialogs/FechaCupomResumido.h"

#include <QTest>

#include <memory>

using namespace GuiTest;

class SummarisedClosing : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { designed_ = std::make_unique<DesignedState>(FechaCupomResumido1); }

    void init()
    {
        designed_->Restore();
        RecordingDriver::Reset();
        TakeBoxes();
    }

    // A clean success shows nothing and closes the dialog.
    void defaults()
    {
        bool open = true;
        Run("FechaCupomResumidoRest1", [&] {
            QCOMPARE(FechaCupomResumido1->Caption(), QString("Fecha Cupom Resumidamente"));
            QCOMPARE(FechaCupomResumido1->centralWidget()->size(), QSize(386, 189));
            QVERIFY(FechaCupomResumido1->windowFlags() & Qt::WindowCloseButtonHint);
            QCOMPARE(TabOrder(FechaCupomResumido1->Edit1), QStringList({"Edit1", "Memo1", "Button1", "Button2"}));
            Click(FechaCupomResumido1->Button1);
            open = FechaCupomResumido1->isVisible();
        });
        QCOMPARE(RecordingDriver::CommandCalls(),
                 QStringList{"Tarvonix_FI_FechaCupomResumido(\"Dinheiro\", \"Obrigado. Volte Sempre!\")"});
        QVERIFY(TakeBoxes().isEmpty());
        QVERIFY(!open);
    }

    void typedTexts_data()
    {
        QTest::addColumn<QString>("forma");
        QTest::addColumn<QString>("mensagem"); // "\n" is the Enter key
        QTest::addColumn<QString>("arguments");

        QTest::newRow("emptied") << "" << "" << "\"\", \"\"";
        QTest::newRow("lines joined by CR LF")
            << "Cartão" << "Obrigado.\nVolte Sempre!\n\nMesa 12"
            << "\"Cart\\xE3o\", \"Obrigado.\\r\\nVolte Sempre!\\r\\n\\r\\nMesa 12\"";
        QTest::newRow("a final Enter stays") << "Cheque" << "Fim\n" << "\"Cheque\", \"Fim\\r\\n\"";
        // Lines that wrap on screen stay one line of text.
        const QString longa = QString("Obrigado pela visita, volte sempre! ").repeated(8);
        QTest::newRow("sixteen characters of payment form; the message has no limit")
            << "Cartao de Credito Visa" << longa << "\"Cartao de Credit\", \"" + longa + "\"";
    }

    void typedTexts()
    {
        QFETCH(QString, forma);
        QFETCH(QString, mensagem);
        QFETCH(QString, arguments);

        Run("FechaCupomResumidoRest1", [&] {
            Retype(FechaCupomResumido1->Edit1, forma);
            Retype(FechaCupomResumido1->Memo1, mensagem);
            Click(FechaCupomResumido1->Button1);
        });
        QCOMPARE(RecordingDriver::CommandCalls(), QStringList{"Tarvonix_FI_FechaCupomResumido(" + arguments + ")"});
    }

    void outcomes_data() { AddOutcomeRows(); }

    // Every outcome is reported; a return code of 1, and only 1, closes.
    void outcomes()
    {
        CheckOutcome("FechaCupomResumidoRest1", FechaCupomResumido1->Button1,
                     "Tarvonix_FI_FechaCupomResumido", "Fecha Cupom Resumido", AfterCall::ClosesOnOne);
    }

    void closingKeepsTheTexts_data() { AddClosingRows(); }

    void closingKeepsTheTexts()
    {
        CheckClosingKeepsState(
            "FechaCupomResumidoRest1", FechaCupomResumido1, FechaCupomResumido1->Button2,
            [] { Retype(FechaCupomResumido1->Memo1, "Até logo\nMesa 3"); },
            [] { return FechaCupomResumido1->Memo1->Text() == "Até logo\r\nMesa 3"; });
    }

private:
    std::unique_ptr<DesignedState> designed_;
};

GUI_TEST_MAIN(SummarisedClosing)
#include "FechaCupomResumido.moc"
