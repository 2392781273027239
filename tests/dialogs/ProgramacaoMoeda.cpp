// The currency name dialog, opened through its two menu commands.
#include "DialogTest.h"

#include "dialogs/ProgramacaoMoeda.h"

#include <QTest>

using namespace GuiTest;

class CurrencyNameDialog : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        RecordingDriver::Reset();
        TakeBoxes();
    }

    void commands_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed"); // replaces the default; empty keeps it
        QTest::addColumn<QString>("call");

        const QString singular = "Programação da Moeda no Singular";
        const QString plural = "Programação da Moeda no Plural";
        QTest::newRow("singular default") << "ProgramaMoedaSingular1" << singular << "Nome da Moeda no Singular:"
                                          << "Real" << "" << "Tarvonix_FI_ProgramaMoedaSingular(\"Real\")";
        QTest::newRow("plural default") << "ProgramaMoedaPlural1" << plural << "Nome da Moeda no Plural:"
                                        << "Reais" << "" << "Tarvonix_FI_ProgramaMoedaPlural(\"Reais\")";
        QTest::newRow("singular typed") << "ProgramaMoedaSingular1" << singular << "Nome da Moeda no Singular:"
                                        << "Real" << " Dólar " << "Tarvonix_FI_ProgramaMoedaSingular(\" D\\xF3lar \")";
        QTest::newRow("singular stops at 19")
            << "ProgramaMoedaSingular1" << singular << "Nome da Moeda no Singular:" << "Real"
            << "abcdefghijklmnopqrstuvwxyz" << "Tarvonix_FI_ProgramaMoedaSingular(\"abcdefghijklmnopqrs\")";
        QTest::newRow("plural stops at 22")
            << "ProgramaMoedaPlural1" << plural << "Nome da Moeda no Plural:" << "Reais"
            << "abcdefghijklmnopqrstuvwxyz" << "Tarvonix_FI_ProgramaMoedaPlural(\"abcdefghijklmnopqrstuv\")";
        QTest::newRow("singular again stops at 19")
            << "ProgramaMoedaSingular1" << singular << "Nome da Moeda no Singular:" << "Real"
            << "abcdefghijklmnopqrstuvwxyz" << "Tarvonix_FI_ProgramaMoedaSingular(\"abcdefghijklmnopqrs\")";
    }

    // Success with a clean status closes without a message.
    void commands()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, caption);
        QFETCH(QString, label);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(QString, call);

        const Outcome outcome = Press(menuItem, ProgramacaoMoedas->Button1, [&] {
            QCOMPARE(ProgramacaoMoedas->Caption(), caption);
            QCOMPARE(ProgramacaoMoedas->Label1->Caption(), label);
            QCOMPARE(ProgramacaoMoedas->Edit1->Text(), shown);
            if (!typed.isEmpty()) {
                ProgramacaoMoedas->Edit1->clear();
                Type(ProgramacaoMoedas->Edit1, typed);
            }
        });
        QVERIFY(!outcome.open);
        QCOMPARE(outcome.calls, QStringList{call});
        QVERIFY(outcome.boxes.isEmpty());
    }

    // Closing depends on the return code alone: a refusal still closes.
    void refusalStillCloses()
    {
        RecordingDriver::SetStatus({21, 0, 0});
        const Outcome outcome = Press("ProgramaMoedaPlural1", ProgramacaoMoedas->Button1);
        QVERIFY(!outcome.open);
        QCOMPARE(outcome.boxes, QList<Box>({{"Programação da Moeda no Plural",
                                             "Status da impressora: 21 \n Comando não executado"}}));
    }

    void failureKeepsTheDialogOpen_data()
    {
        QTest::addColumn<int>("retorno");
        QTest::addColumn<QString>("message");
        QTest::newRow("communication error") << 0 << "Erro de comunicação com a impressora";
        QTest::newRow("execution error") << -1 << "Erro de execução da função";
    }

    // A refused name stays while the dialog is open; the next opening shows
    // the default again.
    void failureKeepsTheDialogOpen()
    {
        QFETCH(int, retorno);
        QFETCH(QString, message);
        RecordingDriver::SetReturn("Tarvonix_FI_ProgramaMoedaSingular", retorno);
        const Outcome outcome = Press("ProgramaMoedaSingular1", ProgramacaoMoedas->Button1, [] {
            ProgramacaoMoedas->Edit1->clear();
            Type(ProgramacaoMoedas->Edit1, "Peso");
        });
        QVERIFY(outcome.open);
        QCOMPARE(ProgramacaoMoedas->Edit1->Text(), QString("Peso"));
        QCOMPARE(outcome.boxes, QList<Box>({{"Programação da Moeda no Singular", message}}));

        QString shown;
        Run("ProgramaMoedaSingular1", [&] { shown = ProgramacaoMoedas->Edit1->Text(); });
        QCOMPARE(shown, QString("Real"));
    }

    // Only the singular's caption programs the singular; any other the
    // plural, reported under that caption.
    void otherCaptionProgramsThePlural()
    {
        RecordingDriver::SetReturn("Tarvonix_FI_ProgramaMoedaPlural", 0);
        const Outcome outcome = Press("ProgramaMoedaSingular1", ProgramacaoMoedas->Button1,
                                      [] { ProgramacaoMoedas->SetCaption("Programação da moeda no Singular"); });
        QCOMPARE(outcome.calls, QStringList{"Tarvonix_FI_ProgramaMoedaPlural(\"Real\")"});
        QCOMPARE(outcome.boxes,
                 QList<Box>({{"Programação da moeda no Singular", "Erro de comunicação com a impressora"}}));
    }

    void tabOrder()
    {
        QStringList order;
        Run("ProgramaMoedaSingular1", [&] { order = TabOrder(ProgramacaoMoedas->Edit1); });
        QCOMPARE(order, QStringList({"Edit1", "Button1", "Button2"}));
    }

    void cancelClosesWithoutCalling()
    {
        const Outcome outcome = Press("ProgramaMoedaPlural1", ProgramacaoMoedas->Button2);
        QVERIFY(!outcome.open);
        QVERIFY(outcome.calls.isEmpty());
        QVERIFY(outcome.boxes.isEmpty());
    }
};

GUI_TEST_MAIN(CurrencyNameDialog)
#include "ProgramacaoMoeda.moc"
