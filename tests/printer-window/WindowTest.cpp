// The printer's window on the real widgets: what another process prints and
// sells shows up on the paper and in the state panel; each condition switch
// is a key of Ondrixal.ini that the next driver call obeys, the rest of the
// file untouched; watching never holds the driver up; the call log lists
// refusals with their reasons and keeps serial answers.
#include "CallLogTab.h"
#include "EmulatedPrinter.h"
#include "OtherPrograms.h"
#include "emulator/view/IniConditions.h"
#include "driver/Ondrixal.h"
#include "PaperStrip.h"
#include "Portuguese.h"
#include "PrinterWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QMenu>
#include <QTabWidget>
#include <QDate>
#include <QTreeWidget>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QAbstractItemView>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace ondrixal::view;
using ondrixal::loggedArguments;
using ondrixal::recordOfCall;

namespace {

// The calls stand as elements of a braced list, which C++ evaluates from left to right. They
// therefore run in the order written, and a failed one doesn't stop those after it.
int failures(std::initializer_list<int32_t> results)
{
    int failed = 0;
    for (const int32_t result : results)
        failed += result == 1 ? 0 : 1;
    return failed;
}

QString iniText()
{
    QFile file(QStringLiteral("Ondrixal.ini"));
    // A file that can't be opened reads as empty text.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The file's lines with the `key=` lines left out.
QStringList linesBesides(const QString& text, const QString& key)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // The lines left keep their order, so comparing two results also notices lines that were
    // moved.
    lines.removeIf([&](const QString& line) { return line.startsWith(key + QLatin1Char('=')); });
    return lines;
}

QString label(const PrinterWindow& window, const char* name)
{
    return window.findChild<QLabel*>(name)->text();
}

struct Triple {
    // -1 marks a value the driver didn't fill in, where 0 would look like a good status.
    int32_t ack = -1, st1 = -1, st2 = -1;
};

// Asks for the status of the last call, so it has to follow that call directly, in the same
// process.
Triple status()
{
    Triple t;
    Tarvonix_FI_RetornoImpressora(&t.ack, &t.st1, &t.st2);
    return t;
}

// A coupon opened and cancelled: the day has movement.
void openTheDay()
{
    QCOMPARE(Tarvonix_FI_AbreCupom(""), 1);
    QCOMPARE(Tarvonix_FI_CancelaCupom(), 1);
}

// The entry picked straight from the open list, as a click does.
void choose(QComboBox* combo, int index)
{
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    const QRect place = list->visualRect(list->model()->index(index, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    QTRY_VERIFY(!list->isVisible());
}

QString cell(const QTableView* calls, int row, int column)
{
    return calls->model()->index(row, column).data().toString();
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void couponSoldElsewhereShowsOnPaperAndPanel()
    {
        EmulatedPrinter printer;
        PrinterWindow window;
        window.show();
        const int opened = inAnotherProcess([] {
            return failures({Tarvonix_FI_AbreCupom(""),
                             Tarvonix_FI_VendeItem("001", "Arroz", "FF", "I", "2", 2, "10,00", "$", "0,00"),
                             Tarvonix_FI_VendeItem("002", "Feijao", "FF", "I", "1", 2, "7,50", "$", "0,00")});
        });
        QCOMPARE(opened, 0);
        QTRY_COMPARE(label(window, "documentValue"),
                     QStringLiteral("Cupom fiscal COO 000001: 2 itens, total R$ 27,50, a pagar R$ 27,50"));
        const PaperStrip* paper = window.findChild<PaperStrip*>("paper");
        QVERIFY(paper->toPlainText().contains("Feijao"));
        QVERIFY(!paper->documents().back().finished);

        const int closed = inAnotherProcess([] {
            return failures({Tarvonix_FI_IniciaFechamentoCupom("D", "$", "0,00"),
                             Tarvonix_FI_EfetuaFormaPagamento("Dinheiro", "30,00"),
                             Tarvonix_FI_TerminaFechamentoCupom("")});
        });
        QCOMPARE(closed, 0);
        QTRY_COMPARE(label(window, "documentValue"), QStringLiteral("Nenhum"));
        QCOMPARE(label(window, "ccfValue"), QStringLiteral("000001"));
        QCOMPARE(label(window, "grandTotalValue"), QStringLiteral("R$ 27,50"));
        QCOMPARE(label(window, "dayValue").left(6), QStringLiteral("Aberto"));
        QCOMPARE(label(window, "statusValue"), QStringLiteral("6,0,0: sem erros"));
        // The coupon printed in steps is one document, printed once.
        QCOMPARE(paper->documents().size(), size_t(1));
        QVERIFY(paper->documents().back().finished);
        QCOMPARE(paper->toPlainText().count("Feijao"), 1);
        QVERIFY(paper->toPlainText().contains("TROCO"));

        // A report printed in steps after it: only the report is redrawn,
        // and the strip reads as if drawn whole.
        QCOMPARE(Tarvonix_FI_LeituraX(), 1);
        QCOMPARE(Tarvonix_FI_RelatorioGerencial("Caixa 1"), 1);
        QTRY_COMPARE(paper->documents().size(), size_t(3));
        QCOMPARE(Tarvonix_FI_RelatorioGerencial("Caixa 2"), 1);
        QTRY_VERIFY(paper->toPlainText().contains("Caixa 2"));
        QCOMPARE(paper->toPlainText().count(PaperStrip::cutLine()), 2);
        PaperStrip whole;
        whole.showDocuments(paper->documents());
        QCOMPARE(paper->toPlainText(), whole.toPlainText());
        // The strip follows the newest line, unless the reader scrolled up.
        QScrollBar* bar = paper->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
        bar->setValue(0);
        QCOMPARE(Tarvonix_FI_RelatorioGerencial("Caixa 3"), 1);
        QTRY_VERIFY(paper->toPlainText().contains("Caixa 3"));
        QCOMPARE(bar->value(), 0);
        QTemporaryDir saved;
        const QString path = saved.filePath("leitura.txt");
        QTextCursor end = paper->textCursor();
        end.movePosition(QTextCursor::End);
        const_cast<PaperStrip*>(paper)->setTextCursor(end);
        QVERIFY(window.saveDocumentTo(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), paper->documentText(2));
    }

    // Each switch: the key it writes, and what the next call then answers.
    void eachConditionIsObeyedByTheNextCall()
    {
        struct Case {
            const char* name;
            const char* key;
            std::function<void(PrinterWindow&)> click;
            std::function<bool()> nextCallObeys;
        };
        const auto findCheck = [](PrinterWindow& w, const char* name) { return w.findChild<QCheckBox*>(name); };
        const auto findCombo = [](PrinterWindow& w, const char* name) { return w.findChild<QComboBox*>(name); };
        const Case cases[] = {
            {"desligada", "Power", [&](PrinterWindow& w) { findCheck(w, "power")->click(); },
             [] { return Tarvonix_FI_LeituraX() == -6; }},
            {"sem papel", "Paper", [&](PrinterWindow& w) { choose(findCombo(w, "paperChoice"), 2); },
             [] { return Tarvonix_FI_LeituraX() == 1 && status().st1 == 128 && status().st2 == 1; }},
            {"pouco papel", "Paper", [&](PrinterWindow& w) { choose(findCombo(w, "paperChoice"), 1); },
             [] { return Tarvonix_FI_LeituraX() == 1 && status().st1 == 64 && status().st2 == 0; }},
            {"papel normal", "Paper",
             [&](PrinterWindow& w) {
                 writeIniValue("Ondrixal.ini", "Conditions", "Paper", "low");
                 w.follow();
                 choose(findCombo(w, "paperChoice"), 0);
             },
             [] { return Tarvonix_FI_LeituraX() == 1 && status().st1 == 0; }},
            {"linha com ruído", "NoisyLine", [&](PrinterWindow& w) { findCheck(w, "noisyLine")->click(); },
             [] { return Tarvonix_FI_LeituraX() == 1 && status().st1 == 8 && status().st2 == 1; }},
            {"erro no mecanismo", "MechanismError", [&](PrinterWindow& w) { findCheck(w, "mechanismError")->click(); },
             [] { return Tarvonix_FI_LeituraX() == 1 && (status().st1 & 16) == 16 && status().st2 == 1; }},
            {"erro na CMOS", "CmosError", [&](PrinterWindow& w) { findCheck(w, "cmosError")->click(); },
             [] { return Tarvonix_FI_AcionaGaveta() == 1 && (status().st2 & 33) == 33; }},
            {"cabeça térmica", "PrintHead", [&](PrinterWindow& w) { choose(findCombo(w, "printHead"), 1); },
             [] { return Tarvonix_FI_ForcaImpactoAgulhas(1) != 1 || (status().st2 & 1) == 1; }},
            {"bobina trocada", "Paper",
             [&](PrinterWindow& w) {
                 choose(findCombo(w, "paperChoice"), 2);
                 w.findChild<QPushButton*>("changeRoll")->click();
             },
             [] { return Tarvonix_FI_LeituraX() == 1 && status().st1 == 0; }},
            {"resposta perdida", "ReplyLost", [&](PrinterWindow& w) { findCheck(w, "replyLost")->click(); },
             [] { return Tarvonix_FI_LeituraX() == 0; }},
            {"ocupada", "Busy", [&](PrinterWindow& w) { findCheck(w, "busy")->click(); },
             [] { return Tarvonix_FI_LeituraX() == 1 && status().ack == 21; }},
            {"gaveta fechada", "Drawer", [&](PrinterWindow& w) { choose(findCombo(w, "drawerChoice"), 2); },
             [] {
                 int16_t open = -1;
                 return Tarvonix_FI_AcionaGaveta() == 1 && Tarvonix_FI_VerificaEstadoGaveta(&open) == 1 && open == 0;
             }},
            {"gaveta sempre aberta", "Drawer", [&](PrinterWindow& w) { choose(findCombo(w, "drawerChoice"), 1); },
             [] {
                 int16_t open = -1;
                 return Tarvonix_FI_VerificaEstadoGaveta(&open) == 1 && open == 1;
             }},
            {"gaveta como acionada", "Drawer",
             [&](PrinterWindow& w) {
                 writeIniValue("Ondrixal.ini", "Conditions", "Drawer", "closed");
                 w.follow();
                 choose(findCombo(w, "drawerChoice"), 0);
             },
             [] {
                 int16_t open = -1;
                 return Tarvonix_FI_AcionaGaveta() == 1 && Tarvonix_FI_VerificaEstadoGaveta(&open) == 1 && open == 1;
             }},
            {"gaveta empurrada", "DrawerClosedAt",
             [&](PrinterWindow& w) {
                 QCOMPARE(Tarvonix_FI_AcionaGaveta(), 1);
                 w.findChild<QPushButton*>("closeDrawer")->click();
             },
             [] {
                 int16_t open = -1;
                 return Tarvonix_FI_VerificaEstadoGaveta(&open) == 1 && open == 0;
             }},
            {"dia seguinte", "ClockOffsetDays",
             [&](PrinterWindow& w) {
                 openTheDay();
                 w.findChild<QPushButton*>("nextDay")->click();
             },
             [] { return Tarvonix_FI_AbreCupom("") == 1 && (status().st2 & 1) == 1; }},
        };
        for (const Case& c : cases) {
            EmulatedPrinter printer;
            PrinterWindow window;
            window.show();
            const QString before = iniText();
            c.click(window);
            const QString after = iniText();
            QVERIFY2(c.nextCallObeys(), c.name);
            QVERIFY2(linesBesides(after, c.key) == linesBesides(before, c.key), c.name);
            QCOMPARE(after.count(QRegularExpression("(^|\n)" + QString(c.key) + "=")), 1);
        }
    }

    void nextDayShowsTheReductionDue()
    {
        EmulatedPrinter printer;
        PrinterWindow window;
        openTheDay();
        const QDate today = QDate::fromString(label(window, "clockValue").left(10), QStringLiteral("dd/MM/yyyy"));
        window.findChild<QPushButton*>("nextDay")->click();
        QTRY_VERIFY2(label(window, "dayValue").startsWith("Redução Z pendente"), qPrintable(label(window, "dayValue")));
        QCOMPARE(window.findChild<QSpinBox*>("clockOffsetDays")->value(), 1);
        QCOMPARE(QDate::fromString(label(window, "clockValue").left(10), QStringLiteral("dd/MM/yyyy")),
                 today.addDays(1));
    }

    // A table sale shows in the programming tab, beside the rates and forms.
    void tableSaleShowsWithItsItems()
    {
        EmulatedPrinter printer;
        PrinterWindow window;
        QCOMPARE(Tarvonix_FIR_RegistraVenda("0012", "7", "Coca lata", "FF", "2,000", "4,50", "A", "0,00"), 1);
        const QTreeWidget* tree = window.findChild<QTreeWidget*>("programming");
        const auto group = [&](const QString& title) -> const QTreeWidgetItem* {
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                if (tree->topLevelItem(i)->text(0) == title)
                    return tree->topLevelItem(i);
            return nullptr;
        };
        QTRY_VERIFY(group(QStringLiteral("Mesas abertas")) &&
                    group(QStringLiteral("Mesas abertas"))->childCount() == 1);
        const QTreeWidgetItem* table = group(QStringLiteral("Mesas abertas"))->child(0);
        QCOMPARE(table->text(0), QStringLiteral("Mesa 12"));
        QCOMPARE(table->text(2), QStringLiteral("R$ 9,00"));
        QCOMPARE(table->child(0)->text(0), QStringLiteral("7 Coca lata"));
        QVERIFY(group(QStringLiteral("Alíquotas"))->childCount() > 0);
        QCOMPARE(group(QStringLiteral("Formas de pagamento"))->child(0)->text(0), QStringLiteral("Dinheiro"));
    }

    // A hand edit of Ondrixal.ini shows on the switches, and showing it
    // writes nothing back.
    void handEditsShowOnTheSwitches()
    {
        EmulatedPrinter printer;
        PrinterWindow window;
        writeIniValue("Ondrixal.ini", "Conditions", "Power", "off");
        writeIniValue("Ondrixal.ini", "Conditions", "Drawer", "open");
        struct stat edited { };
        QCOMPARE(stat("Ondrixal.ini", &edited), 0);
        QTRY_VERIFY(!window.findChild<QCheckBox*>("power")->isChecked());
        QCOMPARE(window.findChild<QComboBox*>("drawerChoice")->currentIndex(), 1);
        QCOMPARE(label(window, "powerValue"), QStringLiteral("Desligada"));
        struct stat after { };
        QCOMPARE(stat("Ondrixal.ini", &after), 0);
        QCOMPARE(after.st_ino, edited.st_ino);
    }

    // The status of the last call, read from Status.txt, with its messages.
    void lastStatusIsDecoded()
    {
        EmulatedPrinter printer;
        PrinterWindow window;
        choose(window.findChild<QComboBox*>("paperChoice"), 1);
        // No coupon is open, so the printer refuses. The call still returns 1, because the
        // exchange itself worked, and the refusal shows in st2. Little paper adds 64 in st1, which
        // gives 6,64,1.
        QCOMPARE(Tarvonix_FI_CancelaItemAnterior(), 1);
        QTRY_COMPARE(label(window, "statusValue"), QStringLiteral("6,64,1: Pouco papel; Comando não executado"));
    }

    // Found from the cursor on, going round the roll's end.
    void searchGoesRoundTheRoll()
    {
        EmulatedPrinter printer;
        PrinterWindow window;
        for (int i = 0; i < 3; ++i)
            QCOMPARE(Tarvonix_FI_LeituraX(), 1);
        PaperStrip* paper = window.findChild<PaperStrip*>("paper");
        // The search works on the strip's text, so all three readings must be there before the
        // first click.
        QTRY_COMPARE(paper->documents().size(), size_t(3));
        QTest::keyClicks(window.findChild<QLineEdit*>("searchEdit"), "LEITURA X");
        QPushButton* next = window.findChild<QPushButton*>("findNext");
        // The fourth search starts behind the last match and comes round to the first document.
        const int found[] = {0, 1, 2, 0};
        for (const int document : found) {
            next->click();
            QCOMPARE(paper->textCursor().selectedText(), QStringLiteral("LEITURA X"));
            QCOMPARE(paper->currentDocument(), document);
        }
        // These keys are added to what the field already holds, which makes the text "LEITURA X de
        // ontem".
        QTest::keyClicks(window.findChild<QLineEdit*>("searchEdit"), " de ontem");
        next->click();
        QCOMPARE(label(window, "searchResult"), QStringLiteral("\"LEITURA X de ontem\" não está no papel"));
    }

    // A driver that waits at most a millisecond for the printer's lock, and
    // a window reading the memory and its call log all the while: no call
    // finds the printer taken or fails.
    void watchingNeverHoldsTheDriverUp()
    {
        EmulatedPrinter printer;
        writeIniValue("Ondrixal.ini", "Printer", "LockTimeoutMs", "1");
        DatabaseCallLog log((printer.State() + "/memoria.db").toStdString());
        PrinterWindow window(&log);
        const pid_t seller = fork();
        if (seller == 0) {
            int failed = 0;
            for (int i = 0; i < 40; ++i)
                failed += failures({Tarvonix_FI_AbreCupom(""),
                                    Tarvonix_FI_VendeItem("001", "Arroz", "FF", "I", "1", 2, "1,00", "$", "0,00"),
                                    Tarvonix_FI_IniciaFechamentoCupom("D", "$", "0,00"),
                                    Tarvonix_FI_EfetuaFormaPagamento("Dinheiro", "1,00"),
                                    Tarvonix_FI_TerminaFechamentoCupom("")});
            _exit(failed);
        }
        int status = 0;
        int looks = 0;
        while (waitpid(seller, &status, WNOHANG) == 0) {
            window.follow();
            ++looks;
        }
        QVERIFY(looks > 1);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        QTRY_COMPARE(label(window, "ccfValue"), QStringLiteral("000040"));
        QTRY_COMPARE(window.findChild<QTableView*>("calls")->model()->rowCount(), 200);
    }

    // Calls made by another program reach the log tab from the printer's
    // memory: a refusal with its reason as Retorno.txt gave it, and a
    // serial reading with the text it sent.
    void logTabReadsTheCallsOfTheMemory()
    {
        EmulatedPrinter printer;
        DatabaseCallLog log((printer.State() + "/memoria.db").toStdString());
        PrinterWindow window(&log);
        QTableView* calls = window.findChild<QTableView*>("calls");
        const auto reply = [&] {
            QFile file(printer.State() + "/Retorno.txt");
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        // No coupon is open: the printer refuses, and says why.
        QCOMPARE(inAnotherProcess([] {
                     return Tarvonix_FI_TerminaFechamentoCupom("At\xe9 logo") == 1 && status().st2 == 1 ? 0 : 1;
                 }),
                 0);
        const QString refusal = reply();
        QTRY_COMPARE(calls->model()->rowCount(), 1);
        QCOMPARE(cell(calls, 0, CallLogTab::Function), QStringLiteral("TerminaFechamentoCupom"));
        QCOMPARE(cell(calls, 0, CallLogTab::ReturnCode), QStringLiteral("1"));
        QVERIFY(cell(calls, 0, CallLogTab::Status).endsWith(QStringLiteral(",1")));
        QVERIFY(!cell(calls, 0, CallLogTab::Reason).isEmpty());
        QVERIFY2(refusal.contains("Motivo: " + cell(calls, 0, CallLogTab::Reason) + "\n"), qPrintable(refusal));
        QVERIFY(cell(calls, 0, CallLogTab::Process) != QString::number(getpid()));
        calls->selectRow(0);
        QCOMPARE(label(window, "callArguments").section('\n', 0, 0),
                 QStringLiteral("Tarvonix_FI_TerminaFechamentoCupom(\"Até logo\")"));
        QCOMPARE(window.findChild<QPlainTextEdit*>("answerText")->toPlainText(), refusal);

        QCOMPARE(inAnotherProcess([] { return failures({Tarvonix_FI_LeituraXSerial()}); }), 0);
        QTRY_COMPARE(calls->model()->rowCount(), 2);
        calls->selectRow(1);
        const QString reading = window.findChild<QPlainTextEdit*>("answerText")->toPlainText();
        QVERIFY(reading.contains(QStringLiteral("LEITURA X")));
        QCOMPARE(reading, reply());
    }

    // A call the printer never answered (-6, the printer off) in the panel
    // and in the log, with its reason; the status bits say there is none.
    void callAnsweredOffIsShownInPanelAndLog()
    {
        EmulatedPrinter printer;
        PrinterWindow window;
        QCOMPARE(Tarvonix_FI_LeituraX(), 1);
        window.findChild<QCheckBox*>("power")->click();
        QCOMPARE(Tarvonix_FI_LeituraX(), -6);
        QTRY_COMPARE(label(window, "lastCallValue"),
                     QStringLiteral("Tarvonix_FI_LeituraX: retorno -6\na impressora está desligada"));
        QVERIFY(label(window, "statusValue").startsWith(QStringLiteral("Nenhum: a chamada retornou -6")));
        QCOMPARE(label(window, "st1Bit7"), QStringLiteral("-"));
        const QTableView* calls = window.findChild<QTableView*>("calls");
        QTRY_COMPARE(calls->model()->rowCount(), 2);
        QCOMPARE(cell(calls, 1, CallLogTab::ReturnCode), QStringLiteral("-6"));
        QCOMPARE(cell(calls, 1, CallLogTab::Reason), QStringLiteral("a impressora está desligada"));
    }

    // At the window's own size: the reason of a refusal whole in the panel
    // (wrapped, all of its lines shown, the switches where they were) and
    // in the log's row, its start visible and the whole in its tooltip.
    void refusalReasonShownWholeAtTheDefaultSize()
    {
        EmulatedPrinter printer;
        PrinterWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCheckBox* busy = window.findChild<QCheckBox*>("busy");
        const QPoint switchAt = busy->mapTo(&window, QPoint());
        QCOMPARE(Tarvonix_FI_ReducaoZ("", ""), 1);
        QCOMPARE(Tarvonix_FI_AbreCupom(""), 1);
        const QString reason = QString::fromStdString(PrinterView().facts().lastAnswer->reason);
        QVERIFY(reason.length() > 60);
        QLabel* last = window.findChild<QLabel*>("lastCallValue");
        QTRY_VERIFY(last->text().endsWith(reason));
        QTRY_VERIFY(last->height() >= last->heightForWidth(last->width()));
        QVERIFY(last->wordWrap());
        QCOMPARE(busy->mapTo(&window, QPoint()), switchAt);

        window.findChild<QTabWidget*>("tabs")->setCurrentIndex(2);
        QTableView* calls = window.findChild<QTableView*>("calls");
        QTRY_COMPARE(calls->model()->rowCount(), 2);
        QCOMPARE(calls->model()->index(1, CallLogTab::Reason).data(Qt::ToolTipRole).toString(), reason);
        const QHeaderView* header = calls->horizontalHeader();
        const int reasonStarts = header->sectionViewportPosition(CallLogTab::Reason);
        QVERIFY2(reasonStarts + 20 * calls->fontMetrics().averageCharWidth() <= calls->viewport()->width(),
                 qPrintable(QStringLiteral("%1 of %2").arg(reasonStarts).arg(calls->viewport()->width())));
    }

    // A write that fails: the switch shows the file as it still is, and why.
    void failedConditionWriteLeavesTheSwitchTrue()
    {
        EmulatedPrinter printer;
        PrinterWindow window;
        const QString before = iniText();
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlim_t soft = limit.rlim_cur;
        signal(SIGXFSZ, SIG_IGN);
        limit.rlim_cur = 0; // no file may grow: the ini's temporary cannot be written
        setrlimit(RLIMIT_FSIZE, &limit);
        window.findChild<QCheckBox*>("busy")->click();
        limit.rlim_cur = soft;
        setrlimit(RLIMIT_FSIZE, &limit);
        QCOMPARE(iniText(), before);
        QVERIFY(!window.findChild<QCheckBox*>("busy")->isChecked());
        QVERIFY2(label(window, "conditionsError").startsWith(QStringLiteral("Não foi possível gravar Busy=yes no ")),
                 qPrintable(label(window, "conditionsError")));
        QVERIFY(label(window, "conditionsError").endsWith(QStringLiteral("o arquivo passaria do tamanho permitido")));
    }

    // Following the newest line holds whatever the font: a wide one that
    // brings a horizontal scroll bar, which shrinks the viewport under it.
    // Scrolled up, the strip stays; the button takes it back to the end.
    void paperFollowsTheNewestLineInAnyFont()
    {
        EmulatedPrinter printer;
        PrinterWindow window;
        window.show();
        PaperStrip* paper = window.findChild<PaperStrip*>("paper");
        QFont wide = paper->font();
        wide.setPointSize(wide.pointSize() * 3);
        paper->setFont(wide);
        QScrollBar* bar = paper->verticalScrollBar();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(Tarvonix_FI_LeituraX(), 1);
        QTRY_COMPARE(paper->documents().size(), size_t(3));
        QTRY_VERIFY(paper->horizontalScrollBar()->isVisible());
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
        QPushButton* newest = window.findChild<QPushButton*>("newestLine");
        QVERIFY(!newest->isEnabled());
        bar->setValue(0);
        QVERIFY(newest->isEnabled());
        QCOMPARE(Tarvonix_FI_LeituraX(), 1);
        QTRY_COMPARE(paper->documents().size(), size_t(4));
        QCOMPARE(bar->value(), 0);
        newest->click();
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(!newest->isEnabled());
    }

    // "Trocar bobina": the strip starts anew, the roll's file keeps all.
    void newRollStartsAnEmptyStrip()
    {
        EmulatedPrinter printer;
        PrinterWindow window;
        QCOMPARE(Tarvonix_FI_LeituraX(), 1);
        PaperStrip* paper = window.findChild<PaperStrip*>("paper");
        QTRY_COMPARE(paper->documents().size(), size_t(1));
        window.findChild<QPushButton*>("changeRoll")->click();
        QCOMPARE(paper->documents().size(), size_t(0));
        QCOMPARE(Tarvonix_FI_LeituraX(), 1);
        QTRY_COMPARE(paper->documents().size(), size_t(1));
        QCOMPARE(paper->documents()[0].coo, int64_t(2));
    }

    // The memory deleted for a new printer while the window is open: the
    // paper, the panel and the log start again, the log's ids from 1.
    void windowFollowsAMemoryMadeAnew()
    {
        EmulatedPrinter printer;
        PrinterWindow window;
        const QTableView* calls = window.findChild<QTableView*>("calls");
        for (int i = 0; i < 3; ++i)
            QCOMPARE(Tarvonix_FI_LeituraX(), 1);
        QTRY_COMPARE(calls->model()->rowCount(), 3);
        QTRY_COMPARE(label(window, "cooValue"), QStringLiteral("000003"));
        QDir state(printer.State());
        for (const QString& file : state.entryList(QDir::Files))
            QVERIFY(state.remove(file));
        QCOMPARE(Tarvonix_FI_LeituraX(), 1);
        QTRY_COMPARE(label(window, "cooValue"), QStringLiteral("000001"));
        QTRY_COMPARE(calls->model()->rowCount(), 1);
        QCOMPARE(cell(calls, 0, CallLogTab::Function), QStringLiteral("LeituraX"));
        QTRY_COMPARE(window.findChild<PaperStrip*>("paper")->documents().size(), size_t(1));
        QCOMPARE(Tarvonix_FI_LeituraX(), 1);
        QTRY_COMPARE(calls->model()->rowCount(), 2);
    }

    // With no fallback to speak of, the files' change notices alone bring
    // each change: another program's call, the ini replaced by a rename
    // while another program holds the old one open, then written in place
    // (the watch follows the path, not the file it first named), and the
    // memory deleted and made anew.
    void changesShowAsTheFilesChange()
    {
        EmulatedPrinter printer;
        PrinterWindow window;
        window.setFallbackInterval(3600 * 1000);
        const QTableView* calls = window.findChild<QTableView*>("calls");
        QCOMPARE(inAnotherProcess([] { return failures({Tarvonix_FI_LeituraX()}); }), 0);
        QTRY_COMPARE(window.findChild<PaperStrip*>("paper")->documents().size(), size_t(1));
        QTRY_COMPARE(calls->model()->rowCount(), 1);
        QTRY_COMPARE(label(window, "cooValue"), QStringLiteral("000001"));

        const QCheckBox* busy = window.findChild<QCheckBox*>("busy");
        const QString ini = iniText();
        QFile held(QStringLiteral("Ondrixal.ini")); // open elsewhere: the file replaced lives on
        QVERIFY(held.open(QIODevice::ReadOnly));
        QFile copy(QStringLiteral("Ondrixal.ini.new"));
        QVERIFY(copy.open(QIODevice::WriteOnly) && copy.write((ini + "\n[Conditions]\nBusy=yes\n").toUtf8()) > 0);
        copy.close();
        QCOMPARE(std::rename("Ondrixal.ini.new", "Ondrixal.ini"), 0);
        QTRY_VERIFY(busy->isChecked());
        QFile inPlace(QStringLiteral("Ondrixal.ini"));
        QVERIFY(inPlace.open(QIODevice::WriteOnly) && inPlace.write((ini + "\n[Conditions]\nBusy=no\n").toUtf8()) > 0);
        inPlace.close();
        QTRY_VERIFY(!busy->isChecked());

        QDir state(printer.State());
        for (const QString& file : state.entryList(QDir::Files))
            QVERIFY(state.remove(file));
        QCOMPARE(inAnotherProcess([] { return failures({Tarvonix_FI_LeituraX(), Tarvonix_FI_LeituraX()}); }), 0);
        QTRY_COMPARE(label(window, "cooValue"), QStringLiteral("000002"));
        QTRY_COMPARE(calls->model()->rowCount(), 2);
    }

    // The memory's folder deleted and made anew, in a folder nobody
    // watches: no notice tells, the fallback's look finds the new memory.
    void aFolderMadeAnewIsFoundByTheFallback()
    {
        EmulatedPrinter printer;
        const QString folder = printer.State() + "/far/printer";
        QVERIFY(QDir().mkpath(folder));
        writeIniValue("Ondrixal.ini", "Paths", "StateDir", folder.toStdString());
        PrinterWindow window;
        QCOMPARE(inAnotherProcess([] { return failures({Tarvonix_FI_LeituraX(), Tarvonix_FI_LeituraX()}); }), 0);
        QTRY_COMPARE(label(window, "cooValue"), QStringLiteral("000002"));
        QVERIFY(QDir(folder).removeRecursively());
        QTRY_COMPARE(label(window, "cooValue"), QStringLiteral("000000"));
        // The looks the deletion's notices asked for are over.
        QTest::qWait(3 * PrinterWindow::kFollowIntervalMs);
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(inAnotherProcess([] { return failures({Tarvonix_FI_LeituraX()}); }), 0);
        QTRY_COMPARE(label(window, "cooValue"), QStringLiteral("000001"));
        QTRY_COMPARE(window.findChild<QTableView*>("calls")->model()->rowCount(), 1);
    }

    // Qt's own texts in Portuguese: a text field's context menu.
    void qtsOwnTextsArePortuguese()
    {
        QVERIFY(speakPortuguese(*QCoreApplication::instance()));
        QLineEdit field;
        std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions())
            texts << action->text().remove(QLatin1Char('&'));
        QVERIFY2(texts.filter(QRegularExpression("^Selecionar tudo|^Copiar")).size() == 2, qPrintable(texts.join("|")));
    }

    void logShowsRefusalsAndSerialAnswers()
    {
        EmulatedPrinter printer;
        MemoryCallLog log;
        log.append(recordOfCall("Tarvonix_FI_CancelaItemAnterior", {},
                                ondrixal::Result::refused(0, 0, "nenhum cupom fiscal está aberto"), ""));
        char answer[8] = {};
        char* buffer = answer; // as a driver function has its answer place
        int32_t flags = 0;
        log.append(recordOfCall("Tarvonix_FI_VendeItem", loggedArguments("001", "P\xe3o", int16_t(2), buffer, &flags),
                                ondrixal::Result::failed(ondrixal::code::kBadParameter, "quantidade inválida"), ""));
        PrinterWindow window(&log);
        QTableView* calls = window.findChild<QTableView*>("calls");
        QCOMPARE(calls->model()->rowCount(), 2);
        QCOMPARE(cell(calls, 0, CallLogTab::Reason), QStringLiteral("nenhum cupom fiscal está aberto"));
        QCOMPARE(cell(calls, 0, CallLogTab::Status), QStringLiteral("6,0,1"));
        QCOMPARE(cell(calls, 1, CallLogTab::ReturnCode), QStringLiteral("-2"));
        calls->selectRow(1);
        QCOMPARE(label(window, "callArguments").section('\n', 0, 0),
                 QStringLiteral("Tarvonix_FI_VendeItem(\"001\", \"Pão\", 2, (resposta), (resposta))"));

        // The rows shown, by their place in the whole log (one function each).
        const QStringList logged = {"CancelaItemAnterior", "VendeItem", "LeituraXSerial"};
        const auto visibleRows = [&] {
            QList<int> rows;
            for (int row = 0; row < calls->model()->rowCount(); ++row)
                rows << logged.indexOf(cell(calls, row, CallLogTab::Function));
            return rows;
        };
        // A call that arrives while a filter is on is filtered too.
        QComboBox* result = window.findChild<QComboBox*>("resultFilter");
        result->setCurrentIndex(2);
        const std::string reading = "LEITURA X\nCOO: 000001\n";
        log.append(recordOfCall("Tarvonix_FI_LeituraXSerial", {}, ondrixal::Result::ok(), reading));
        QComboBox* function = window.findChild<QComboBox*>("functionFilter");
        QTRY_VERIFY(function->findText("LeituraXSerial") > 0);
        QCOMPARE(visibleRows(), QList<int>{0});

        const struct {
            int index;
            QList<int> rows;
        } byResult[] = {{1, {2}}, {2, {0}}, {3, {1}}, {0, {0, 1, 2}}};
        for (const auto& filter : byResult) {
            result->setCurrentIndex(filter.index);
            QCOMPARE(visibleRows(), filter.rows);
        }
        function->setCurrentText("LeituraXSerial");
        QCOMPARE(visibleRows(), QList<int>{2});

        calls->selectRow(0);
        QVERIFY(window.findChild<QPlainTextEdit*>("answerText")
                    ->toPlainText()
                    .endsWith("Resposta:\n" + QString::fromStdString(reading)));
        QVERIFY(window.findChild<QPushButton*>("saveAnswer")->isEnabled());
        QTemporaryDir saved;
        QVERIFY(window.findChild<CallLogTab*>()->saveAnswerTo(saved.filePath("leitura.txt")));
        QFile file(saved.filePath("leitura.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().toStdString(), reading);
    }
};

// Real widgets need a QApplication, which this macro creates.
QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
