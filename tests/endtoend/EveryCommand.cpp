// Every command of the menu on our libOndrixal.so, one after another, as an
// operator trying them all would: a dialog's OK pressed once on what it
// shows. Whatever the printer makes of each, the operator only ever sees the
// result report's messages, and never an error of the program's own.
#include "EmulatedPrinter.h"
#include "GuiTest.h"

#include "app/Principal.h"

#include <QAbstractButton>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

using namespace GuiTest;

namespace {

// The menu's commands in display order, the quit left out.
QStringList commands(const QList<QAction*>& items)
{
    QStringList names;
    for (QAction* item : items) {
        if (item->menu())
            names += commands(item->menu()->actions());
        else if (!item->isSeparator() && item->objectName() != QLatin1String("Sair1"))
            names << item->objectName();
    }
    return names;
}

// The button that runs a dialog's operation.
QAbstractButton* operationButton(QWidget* form)
{
    for (auto* button : form->findChildren<QAbstractButton*>())
        if (button->text() == QLatin1String("&OK") || button->text() == QLatin1String("&Imprimir"))
            return button;
    return nullptr;
}

bool isReportMessage(const QString& text)
{
    static const QStringList failures = {
        "Erro de comunicação com a impressora",
        "Erro de execução da função",
        "Parâmetro inválido na função",
        "Alíquota não programada",
        "O arquivo de inicialização Ondrixal.ini não foi encontrado",
        "Erro ao tentar abrir a porta de comunicação",
        "impressora desligada ou cabo de comunicação desconectado",
        "banco não encontrado no arquivo 'Ondrixal.ini'",
        "Erro ao criar ou gravar no arquivo 'Status.txt'ou 'Retorno.txt'",
    };
    return failures.contains(text) || text.startsWith("Status da Impressora: ") ||
           text == "Status da impressora: 21 \n Comando não executado" || text.startsWith("\n");
}

} // namespace

class EveryCommand : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        state_ = EmulatedPrinter::Prepare(folder_);
        TakeBoxes();
    }

    void everyCommandOnce()
    {
        const QStringList names = commands(Principal->MainMenu1->actions());
        QCOMPARE(names.size(), 92);
        for (const QString& name : names) {
            Run(name, [] {
                for (QWidget* form : OpenForms())
                    if (QAbstractButton* ok = operationButton(form))
                        Click(ok);
            });
            for (const Box& box : TakeBoxes()) {
                QVERIFY2(!box.error, qPrintable(name + ": " + box.text));
                QVERIFY2(isReportMessage(box.text), qPrintable(name + ": " + box.text));
            }
        }
        QVERIFY(QFile::exists(state_ + "/Status.txt"));
        QVERIFY(QFile::exists(state_ + "/Retorno.txt"));
        QVERIFY(!EmulatedPrinter::PaperRoll(state_).isEmpty());
    }

private:
    QTemporaryDir folder_;
    QString state_;
};

GUI_TEST_MAIN(EveryCommand)
#include "EveryCommand.moc"
