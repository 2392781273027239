// The cheque printing dialog, opened through "Imprime Cheque".
#include "DialogTest.h"

#include "dialogs/ImpressaoCheque.h"

#include <QTest>

#include <memory>

using namespace GuiTest;

namespace {

// The call with the designed fields, with the first arguments replaced.
QString chequeCall(const QString& banco = "001", const QString& valor = "150,00",
                   const QString& favorecido = "Tarvonix", const QString& cidade = "Curitiba",
                   const QString& data = "", const QString& mensagem = "")
{
    return QString("Tarvonix_FI_ImprimeCheque(\"%1\", \"%2\", \"%3\", \"%4\", \"%5\", \"%6\")")
        .arg(banco, valor, favorecido, cidade, data, mensagem);
}

} // namespace

class ChequeDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { designed_ = std::make_unique<DesignedState>(ImpressaoCheques); }

    void init()
    {
        designed_->Restore();
        RecordingDriver::Reset();
        TakeBoxes();
    }

    void prints_data()
    {
        QTest::addColumn<QString>("field"); // empty types nothing
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("call");

        const QString longMessage(300, 'm');
        QTest::newRow("designed values, empty date and message") << "" << "" << chequeCall();
        QTest::newRow("date without slashes") << "MaskEdit1" << "25122026"
                                              << chequeCall("001", "150,00", "Tarvonix", "Curitiba", "25122026");
        QTest::newRow("amount as typed") << "Edit2" << " 1.234,5 " << chequeCall("001", " 1.234,5 ");
        QTest::newRow("empty payee") << "Edit3" << "" << chequeCall("001", "150,00", "");
        QTest::newRow("accented city") << "Edit4" << "São Paulo"
                                       << chequeCall("001", "150,00", "Tarvonix", "S\\xE3o Paulo");
        QTest::newRow("bank stops at 3") << "Edit1" << "0012" << chequeCall("001");
        QTest::newRow("amount stops at 14") << "Edit2" << "123456789012345" << chequeCall("001", "12345678901234");
        QTest::newRow("payee stops at 45") << "Edit3" << QString(46, 'p')
                                           << chequeCall("001", "150,00", QString(45, 'p'));
        QTest::newRow("city stops at 27") << "Edit4" << QString(28, 'c')
                                          << chequeCall("001", "150,00", "Tarvonix", QString(27, 'c'));
        QTest::newRow("message has no limit")
            << "Edit5" << longMessage << chequeCall("001", "150,00", "Tarvonix", "Curitiba", "", longMessage);
    }

    // Imprimir never closes.
    void prints()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, call);

        const Outcome outcome = Press("ImprimeCheque1", ImpressaoCheques->Button1, [&] {
            QCOMPARE(ImpressaoCheques->Caption(), QString("Impressão de Cheques"));
            QCOMPARE(ImpressaoCheques->Button1->text(), QString("&Imprimir"));
            QCOMPARE(ImpressaoCheques->Button2->text(), QString("&Fechar"));
            if (!field.isEmpty()) {
                auto* edit = ImpressaoCheques->findChild<QLineEdit*>(field);
                edit->clear();
                Type(edit, typed);
            }
        });
        QVERIFY(outcome.open);
        QCOMPARE(outcome.calls, QStringList{call});
        QVERIFY(outcome.boxes.isEmpty());
    }

    void failureKeepsTheDialogOpen_data()
    {
        QTest::addColumn<int>("retorno");
        QTest::addColumn<QString>("message");
        QTest::newRow("communication error") << 0 << "Erro de comunicação com a impressora";
        QTest::newRow("bank not found") << -7 << "banco não encontrado no arquivo 'Ondrixal.ini'";
    }

    // The fields stay as typed.
    void failureKeepsTheDialogOpen()
    {
        QFETCH(int, retorno);
        QFETCH(QString, message);
        RecordingDriver::SetReturn("Tarvonix_FI_ImprimeCheque", retorno);
        const Outcome outcome = Press("ImprimeCheque1", ImpressaoCheques->Button1, [] {
            ImpressaoCheques->Edit3->clear();
            Type(ImpressaoCheques->Edit3, "Fulano");
        });
        QVERIFY(outcome.open);
        QCOMPARE(ImpressaoCheques->Edit3->Text(), QString("Fulano"));
        QCOMPARE(outcome.boxes, QList<Box>({{"Impressão de Cheques", message}}));
    }

    // The command sets nothing: the next opening shows what was typed.
    void keepsWhatWasTyped()
    {
        Press("ImprimeCheque1", ImpressaoCheques->Button2, [] {
            ImpressaoCheques->Edit2->clear();
            Type(ImpressaoCheques->Edit2, "99,90");
        });
        const Outcome outcome = Press("ImprimeCheque1", ImpressaoCheques->Button1);
        QCOMPARE(outcome.calls, QStringList{chequeCall("001", "99,90")});
    }

    void tabOrder()
    {
        QStringList order;
        Run("ImprimeCheque1", [&] { order = TabOrder(ImpressaoCheques->Edit1); });
        QCOMPARE(order, QStringList({"Edit1", "Edit2", "Edit3", "Edit4", "MaskEdit1", "Edit5", "Button1", "Button2"}));
    }

    void closeWithoutCalling()
    {
        const Outcome outcome = Press("ImprimeCheque1", ImpressaoCheques->Button2);
        QVERIFY(!outcome.open);
        QVERIFY(outcome.calls.isEmpty());
        QVERIFY(outcome.boxes.isEmpty());
    }

private:
    std::unique_ptr<DesignedState> designed_;
};

GUI_TEST_MAIN(ChequeDialog)
#include "ImpressaoCheque.moc"
