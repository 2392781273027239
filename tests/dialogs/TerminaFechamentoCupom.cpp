// The last closing step, opened through "&Termina Fechamento Cupom" under
// "Cupom &Fiscal" and "Ter&mina Fechamento do Cupom" under "R&estaurante".
#include "DialogTest.h"

#include "dialogs/TerminaFechamentoCupom.h"

using namespace GuiTest;
using namespace DialogTest;

namespace {

const QString kFiscal = QStringLiteral("TerminaFechamentoCupom1");
const QString kRestaurante = QStringLiteral("TerminaFechamentodoCupomRest1");
// The report's title, unlike the caption "Termina o Fechamento do Cupom ".
const QString kTitulo = QStringLiteral("Termina o fechamento do Cupom");

QString termina(const QString& mensagem)
{
    return QStringLiteral(R"(Tarvonix_FI_TerminaFechamentoCupom("%1"))").arg(mensagem);
}

} // namespace

class CouponClosingEndDialog : public QObject {
    Q_OBJECT

    FormState designed_;

private slots:
    void initTestCase() { designed_ = FormState(TerminaFechamento); }

    void init()
    {
        RecordingDriver::Reset();
        TakeBoxes();
        designed_.Restore();
    }

    // What the operator types before OK, and the one call it makes: the
    // whole message, lines separated by CR LF. A clean step closes the dialog.
    void ok_data()
    {
        QTest::addColumn<bool>("retype");
        QTest::addColumn<QString>("typed"); // "\n" presses Enter
        QTest::addColumn<QString>("call");

        const QString longo(487, QLatin1Char('m'));
        QTest::newRow("designed message") << false << "" << termina("Obrigado. Volte Sempre.");
        QTest::newRow("three lines") << true << "Obrigado.\nVolte\nSempre." << termina(R"(Obrigado.\r\nVolte\r\nSempre.)");
        QTest::newRow("emptied") << true << "" << termina("");
        QTest::newRow("stops at 490, a line break counting two")
            << true << longo + "\nxyz" << termina(longo + R"(\r\nx)");
    }

    void ok()
    {
        QFETCH(bool, retype);
        QFETCH(QString, typed);
        QFETCH(QString, call);

        const Visit visit = Open(kFiscal, TerminaFechamento, [&] {
            QCOMPARE(TerminaFechamento->Caption(), QString("Termina o Fechamento do Cupom "));
            if (retype)
                Fill(TerminaFechamento, "Memo1", typed);
            Click(TerminaFechamento->Button1);
        });
        QVERIFY(visit.shown);
        QCOMPARE(visit.calls, QStringList{call});
        QCOMPARE(visit.boxes, QStringList());
        QVERIFY(!visit.stillOpen);
    }

    // Closing depends on the return code alone: 1 closes, even with a
    // message shown; anything else keeps the message for another try.
    void outcome_data() { OutcomeRows(); }

    void outcome()
    {
        ScriptOutcome("Tarvonix_FI_TerminaFechamentoCupom");
        QFETCH(bool, executed);
        const Visit visit = Open(kFiscal, TerminaFechamento, [] { Click(TerminaFechamento->Button1); });
        QCOMPARE(visit.calls, QStringList{termina("Obrigado. Volte Sempre.")});
        QCOMPARE(visit.boxes, ExpectedReport(kTitulo));
        QCOMPARE(visit.stillOpen, !executed);
    }

    // Both menus show the one dialog: what was typed from one shows in the
    // other, and the step is reported under the same title.
    void sharedByBothMenus_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("Cupom Fiscal, then Restaurante") << kFiscal << kRestaurante;
        QTest::newRow("Restaurante, then Cupom Fiscal") << kRestaurante << kFiscal;
    }

    void sharedByBothMenus()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        RecordingDriver::SetReturn("Tarvonix_FI_TerminaFechamentoCupom", 0);

        const Visit typed = Open(first, TerminaFechamento, [] {
            Fill(TerminaFechamento, "Memo1", "Volte logo", "Button2");
        });
        QVERIFY(!typed.stillOpen);
        QCOMPARE(typed.calls, QStringList());
        QCOMPARE(typed.boxes, QStringList());

        const Visit reopened = Open(second, TerminaFechamento, [] { Click(TerminaFechamento->Button1); });
        QVERIFY(reopened.shown);
        QCOMPARE(reopened.calls, QStringList{termina("Volte logo")});
        QCOMPARE(reopened.boxes, QStringList{kTitulo + ": Erro de comunicação com a impressora"});
    }
};

GUI_TEST_MAIN(CouponClosingEndDialog)
#include "TerminaFechamentoCupom.moc"
