// The passenger ticket dialog, opened through "Abre Bilhete de &Passagem".
#include "DialogTest.h"

#include "dialogs/BilhetePassagen.h"

using namespace GuiTest;
using namespace DialogTest;

namespace {

const QString kComando = QStringLiteral("AbreBilhetedePassagem1");

// The designed arguments, in the driver's order, as the recorder writes them.
const QStringList kArgumentosIniciais = {
    R"("1")", R"("1")", R"("Curitiba")", R"("S\xE3o Paulo")", R"("Curitiba x S\xE3o Paulo - Leito")",
    R"("CTB x SPO")", R"("")", R"("Ag\xEAncia Turismo")", R"("")", R"("")", R"("27")", R"("12")",
};

// The call with the designed arguments, but `texto` in 1-based `posicao`.
QString bilhete(int posicao = 0, const QString& texto = {})
{
    QStringList argumentos = kArgumentosIniciais;
    if (posicao > 0)
        argumentos[posicao - 1] = '"' + texto + '"';
    return QStringLiteral("Tarvonix_FI_AbreBilhetePassagem(%1)").arg(argumentos.join(", "));
}

} // namespace

class PassengerTicketDialog : public QObject {
    Q_OBJECT

    FormState designed_;

private slots:
    void initTestCase() { designed_ = FormState(AbreBilhetePassagem); }

    void init()
    {
        RecordingDriver::Reset();
        TakeBoxes();
        designed_.Restore();
    }

    // What the operator does before OK changes one argument only; the dialog
    // stays open and a clean call shows nothing.
    void ok_data()
    {
        QTest::addColumn<QString>("field"); // retyped; empty: none
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("click"); // check box clicked; empty: none
        QTest::addColumn<QString>("call");

        QTest::newRow("designed values") << "" << "" << "" << bilhete();
        QTest::newRow("value paid not printed") << "" << "" << "CheckBox1" << bilhete(1, "0");
        QTest::newRow("no emphasis") << "" << "" << "CheckBox2" << bilhete(2, "0");
        QTest::newRow("agent, accents in Windows-1252") << "Edit5" << "João" << "" << bilhete(7, R"(Jo\xE3o)");
        QTest::newRow("emptied boarding place") << "Edit1" << "" << "" << bilhete(3, "");
        QTest::newRow("boarding place stops at 40")
            << "Edit1" << "Ponta Grossa, rodoviaria, plataforma dez." << "" << bilhete(3, "Ponta Grossa, rodoviaria, plataforma dez");
        QTest::newRow("date as its eight digits") << "MaskEdit1" << "25122026" << "" << bilhete(9, "25122026");
        QTest::newRow("time as its six digits") << "MaskEdit2" << "103000" << "" << bilhete(10, "103000");
        QTest::newRow("seat eleventh") << "Edit7" << "05" << "" << bilhete(11, "05");
        QTest::newRow("seat stops at 2") << "Edit7" << "123" << "" << bilhete(11, "12");
        QTest::newRow("platform twelfth") << "Edit8" << "3" << "" << bilhete(12, "3");
    }

    void ok()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, click);
        QFETCH(QString, call);

        const Visit visit = Open(kComando, AbreBilhetePassagem, [&] {
            Fill(AbreBilhetePassagem, field, typed, click);
            Click(AbreBilhetePassagem->Button1);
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
        ScriptOutcome("Tarvonix_FI_AbreBilhetePassagem");
        const Visit visit = Open(kComando, AbreBilhetePassagem, [] { Click(AbreBilhetePassagem->Button1); });
        QCOMPARE(visit.calls, QStringList{bilhete()});
        QCOMPARE(visit.boxes, ExpectedReport("Abertura do Bilhete de Passagem"));
        QVERIFY(visit.stillOpen);
    }

    void cancelClosesAndKeepsWhatWasTyped()
    {
        const Visit cancelled = Open(kComando, AbreBilhetePassagem, [] {
            Fill(AbreBilhetePassagem, "Edit8", "9", "CheckBox1");
            Click(AbreBilhetePassagem->Button2);
        });
        QVERIFY(!cancelled.stillOpen);
        QCOMPARE(cancelled.calls, QStringList());
        QCOMPARE(cancelled.boxes, QStringList());

        const Visit reopened = Open(kComando, AbreBilhetePassagem, [] { Click(AbreBilhetePassagem->Button1); });
        QStringList argumentos = kArgumentosIniciais;
        argumentos[0] = R"("0")";
        argumentos[11] = R"("9")";
        QCOMPARE(reopened.calls,
                 QStringList{QStringLiteral("Tarvonix_FI_AbreBilhetePassagem(%1)").arg(argumentos.join(", "))});
    }
};

GUI_TEST_MAIN(PassengerTicketDialog)
#include "BilhetePassagen.moc"
