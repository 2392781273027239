#include "PrinterWindow.h"

#include "CallLogTab.h"
#include "emulator/view/IniConditions.h"
#include "emulator/view/PanelTexts.h"
#include "SaveText.h"
#include "ui_PrinterWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QTimer>

using namespace ondrixal;
using namespace ondrixal::view;

namespace {

QString statusText(const std::optional<StatusTriple>& triple)
{
    return triple ? QString::fromStdString(view::statusText(*triple)) : QStringLiteral("Nenhuma chamada ainda");
}

// A file as its user names it: under the home folder, from "~".
QString shownPath(const QString& path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    const QString home = QDir::homePath();
    return file.startsWith(home + QLatin1Char('/')) ? QStringLiteral("~") + file.mid(home.size()) : file;
}

const char* const kPaperValues[] = {"ok", "low", "out"};
const char* const kDrawerValues[] = {"auto", "open", "closed"};

} // namespace

PrinterWindow::PrinterWindow(const CallLog* log, QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::PrinterWindow>())
{
    ui_->setupUi(this);
    ui_->splitter->setStretchFactor(0, 0);
    ui_->splitter->setStretchFactor(1, 1);
    log_ = new CallLogTab({ui_->calls, ui_->functionFilter, ui_->resultFilter, ui_->answerText, ui_->saveAnswer}, log, this);
    connect(ui_->searchEdit, &QLineEdit::returnPressed, this, [this] { findOnPaper(false); });
    connect(ui_->findNext, &QPushButton::clicked, this, [this] { findOnPaper(false); });
    connect(ui_->findPrevious, &QPushButton::clicked, this, [this] { findOnPaper(true); });
    connect(ui_->saveDocument, &QPushButton::clicked, this, &PrinterWindow::askAndSaveDocument);
    connectConditions();
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &PrinterWindow::follow);
    timer->start(kFollowIntervalMs);
    follow();
}

PrinterWindow::~PrinterWindow() = default;

void PrinterWindow::connectConditions()
{
    connect(ui_->power, &QCheckBox::toggled, this,
            [this](bool on) { setCondition("Conditions", "Power", on ? QStringLiteral("on") : QStringLiteral("off")); });
    connect(ui_->replyLost, &QCheckBox::toggled, this,
            [this](bool on) { setCondition("Conditions", "ReplyLost", on ? QStringLiteral("yes") : QStringLiteral("no")); });
    connect(ui_->busy, &QCheckBox::toggled, this,
            [this](bool on) { setCondition("Conditions", "Busy", on ? QStringLiteral("yes") : QStringLiteral("no")); });
    connect(ui_->paperChoice, &QComboBox::activated, this,
            [this](int index) { setCondition("Conditions", "Paper", QString::fromLatin1(kPaperValues[index])); });
    connect(ui_->changeRoll, &QPushButton::clicked, this, [this] { setCondition("Conditions", "Paper", QStringLiteral("ok")); });
    connect(ui_->drawerChoice, &QComboBox::activated, this,
            [this](int index) { setCondition("Conditions", "Drawer", QString::fromLatin1(kDrawerValues[index])); });
    connect(ui_->clockOffsetDays, &QSpinBox::editingFinished, this,
            [this] { setCondition("Printer", "ClockOffsetDays", QString::number(ui_->clockOffsetDays->value())); });
    connect(ui_->nextDay, &QPushButton::clicked, this, [this] {
        ui_->clockOffsetDays->setValue(ui_->clockOffsetDays->value() + 1);
        setCondition("Printer", "ClockOffsetDays", QString::number(ui_->clockOffsetDays->value()));
    });
}

// The same key a user could edit, through the driver's own ini writer; the
// next driver call reads it.
void PrinterWindow::setCondition(const char* section, const char* key, const QString& value)
{
    if (iniPath_.isEmpty())
        return;
    try {
        writeIniValue(iniPath_.toStdString(), section, key, value.toStdString());
        ui_->conditionsError->clear();
    } catch (const std::exception& e) {
        ui_->conditionsError->setText(QStringLiteral("Não foi possível gravar %1: %2").arg(iniPath_, QString::fromStdString(e.what())));
    }
    follow();
}

void PrinterWindow::follow()
{
    if (view_.changed()) {
        const PrinterFacts facts = view_.facts();
        showFacts(facts);
        showConditions(facts);
        ui_->paper->showDocuments(view_.paper());
    }
    log_->follow();
}

