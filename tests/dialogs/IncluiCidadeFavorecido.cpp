// The city and payee dialog, opened through "Inclui Cidade e Favorecido".
#include "DialogTest.h"

#include "dialogs/IncluiCidadeFavorecido.h"

#include <QTest>

#include <memory>

using namespace GuiTest;

class CityAndPayeeDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { designed_ = std::make_unique<DesignedState>(InclusaoCidadeFavorecido); }

    void init()
    {
        designed_->Restore();
        RecordingDriver::Reset();
        TakeBoxes();
    }

    void records_data()
    {
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("payee");
        QTest::addColumn<QString>("call");

        QTest::newRow("designed: both empty") << "" << "" << "Tarvonix_FI_IncluiCidadeFavorecido(\"\", \"\")";
        QTest::newRow("city then payee, untrimmed")
            << "Curitiba " << " José da Silva"
            << "Tarvonix_FI_IncluiCidadeFavorecido(\"Curitiba \", \" Jos\\xE9 da Silva\")";
        QTest::newRow("city stops at 27, payee at 45")
            << QString(28, 'c') << QString(46, 'p')
            << QString("Tarvonix_FI_IncluiCidadeFavorecido(\"%1\", \"%2\")").arg(QString(27, 'c'), QString(45, 'p'));
    }

    // Success with a clean status closes without a message.
    void records()
    {
        QFETCH(QString, city);
        QFETCH(QString, payee);
        QFETCH(QString, call);

        const Outcome outcome = Press("IncluiCidadeFavorecido1", InclusaoCidadeFavorecido->Button1, [&] {
            QCOMPARE(InclusaoCidadeFavorecido->Caption(),
                     QString("Inclusão da Cidade e do Favorecido no Arquivo Ini"));
            Type(InclusaoCidadeFavorecido->Edit1, city);
            Type(InclusaoCidadeFavorecido->Edit2, payee);
        });
        QVERIFY(!outcome.open);
        QCOMPARE(outcome.calls, QStringList{call});
        QVERIFY(outcome.boxes.isEmpty());
    }

    void closingFollowsTheReturnCode_data()
    {
        QTest::addColumn<int>("retorno");
        QTest::addColumn<int>("ack");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("message");

        QTest::newRow("refused, still closes")
            << 1 << 21 << true << "Status da impressora: 21 \n Comando não executado";
        QTest::newRow("communication error") << 0 << 6 << false << "Erro de comunicação com a impressora";
        QTest::newRow("ini file missing") << -4 << 6 << false
                                          << "O arquivo de inicialização Ondrixal.ini não foi encontrado";
    }

    // Reported under the dialog's own title, not its caption; the values
    // stay, open or closed.
    void closingFollowsTheReturnCode()
    {
        QFETCH(int, retorno);
        QFETCH(int, ack);
        QFETCH(bool, closes);
        QFETCH(QString, message);
        RecordingDriver::SetReturn("Tarvonix_FI_IncluiCidadeFavorecido", retorno);
        RecordingDriver::SetStatus({ack, 0, 0});

        const Outcome outcome = Press("IncluiCidadeFavorecido1", InclusaoCidadeFavorecido->Button1,
                                      [] { Type(InclusaoCidadeFavorecido->Edit1, "Londrina"); });
        QCOMPARE(outcome.open, !closes);
        QCOMPARE(InclusaoCidadeFavorecido->Edit1->Text(), QString("Londrina"));
        QCOMPARE(outcome.boxes, QList<Box>({{"Inclusão da Cidade e Favorecido", message}}));
    }

    // The command sets nothing: the next opening shows what was typed.
    void keepsWhatWasTyped()
    {
        Press("IncluiCidadeFavorecido1", InclusaoCidadeFavorecido->Button2,
              [] { Type(InclusaoCidadeFavorecido->Edit2, "Fulano"); });
        const Outcome outcome = Press("IncluiCidadeFavorecido1", InclusaoCidadeFavorecido->Button1);
        QCOMPARE(outcome.calls, QStringList{"Tarvonix_FI_IncluiCidadeFavorecido(\"\", \"Fulano\")"});
    }

    void tabOrder()
    {
        QStringList order;
        Run("IncluiCidadeFavorecido1", [&] { order = TabOrder(InclusaoCidadeFavorecido->Edit1); });
        QCOMPARE(order, QStringList({"Edit1", "Edit2", "Button1", "Button2"}));
    }

    void cancelClosesWithoutCalling()
    {
        const Outcome outcome = Press("IncluiCidadeFavorecido1", InclusaoCidadeFavorecido->Button2);
        QVERIFY(!outcome.open);
        QVERIFY(outcome.calls.isEmpty());
        QVERIFY(outcome.boxes.isEmpty());
    }

private:
    std::unique_ptr<DesignedState> designed_;
};

GUI_TEST_MAIN(CityAndPayeeDialog)
#include "IncluiCidadeFavorecido.moc"
