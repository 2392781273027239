// Every command of the menu on our libOndrixal.so, one after another, as an
// operator trying them all would: a dialog's OK pressed once on what it
// shows. Whatever the printer makes of each, the operator only ever sees the
// result report's messages, and never an error of the program's own.
#include "EmulatedPrinter.h"
#include "GuiTest.h"
#include "ReportTexts.h"

#include "app/Principal.h"

#include <QAbstractButton>
#include <QMenu>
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
    return ReportTexts::FailureMessages().contains(text) || text == ReportTexts::kRefusal ||
        text.startsWith("Status da Impressora: ") || text.startsWith("\n");
}

} // namespace

class EveryCommand : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TakeBoxes(); }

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
                QVERIFY2(!box.error(), qPrintable(name + ": " + box.text));
                QVERIFY2(isReportMessage(box.text), qPrintable(name + ": " + box.text));
            }
        }
        QVERIFY(QFile::exists(printer_.State() + "/Status.txt"));
        QVERIFY(QFile::exists(printer_.State() + "/Retorno.txt"));
        QVERIFY(!printer_.PaperRoll().isEmpty());
    }

private:
    EmulatedPrinter printer_;
};

GUI_TEST_MAIN(EveryCommand)
#include "EveryCommand.moc"
