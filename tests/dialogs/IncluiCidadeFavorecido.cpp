// The city and payee dialog, opened through "Inclui Cidade e Favorecido".
#include "DesignedState.h"
#include "GuiTest.h"
#include "TabOrder.h"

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
            << "Curitiba " << " José da Silva" << "Tarvonix_FI_IncluiCidadeFavorecido(\"Curitiba \", \" Jos\\xE9 da Silva\")";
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

        bool closed = false;
        Run("IncluiCidadeFavorecido1", [&] {
            QCOMPARE(InclusaoCidadeFavorecido->Caption(),
                     QString("Inclusão da Cidade e do Favorecido no Arquivo Ini"));
            Type(InclusaoCidadeFavorecido->Edit1, city);
            Type(InclusaoCidadeFavorecido->Edit2, payee);
            Click(InclusaoCidadeFavorecido->Button1);
            closed = !InclusaoCidadeFavorecido->isVisible();
        });
        QVERIFY(closed);
        QCOMPARE(RecordingDriver::CommandCalls(), QStringList{call});
        QVERIFY(TakeBoxes().isEmpty());
    }

    void closingFollowsTheReturnCode_data()
    {
        QTest::addColumn<int>("retorno");
        QTest::addColumn<int>("ack");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("message");

        QTest::newRow("refused, still closes") << 1 << 21 << true << "Status da impressora: 21 \n Comando não executado";
        QTest::newRow("communication error") << 0 << 6 << false << "Erro de comunicação com a impressora";
        QTest::newRow("ini file missing") << -4 << 6 << false
                                          << "O arquivo de inicialização Ondrixal.ini não foi encontrado";
    }

    // Reported under the dialog's own title, not its caption; the values
    // stay when it stays open.
    void closingFollowsTheReturnCode()
    {
        QFETCH(int, retorno);
        QFETCH(int, ack);
        QFETCH(bool, closes);
        QFETCH(QString, message);
        RecordingDriver::SetReturn("Tarvonix_FI_IncluiCidadeFavorecido", retorno);
        RecordingDriver::SetStatus({ack, 0, 0});

        bool open = false;
        QString city;
        Run("IncluiCidadeFavorecido1", [&] {
            Type(InclusaoCidadeFavorecido->Edit1, "Londrina");
            Click(InclusaoCidadeFavorecido->Button1);
            open = InclusaoCidadeFavorecido->isVisible();
            city = InclusaoCidadeFavorecido->Edit1->Text();
        });
        QCOMPARE(open, !closes);
        QCOMPARE(city, QString("Londrina"));
        const QList<Box> boxes = TakeBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].caption, QString("Inclusão da Cidade e Favorecido"));
        QCOMPARE(boxes[0].text, message);
    }

    // The command sets nothing: the next opening shows what was typed.
    void keepsWhatWasTyped()
    {
        Run("IncluiCidadeFavorecido1", [&] {
            Type(InclusaoCidadeFavorecido->Edit2, "Fulano");
            Click(InclusaoCidadeFavorecido->Button2);
        });
        Run("IncluiCidadeFavorecido1", [&] { Click(InclusaoCidadeFavorecido->Button1); });
        QCOMPARE(RecordingDriver::CommandCalls(), QStringList{"Tarvonix_FI_IncluiCidadeFavorecido(\"\", \"Fulano\")"});
    }

    void tabOrder()
    {
        QStringList order;
        Run("IncluiCidadeFavorecido1", [&] { order = TabOrder(InclusaoCidadeFavorecido->Edit1); });
        QCOMPARE(order, QStringList({"Edit1", "Edit2", "Button1", "Button2"}));
    }

    void cancelClosesWithoutCalling()
    {
        bool open = true;
        Run("IncluiCidadeFavorecido1", [&] {
            Click(InclusaoCidadeFavorecido->Button2);
            open = InclusaoCidadeFavorecido->isVisible();
        });
        QVERIFY(!open);
        QVERIFY(RecordingDriver::CommandCalls().isEmpty());
        QVERIFY(TakeBoxes().isEmpty());
    }

private:
    std::unique_ptr<DesignedState> designed_;
};

GUI_TEST_MAIN(CityAndPayeeDialog)
#include "IncluiCidadeFavorecido.moc"