void PrinterWindow::showFacts(const PrinterFacts& f)
{
    iniPath_ = QString::fromStdString(f.iniPath);
    ui_->iniValue->setText(iniPath_.isEmpty() ? QStringLiteral("Ondrixal.ini não encontrado") : shownPath(iniPath_));
    if (!f.problem.empty()) {
        for (QLabel* value : {ui_->paperValue, ui_->dayValue, ui_->documentValue, ui_->cooValue, ui_->crzValue, ui_->croValue,
                              ui_->ccfValue, ui_->gnfValue, ui_->grandTotalValue, ui_->drawerValue, ui_->statusValue})
            value->setText(QStringLiteral("-"));
        ui_->powerValue->setText(QString::fromStdString(f.problem));
        return;
    }
    ui_->powerValue->setText(f.conditions.powerOff ? QStringLiteral("Desligada") : QStringLiteral("Ligada"));
    ui_->paperValue->setText(QString::fromStdString(paperText(f.conditions.paper)));
    ui_->dayValue->setText(QString::fromStdString(dayText(f)));
    ui_->documentValue->setText(f.document ? QString::fromStdString(documentText(*f.document)) : QStringLiteral("Nenhum"));
    ui_->cooValue->setText(QString::fromStdString(counterText(f.coo)));
    ui_->crzValue->setText(QString::fromStdString(counterText(f.crz)));
    ui_->croValue->setText(QString::fromStdString(counterText(f.cro)));
    ui_->ccfValue->setText(QString::fromStdString(counterText(f.ccf)));
    ui_->gnfValue->setText(QString::fromStdString(counterText(f.gnf)));
    ui_->grandTotalValue->setText(QString::fromStdString(moneyText(f.grandTotal)));
    ui_->drawerValue->setText(f.drawerOpen ? QStringLiteral("Aberta") : QStringLiteral("Fechada"));
    ui_->statusValue->setText(statusText(f.lastStatus));
}

// The switches show what Ondrixal.ini says, including a user's own edits.
void PrinterWindow::showConditions(const PrinterFacts& f)
{
    ui_->conditionsBox->setEnabled(!f.iniPath.empty());
    const Conditions& c = f.conditions;
    const QSignalBlocker blockers[] = {QSignalBlocker(ui_->power), QSignalBlocker(ui_->replyLost), QSignalBlocker(ui_->busy),
                                       QSignalBlocker(ui_->paperChoice), QSignalBlocker(ui_->drawerChoice),
                                       QSignalBlocker(ui_->clockOffsetDays)};
    ui_->power->setChecked(!c.powerOff);
    ui_->replyLost->setChecked(c.replyLost);
    ui_->busy->setChecked(c.busy);
    ui_->paperChoice->setCurrentIndex(static_cast<int>(c.paper));
    ui_->drawerChoice->setCurrentIndex(static_cast<int>(c.drawer));
    if (!ui_->clockOffsetDays->hasFocus())
        ui_->clockOffsetDays->setValue(static_cast<int>(f.clockOffsetDays));
}

void PrinterWindow::findOnPaper(bool backward)
{
    const QString text = ui_->searchEdit->text();
    const bool found = ui_->paper->findText(text, backward);
    ui_->searchResult->setText(found || text.isEmpty() ? QString() : QStringLiteral("\"%1\" não está no papel").arg(text));
}

bool PrinterWindow::saveDocumentTo(const QString& path) const
{
    const int index = ui_->paper->currentDocument();
    return index >= 0 && writeWholeFile(path, ui_->paper->documentText(index).toUtf8());
}

void PrinterWindow::askAndSaveDocument()
{
    const int index = ui_->paper->currentDocument();
    if (index < 0) {
        ui_->searchResult->setText(QStringLiteral("Clique num documento do papel para salvá-lo"));
        return;
    }
    const PaperDocument& document = ui_->paper->documents()[static_cast<size_t>(index)];
    const QString suggested = (document.coo != 0 ? QStringLiteral("COO-%1.txt").arg(QString::fromStdString(counterText(document.coo))) : QStringLiteral("cheque.txt"));
    askAndSave(this, QStringLiteral("Salvar documento como"), suggested, QStringLiteral("Salvar documento"),
               [this](const QString& path) { return saveDocumentTo(path); });
}
