// The value input dialog, opened through its three menu commands.
#include "GuiTest.h"
#include "TabOrder.h"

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

    void commands()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, caption);
        QFETCH(QString, label);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(QString, call);

        bool closed = false;
        Run(menuItem, [&] {
            QCOMPARE(Inicializacao->Caption(), caption);
            QCOMPARE(Inicializacao->Label1->Caption(), label);
            QCOMPARE(Inicializacao->Edit1->Text(), shown);
            if (!typed.isEmpty()) {
                Inicializacao->Edit1->clear();
                Type(Inicializacao->Edit1, typed);
            }
            Click(Inicializacao->Button1);
            closed = !Inicializacao->isVisible();
        });
        QCOMPARE(RecordingDriver::CommandCalls(), QStringList{call});
        QVERIFY(TakeBoxes().isEmpty());
        QVERIFY(closed);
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
        bool open = false;
        QString kept;
        Run("ProgramaLinhasEntreCupons1", [&] {
            Inicializacao->Edit1->clear();
            Type(Inicializacao->Edit1, "5");
            Click(Inicializacao->Button1);
            open = Inicializacao->isVisible();
            kept = Inicializacao->Edit1->Text();
        });
        QVERIFY(open);
        QCOMPARE(kept, QString("5"));
        const QList<Box> boxes = TakeBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].caption, QString("Programação de Linhas Entre Cupons"));
        QCOMPARE(boxes[0].text, message);
    }

    // Closing depends on the return code alone: a refusal still closes.
    void refusalStillCloses()
    {
        RecordingDriver::SetStatus({21, 0, 0});
        bool open = true;
        Run("ProgramaEspaoEntreLinhas1", [&] {
            Click(Inicializacao->Button1);
            open = Inicializacao->isVisible();
        });
        QVERIFY(!open);
        QCOMPARE(TakeBoxes().value(0).text, QString("Status da impressora: 21 \n Comando não executado"));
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

    void notANumber()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, typed);
        bool open = false;
        Run(menuItem, [&] {
            Inicializacao->Edit1->clear();
            Type(Inicializacao->Edit1, typed);
            Click(Inicializacao->Button1);
            open = Inicializacao->isVisible();
        });
        QVERIFY(open);
        QVERIFY(RecordingDriver::CommandCalls().isEmpty());
        const QList<Box> boxes = TakeBoxes();
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes[0].error);
        QCOMPARE(boxes[0].text, QString("'%1' não é um valor inteiro válido").arg(typed));
    }

    void unknownCaptionReportsCommunicationError()
    {
        Run("ProgramaLinhasEntreCupons1", [&] {
            Inicializacao->SetCaption("Outra");
            Click(Inicializacao->Button1);
        });
        QVERIFY(RecordingDriver::CommandCalls().isEmpty());
        const QList<Box> boxes = TakeBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].caption, QString("Outra"));
        QCOMPARE(boxes[0].text, QString("Erro de comunicação com a impressora"));
    }

    void cancelClosesWithoutCalling()
    {
        bool open = true;
        Run("AlteraSmbolodaMoeda1", [&] {
            Click(Inicializacao->Button2);
            open = Inicializacao->isVisible();
        });
        QVERIFY(!open);
        QVERIFY(RecordingDriver::CommandCalls().isEmpty());
        QVERIFY(TakeBoxes().isEmpty());
    }

    void tabOrder()
    {
        QStringList order;
        Run("ProgramaLinhasEntreCupons1", [&] { order = TabOrder(Inicializacao->Edit1); });
        QCOMPARE(order, QStringList({"Edit1", "Button1", "Button2"}));
    }

    void eachCommandResetsTheField()
    {
        Run("ProgramaLinhasEntreCupons1", [&] {
            Inicializacao->Edit1->clear();
            Type(Inicializacao->Edit1, "5");
            Click(Inicializacao->Button2);
        });
        QString shown;
        Run("ProgramaEspaoEntreLinhas1", [&] { shown = Inicializacao->Edit1->Text(); });
        QCOMPARE(shown, QString("0"));
        QVERIFY(RecordingDriver::CommandCalls().isEmpty());
    }
};

GUI_TEST_MAIN(ValueInputDialog)
#include "InicializacaoImpressora.moc"
