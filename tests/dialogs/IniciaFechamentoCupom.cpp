// The first closing step, opened through "&Inicia Fechamento Cupom" under
// "Cupom &Fiscal" and "Inicia Fec&hamento Cupom" under "R&estaurante".
#include "DialogTest.h"

#include "dialogs/IniciaFechamentoCupom.h"

using namespace GuiTest;
using namespace DialogTest;

namespace {

const QString kFiscal = QStringLiteral("IniciaFechamentoCupo1");
const QString kRestaurante = QStringLiteral("IniciaFechamentoCupomRest1");

QString inicia(const QString& arguments)
{
    return QStringLiteral("Tarvonix_FI_IniciaFechamentoCupom(%1)").arg(arguments);
}

} // namespace

class CouponClosingStartDialog : public QObject {
    Q_OBJECT

    FormState designed_;

private slots:
    void initTestCase() { designed_ = FormState(InicioFechamentoCupom); }

    void init()
    {
        RecordingDriver::Reset();
        TakeBoxes();
        designed_.Restore();
    }

    // What the operator does before OK, and the one call it makes; a clean
    // step shows nothing and closes the dialog.
    void ok_data()
    {
        QTest::addColumn<QString>("field"); // retyped; empty: none
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("choices"); // radio buttons clicked
        QTest::addColumn<QString>("call");

        QTest::newRow("designed values") << "" << "" << QStringList() << inicia(R"("A", "$", "0,00")");
        QTest::newRow("Desconto") << "" << "" << QStringList{"RadioButton2"} << inicia(R"("D", "$", "0,00")");
        QTest::newRow("Percentual") << "" << "" << QStringList{"RadioButton4"} << inicia(R"("A", "%", "0,00")");
        QTest::newRow("Desconto and Percentual")
            << "Edit1" << "10" << QStringList{"RadioButton2", "RadioButton4"} << inicia(R"("D", "%", "10")");
        QTest::newRow("emptied value") << "Edit1" << "" << QStringList() << inicia(R"("A", "$", "")");
        QTest::newRow("value without a length limit")
            << "Edit1" << "123456789012345678901234567890" << QStringList()
            << inicia(R"("A", "$", "123456789012345678901234567890")");
    }

    void ok()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QStringList, choices);
        QFETCH(QString, call);

        const Visit visit = Open(kFiscal, InicioFechamentoCupom, [&] {
            Fill(InicioFechamentoCupom, field, typed);
            for (const QString& choice : choices)
                Click(InicioFechamentoCupom->findChild<TRadioButton*>(choice));
            Click(InicioFechamentoCupom->Button1);
        });
        QVERIFY(visit.shown);
        QCOMPARE(visit.calls, QStringList{call});
        QCOMPARE(visit.boxes, QStringList());
        QVERIFY(!visit.stillOpen);
    }

    // Closing depends on the return code alone: 1 closes, even with a
    // message shown; anything else keeps the operator's values for another try.
    void outcome_data() { OutcomeRows(); }

    void outcome()
    {
        ScriptOutcome("Tarvonix_FI_IniciaFechamentoCupom");
        QFETCH(bool, executed);
        const Visit visit = Open(kFiscal, InicioFechamentoCupom, [] { Click(InicioFechamentoCupom->Button1); });
        QCOMPARE(visit.calls, QStringList{inicia(R"("A", "$", "0,00")")});
        QCOMPARE(visit.boxes, ExpectedReport("Inicia o Fechamento do Cupom"));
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
        RecordingDriver::SetReturn("Tarvonix_FI_IniciaFechamentoCupom", 0);

        const Visit typed = Open(first, InicioFechamentoCupom, [] {
            Fill(InicioFechamentoCupom, "Edit1", "5,00", "RadioButton2");
            Click(InicioFechamentoCupom->Button2);
        });
        QVERIFY(!typed.stillOpen);
        QCOMPARE(typed.calls, QStringList());
        QCOMPARE(typed.boxes, QStringList());

        const Visit reopened = Open(second, InicioFechamentoCupom, [] { Click(InicioFechamentoCupom->Button1); });
        QVERIFY(reopened.shown);
        QCOMPARE(reopened.calls, QStringList{inicia(R"("D", "$", "5,00")")});
        QCOMPARE(reopened.boxes,
                 QStringList{"Inicia o Fechamento do Cupom: Erro de comunicação com a impressora"});
    }
};

GUI_TEST_MAIN(CouponClosingStartDialog)
#include "IniciaFechamentoCupom.moc"
