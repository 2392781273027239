// The value input dialog, opened through its three menu commands.
#include "GuiTest.h"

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
        QTest::addColumn<QString>("typed"); // replaces the default; empty keeps it
        QTest::addColumn<QString>("call");

        QTest::newRow("currency symbol default keeps its blank")
            << "AlteraSmbolodaMoeda1" << "Alteração do Símbolo da Moeda" << "Símbolo da Moeda:" << ""
            << "Tarvonix_FI_AlteraSimboloMoeda(\" R\")";
        QTest::newRow("line spacing default")
            << "ProgramaEspaoEntreLinhas1" << "Programação de Espaço Entre Linhas" << "Número de Espaços:" << ""
            << "Tarvonix_FI_EspacoEntreLinhas(0)";
        QTest::newRow("lines between coupons, negative")
            << "ProgramaLinhasEntreCupons1" << "Programação de Linhas Entre Cupons" << "Número de Linhas:" << "-1"
            << "Tarvonix_FI_LinhasEntreCupons(-1)";
        QTest::newRow("typing stops at three characters")
            << "ProgramaLinhasEntreCupons1" << "Programação de Linhas Entre Cupons" << "Número de Linhas:"
            << "1234" << "Tarvonix_FI_LinhasEntreCupons(123)";
    }

    void commands()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, caption);
        QFETCH(QString, label);
        QFETCH(QString, typed);
        QFETCH(QString, call);

        bool closed = false;
        Run(menuItem, [&] {
            QCOMPARE(Inicializacao->Caption(), caption);
            QCOMPARE(Inicializacao->Label1->Caption(), label);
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

    void failureKeepsTheDialogOpen()
    {
        RecordingDriver::SetReturn("Tarvonix_FI_LinhasEntreCupons", 0);
        bool open = false;
        Run("ProgramaLinhasEntreCupons1", [&] {
            Click(Inicializacao->Button1);
            open = Inicializacao->isVisible();
        });
        QVERIFY(open);
        const QList<Box> boxes = TakeBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].caption, QString("Programação de Linhas Entre Cupons"));
        QCOMPARE(boxes[0].text, QString("Erro de comunicação com a impressora"));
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
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("letters") << "1a";
    }

    void notANumber()
    {
        QFETCH(QString, typed);
        bool open = false;
        Run("ProgramaLinhasEntreCupons1", [&] {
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
