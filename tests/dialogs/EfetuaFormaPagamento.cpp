// The payment step, opened through "&Efetua Forma de Pagamento" under
// "Cupom &Fiscal" and "E&fetua Forma Pagamento" under "R&estaurante".
#include "DialogTest.h"

#include "dialogs/EfetuaFormaPagamento.h"

using namespace GuiTest;
using namespace DialogTest;

namespace {

const QString kFiscal = QStringLiteral("EfetuaFormadePagamento1");
const QString kRestaurante = QStringLiteral("EfetuaFormaPagamentoRest1");

QString pagamento(const QString& forma, const QString& valor)
{
    return QStringLiteral(R"(Tarvonix_FI_EfetuaFormaPagamento("%1", "%2"))").arg(forma, valor);
}

const QString kPagamentoInicial = pagamento("Dinheiro", "10,00");

} // namespace

class PaymentDialog : public QObject {
    Q_OBJECT

    FormState designed_;

private slots:
    void initTestCase() { designed_ = FormState(EfetuaFormaPagto); }

    void init()
    {
        RecordingDriver::Reset();
        TakeBoxes();
        designed_.Restore();
    }

    // What the operator types before OK, and the one call it makes; the
    // dialog stays open for the next payment.
    void ok_data()
    {
        QTest::addColumn<QString>("field"); // retyped; empty: none
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("call");

        QTest::newRow("designed values") << "" << "" << kPagamentoInicial;
        QTest::newRow("emptied method") << "Edit1" << "" << pagamento("", "10,00");
        QTest::newRow("emptied amount") << "Edit2" << "" << pagamento("Dinheiro", "");
        QTest::newRow("method stops at 16") << "Edit1" << "Cartao de Credito" << pagamento("Cartao de Credit", "10,00");
        QTest::newRow("amount stops at 18") << "Edit2" << "1234567890123456,78"
                                            << pagamento("Dinheiro", "1234567890123456,7");
    }

    void ok()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, call);

        const Visit visit = Open(kFiscal, EfetuaFormaPagto, [&] {
            Fill(EfetuaFormaPagto, field, typed);
            Click(EfetuaFormaPagto->BitBtn2);
        });
        QVERIFY(visit.shown);
        QCOMPARE(visit.calls, QStringList{call});
        QCOMPARE(visit.boxes, QStringList());
        QVERIFY(visit.stillOpen);
    }

    // OK never closes the dialog, whatever the driver answers.
    void outcome_data() { OutcomeRows(); }

    void outcome()
    {
        ScriptOutcome("Tarvonix_FI_EfetuaFormaPagamento");
        const Visit visit = Open(kFiscal, EfetuaFormaPagto, [] { Click(EfetuaFormaPagto->BitBtn2); });
        QCOMPARE(visit.calls, QStringList{kPagamentoInicial});
        QCOMPARE(visit.boxes, ExpectedReport("Efetua Forma de Pagamento"));
        QVERIFY(visit.stillOpen);
    }

    void secondOkRegistersASecondPayment()
    {
        const Visit visit = Open(kFiscal, EfetuaFormaPagto, [] {
            Click(EfetuaFormaPagto->BitBtn2);
            Fill(EfetuaFormaPagto, "Edit1", "Cheque", "BitBtn2");
        });
        QCOMPARE(visit.calls, (QStringList{kPagamentoInicial, pagamento("Cheque", "10,00")}));
    }

    // Both menus show the one dialog: what was typed from one shows in the
    // other, and the payment is reported under the same title.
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
        RecordingDriver::SetReturn("Tarvonix_FI_EfetuaFormaPagamento", -1);

        const Visit typed = Open(first, EfetuaFormaPagto, [] {
            Fill(EfetuaFormaPagto, "Edit2", "25,00", "BitBtn1");
        });
        QVERIFY(!typed.stillOpen);
        QCOMPARE(typed.calls, QStringList());
        QCOMPARE(typed.boxes, QStringList());

        const Visit reopened = Open(second, EfetuaFormaPagto, [] { Click(EfetuaFormaPagto->BitBtn2); });
        QVERIFY(reopened.shown);
        QCOMPARE(reopened.calls, QStringList{pagamento("Dinheiro", "25,00")});
        QCOMPARE(reopened.boxes, QStringList{"Efetua Forma de Pagamento: Erro de execução da função"});
    }
};

GUI_TEST_MAIN(PaymentDialog)
#include "EfetuaFormaPagamento.moc"
