// The management report dialog, opened through "Relatório &Gerencial".
#include "DialogTest.h"

#include "dialogs/RelatorioGerencial.h"

using namespace GuiTest;

namespace {

// The text must come escaped as the recording shows it: a line break as \r\n and "ó" as \xF3, each
// with a doubled backslash in the source.
QString relatorio(const QString& text)
{
    return QStringLiteral("Tarvonix_FI_RelatorioGerencial(\"%1\")").arg(text);
}

const QString kRelatorioInicial = relatorio("Texto a ser impresso no relat\\xF3rio");

Dialog relatorioGerencialDialog()
{
    return Dialog{"RelatrioGerencial1",
                  RelatorioGerencial1,
                  RelatorioGerencial1->Button1,
                  RelatorioGerencial1->Button2,
                  "Tarvonix_FI_RelatorioGerencial",
                  "Relatório Gerencial",
                  OnSuccess::StaysOpen};
}

// Its rows in the contracts every dialog keeps (Contracts.cpp).
const bool kRelatorioGerencialContract =
    AddContract({"RelatorioGerencial", relatorioGerencialDialog, kRelatorioInicial, {}, {}, {}, kRelatorioInicial});

} // namespace

class ManagementReportDialog : public QObject {
    Q_OBJECT

    const Dialog dialog_ = relatorioGerencialDialog();

private slots:
    void init() { dialog_.Restart(); }

    // The memo's lines reach the driver as one text, joined by CR LF.
    void ok_data()
    {
        OkColumns();
        QTest::newRow("designed text") << ""
                                       << "" << QStringList() << kRelatorioInicial;
        QTest::newRow("lines joined by CR LF")
            << "Memo1"
            << "Linha um\n\nLinha três " << QStringList() << relatorio("Linha um\\r\\n\\r\\nLinha tr\\xEAs ");
        QTest::newRow("a last empty line") << "Memo1"
                                           << "Fim\n"
                                           << QStringList() << relatorio("Fim\\r\\n");
        QTest::newRow("emptied") << "Memo1"
                                 << "" << QStringList() << relatorio("");
        QTest::newRow("stops at 618 characters")
            << "Memo1" << QString(620, 'a') << QStringList() << relatorio(QString(618, 'a'));
        QTest::newRow("a line break counts as two characters")
            << "Memo1" << QString(300, 'a') + "\n" + QString(400, 'b') << QStringList()
            << relatorio(QString(300, 'a') + "\\r\\n" + QString(316, 'b'));
    }

    void ok() { dialog_.CheckOk(); }

    void fecharKeepsWhatWasTyped()
    {
        QCOMPARE(RelatorioGerencial1->Button2->text(), QString("&Fechar"));
        dialog_.CheckCloseKeepsWhatWasTyped("Memo1", "Caixa 1", {}, relatorio("Caixa 1"));
    }

    // Tab leaves the memo instead of going into its text.
    void tabOrder()
    {
        QStringList order;
        QString text;
        // The text is read after the tab walk and within the same run, so a tab character that
        // went into the memo would show up in it.
        Run("RelatrioGerencial1", [&] {
            order = TabOrder(RelatorioGerencial1->Memo1);
            text = RelatorioGerencial1->Memo1->Text();
        });
        QCOMPARE(order, (QStringList{"Memo1", "Button1", "Button2"}));
        // Plain "ó" here and not \xF3, as this is read from the memo and not from a recorded call.
        QCOMPARE(text, QString("Texto a ser impresso no relatório"));
    }
};

GUI_TEST_MAIN(ManagementReportDialog)
#include "RelatorioGerencial.moc"
