// The value input dialog, opened through its three menu commands.
#include "DialogTest.h"

#include "dialogs/InicializacaoImpressora.h"

#include <QTest>

using namespace GuiTest;

class ValueInputDialog : public QObject {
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

        QTest::newRow("currency symbol default keeps its blank")
            << "AlteraSmbolodaMoeda1" << "Alteração do Símbolo da Moeda" << "Símbolo da Moeda:" << " R" << ""
            << "Tarvonix_FI_AlteraSimboloMoeda(\" R\")";
        QTest::newRow("currency symbol typed")
            << "AlteraSmbolodaMoeda1" << "Alteração do Símbolo da Moeda" << "Símbolo da Moeda:" << " R" << "US$"
            << "Tarvonix_FI_AlteraSimboloMoeda(\"US$\")";
        QTest::newRow("line spacing default")
            << "ProgramaEspaoEntreLinhas1" << "Programação de Espaço Entre Linhas" << "Número de Espaços:" << "0"
            << "" << "Tarvonix_FI_EspacoEntreLinhas(0)";
        QTest::newRow("lines between coupons default")
            << "ProgramaLinhasEntreCupons1" << "Programação de Linhas Entre Cupons" << "Número de Linhas:" << "8"
            << "" << "Tarvonix_FI_LinhasEntreCupons(8)";
        QTest::newRow("lines between coupons, negative")
            << "ProgramaLinhasEntreCupons1" << "Programação de Linhas Entre Cupons" << "Número de Linhas:" << "8"
            << "-1" << "Tarvonix_FI_LinhasEntreCupons(-1)";
        QTest::newRow("typing stops at three characters")
            << "ProgramaLinhasEntreCupons1" << "Programação de Linhas Entre Cupons" << "Número de Linhas:" << "8"
            << "1234" << "Tarvonix_FI_LinhasEntreCupons(123)";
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

        const Outcome outcome = Press(menuItem, Inicializacao->Button1, [&] {
            QCOMPARE(Inicializacao->Caption(), caption);
            QCOMPARE(Inicializacao->Label1->Caption(), label);
            QCOMPARE(Inicializacao->Edit1->Text(), shown);
            if (!typed.isEmpty()) {
                Inicializacao->Edit1->clear();
                Type(Inicializacao->Edit1, typed);
            }
        });
        QVERIFY(!outcome.open);
        QCOMPARE(outcome.calls, QStringList{call});
        QVERIFY(outcome.boxes.isEmpty());
    }

    void failureKeepsTheDialogOpen_data()
    {
        QTest::addColumn<int>("retorno");
        QTest::addColumn<QString>("message");
        QTest::newRow("communication error") << 0 << "Erro de comunicação com a impressora";
        QTest::newRow("execution error") << -1 << "Erro de execução da função";
    }

    void failureKeepsTheDialogOpen()
    {
        QFETCH(int, retorno);
        QFETCH(QString, message);
        RecordingDriver::SetReturn("Tarvonix_FI_LinhasEntreCupons", retorno);
        const Outcome outcome = Press("ProgramaLinhasEntreCupons1", Inicializacao->Button1, [] {
            Inicializacao->Edit1->clear();
            Type(Inicializacao->Edit1, "5");
        });
        QVERIFY(outcome.open);
        QCOMPARE(Inicializacao->Edit1->Text(), QString("5"));
        QCOMPARE(outcome.boxes, QList<Box>({{"Programação de Linhas Entre Cupons", message}}));
    }

    // Closing depends on the return code alone: a refusal still closes.
    void refusalStillCloses()
    {
        RecordingDriver::SetStatus({21, 0, 0});
        const Outcome outcome = Press("ProgramaEspaoEntreLinhas1", Inicializacao->Button1);
        QVERIFY(!outcome.open);
        QCOMPARE(outcome.boxes, QList<Box>({{"Programação de Espaço Entre Linhas",
                                             "Status da impressora: 21 \n Comando não executado"}}));
    }

    void notANumber_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("typed");
        QTest::newRow("lines between coupons, empty") << "ProgramaLinhasEntreCupons1" << "";
        QTest::newRow("lines between coupons, letters") << "ProgramaLinhasEntreCupons1" << "1a";
        QTest::newRow("line spacing, empty") << "ProgramaEspaoEntreLinhas1" << "";
        QTest::newRow("line spacing, letters") << "ProgramaEspaoEntreLinhas1" << "x";
    }

    // The conversion's own message; no call, no report, the dialog stays.
    void notANumber()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, typed);
        const Outcome outcome = Press(menuItem, Inicializacao->Button1, [&] {
            Inicializacao->Edit1->clear();
            Type(Inicializacao->Edit1, typed);
        });
        QVERIFY(outcome.open);
        QVERIFY(outcome.calls.isEmpty());
        QCOMPARE(outcome.boxes.size(), 1);
        QVERIFY(outcome.boxes[0].error);
        QCOMPARE(outcome.boxes[0].text, QString("'%1' não é um valor inteiro válido").arg(typed));
    }

    void unknownCaptionReportsCommunicationError()
    {
        const Outcome outcome = Press("ProgramaLinhasEntreCupons1", Inicializacao->Button1,
                                      [] { Inicializacao->SetCaption("Outra"); });
        QVERIFY(outcome.open);
        QVERIFY(outcome.calls.isEmpty());
        QCOMPARE(outcome.boxes, QList<Box>({{"Outra", "Erro de comunicação com a impressora"}}));
    }

    void tabOrder()
    {
        QStringList order;
        Run("ProgramaLinhasEntreCupons1", [&] { order = TabOrder(Inicializacao->Edit1); });
        QCOMPARE(order, QStringList({"Edit1", "Button1", "Button2"}));
    }

    void cancelClosesWithoutCalling()
    {
        const Outcome outcome = Press("AlteraSmbolodaMoeda1", Inicializacao->Button2);
        QVERIFY(!outcome.open);
        QVERIFY(outcome.calls.isEmpty());
        QVERIFY(outcome.boxes.isEmpty());
    }

    void eachCommandResetsTheField()
    {
        Press("ProgramaLinhasEntreCupons1", Inicializacao->Button2, [] {
            Inicializacao->Edit1->clear();
            Type(Inicializacao->Edit1, "5");
        });
        QString shown;
        Run("ProgramaEspaoEntreLinhas1", [&] { shown = Inicializacao->Edit1->Text(); });
        QCOMPARE(shown, QString("0"));
        QVERIFY(RecordingDriver::CommandCalls().isEmpty());
    }
};

GUI_TEST_MAIN(ValueInputDialog)
#include "InicializacaoImpressora.moc"
