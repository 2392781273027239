// Moving an amount between payment methods, opened through
// "Estorno &Forma de Pagamento".
#include "DialogTest.h"

#include "dialogs/EstornoFormaPagamento.h"

using namespace GuiTest;
using namespace DialogTest;

namespace {

const QString kComando = QStringLiteral("EstornoFormasdePagamento1");

QString estorno(const QString& arguments)
{
    return QStringLiteral("Tarvonix_FI_EstornoFormasPagamento(%1)").arg(arguments);
}

} // namespace

class PaymentReversalDialog : public QObject {
    Q_OBJECT

    FormState designed_;

private slots:
    void initTestCase() { designed_ = FormState(EstornoFormaPagto); }

    void init()
    {
        RecordingDriver::Reset();
        TakeBoxes();
        designed_.Restore();
    }

    // The fields as typed before OK, and the one call they make; the dialog
    // stays open.
    void ok_data()
    {
        QTest::addColumn<QStringList>("typed"); // Edit1, Edit2, Edit3; null: untouched
        QTest::addColumn<QString>("call");

        QTest::newRow("designed empty fields") << QStringList{{}, {}, {}} << estorno(R"("", "", "")");
        QTest::newRow("from, to, amount in order")
            << QStringList{"Dinheiro", "Cheque", "5,00"} << estorno(R"("Dinheiro", "Cheque", "5,00")");
        QTest::newRow("each at its limit")
            << QStringList{"Cartao de Credito", "Cartao de Debito.", "1234567890123456,78"}
            << estorno(R"("Cartao de Credit", "Cartao de Debito", "1234567890123456,7")");
    }

    void ok()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, call);

        const Visit visit = Open(kComando, EstornoFormaPagto, [&] {
            for (int field = 0; field < typed.size(); ++field)
                if (!typed[field].isNull())
                    Fill(EstornoFormaPagto, QStringLiteral("Edit%1").arg(field + 1), typed[field]);
            Click(EstornoFormaPagto->Button1);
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
        ScriptOutcome("Tarvonix_FI_EstornoFormasPagamento");
        const Visit visit = Open(kComando, EstornoFormaPagto, [] { Click(EstornoFormaPagto->Button1); });
        QCOMPARE(visit.calls, QStringList{estorno(R"("", "", "")")});
        QCOMPARE(visit.boxes, ExpectedReport("Estorno de Formas de Pagamento"));
        QVERIFY(visit.stillOpen);
    }

    void fecharClosesAndKeepsWhatWasTyped()
    {
        const Visit closed = Open(kComando, EstornoFormaPagto, [] {
            QCOMPARE(EstornoFormaPagto->Button2->text(), QString("&Fechar"));
            Fill(EstornoFormaPagto, "Edit3", "7,00", "Button2");
        });
        QVERIFY(!closed.stillOpen);
        QCOMPARE(closed.calls, QStringList());
        QCOMPARE(closed.boxes, QStringList());

        const Visit reopened = Open(kComando, EstornoFormaPagto, [] { Click(EstornoFormaPagto->Button1); });
        QCOMPARE(reopened.calls, QStringList{estorno(R"("", "", "7,00")")});
    }
};

GUI_TEST_MAIN(PaymentReversalDialog)
#include "EstornoFormaPagamento.moc"
