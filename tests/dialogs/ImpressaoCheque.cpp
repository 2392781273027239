// The cheque printing dialog, opened through "Imprime Cheque"; Imprimir
// never closes it.
#include "DialogTest.h"

#include "dialogs/ImpressaoCheque.h"

using namespace GuiTest;

namespace {

// The call with the designed fields, with the first arguments replaced.
QString chequeCall(const QString& banco = "001", const QString& valor = "150,00",
                   const QString& favorecido = "Tarvonix", const QString& cidade = "Curitiba", const QString& data = "",
                   const QString& mensagem = "")
{
    return QString("Tarvonix_FI_ImprimeCheque(\"%1\", \"%2\", \"%3\", \"%4\", \"%5\", \"%6\")")
        .arg(banco, valor, favorecido, cidade, data, mensagem);
}

Dialog impressaoChequeDialog()
{
    return Dialog{"ImprimeCheque1",
                  ImpressaoCheques,
                  ImpressaoCheques->Button1,
                  ImpressaoCheques->Button2,
                  "Tarvonix_FI_ImprimeCheque",
                  "Impressão de Cheques",
                  OnSuccess::StaysOpen};
}

// Its rows in the contracts every dialog keeps (Contracts.cpp).
const bool kImpressaoChequeContract =
    AddContract({"ImpressaoCheque",
                 impressaoChequeDialog,
                 chequeCall("001", "150,00", "Fulano"),
                 "Edit3",
                 "Fulano",
                 {{"bank not found", -7, "banco não encontrado no arquivo 'Ondrixal.ini'"}}});

} // namespace

class ChequeDialog : public QObject {
    Q_OBJECT

    const Dialog dialog_ = impressaoChequeDialog();

private slots:
    void init() { dialog_.Restart(); }

    void captions()
    {
        QCOMPARE(dialog_.CaptionShown(), QString("Impressão de Cheques"));
        QCOMPARE(ImpressaoCheques->Button1->text(), QString("&Imprimir"));
        QCOMPARE(ImpressaoCheques->Button2->text(), QString("&Fechar"));
    }

    void ok_data()
    {
        OkColumns();
        const QString longMessage(300, 'm');
        QTest::newRow("designed values, empty date and message") << ""
                                                                 << "" << QStringList() << chequeCall();
        QTest::newRow("date without slashes")
            << "MaskEdit1"
            << "25122026" << QStringList() << chequeCall("001", "150,00", "Tarvonix", "Curitiba", "25122026");
        QTest::newRow("amount as typed") << "Edit2"
                                         << " 1.234,5 " << QStringList() << chequeCall("001", " 1.234,5 ");
        QTest::newRow("empty payee") << "Edit3"
                                     << "" << QStringList() << chequeCall("001", "150,00", "");
        QTest::newRow("accented city") << "Edit4"
                                       << "São Paulo" << QStringList()
                                       << chequeCall("001", "150,00", "Tarvonix", "S\\xE3o Paulo");
        QTest::newRow("bank stops at 3") << "Edit1"
                                         << "0012" << QStringList() << chequeCall("001");
        QTest::newRow("amount stops at 14")
            << "Edit2"
            << "123456789012345" << QStringList() << chequeCall("001", "12345678901234");
        QTest::newRow("payee stops at 45")
            << "Edit3" << QString(46, 'p') << QStringList() << chequeCall("001", "150,00", QString(45, 'p'));
        QTest::newRow("city stops at 27") << "Edit4" << QString(28, 'c') << QStringList()
                                          << chequeCall("001", "150,00", "Tarvonix", QString(27, 'c'));
        QTest::newRow("message has no limit") << "Edit5" << longMessage << QStringList()
                                              << chequeCall("001", "150,00", "Tarvonix", "Curitiba", "", longMessage);
    }

    void ok() { dialog_.CheckOk(); }

    void closeWithoutCalling() { dialog_.CheckCloseCallsNothing(); }

    // The command sets nothing: the next opening shows what was typed.
    void keepsWhatWasTyped() { dialog_.CheckCloseKeepsWhatWasTyped("Edit2", "99,90", {}, chequeCall("001", "99,90")); }

    void tabOrder()
    {
        // Tab visits the date before the message, the same order as the call's arguments.
        QCOMPARE(dialog_.TabOrderFrom(ImpressaoCheques->Edit1),
                 (QStringList{"Edit1", "Edit2", "Edit3", "Edit4", "MaskEdit1", "Edit5", "Button1", "Button2"}));
    }
};

GUI_TEST_MAIN(ChequeDialog)
#include "ImpressaoCheque.moc"
