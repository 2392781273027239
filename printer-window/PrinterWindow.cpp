#include "PrinterWindow.h"

#include "CallLogTab.h"
#include "ChangeWatch.h"
#include "FollowNewest.h"
#include "emulator/view/IniConditions.h"
#include "emulator/view/PanelTexts.h"
#include "PaperStrip.h"
#include "SaveText.h"
#include "ui_PrinterWindow.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QSignalBlocker>

#include <ctime>

using namespace ondrixal;
using namespace ondrixal::view;

namespace {

constexpr int64_t kSecondsInADay = 86400;

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

QString money(Cents cents)
{
    return text(moneyText(cents));
}

QString counter(int64_t value)
{
    return text(counterText(value));
}

// A file as its user names it: under the home folder, from "~".
QString shownPath(const QString& path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    const QString home = QDir::homePath();
    return file.startsWith(home + QLatin1Char('/')) ? QStringLiteral("~") + file.mid(home.size()) : file;
}

QString chequeText(const PrinterFacts& f)
{
    if (!f.cheque)
        return QStringLiteral("Nenhum");
    const char* step = "";
    switch (f.cheque->status) {
    case ChequeStatus::Waiting:
        step = "aguardando o cheque na impressora";
        break;
    case ChequeStatus::Positioned:
        step = "cheque posicionado";
        break;
    case ChequeStatus::Printing:
        step = "imprimindo";
        break;
    case ChequeStatus::Done:
        step = "impresso";
        break;
    }
    return QStringLiteral("Banco %1, %2: %3")
        .arg(text(f.cheque->bank), money(f.cheque->amount), QString::fromUtf8(step));
}

QString statusText(const PrinterFacts& f)
{
    if (!f.lastAnswer)
        return QStringLiteral("Nenhuma chamada ainda");
    if (!f.lastStatus)
        return QStringLiteral("Nenhum: a chamada retornou %1, a impressora não respondeu")
            .arg(f.lastAnswer->returnCode);
    return text(view::statusText(*f.lastStatus));
}

// "Tarvonix_FI_X: retorno 1", the reason below it, whole.
QString lastCallText(const PrinterFacts& f)
{
    if (!f.lastAnswer)
        return QStringLiteral("Nenhuma");
    QString result = QStringLiteral("%1: retorno %2").arg(text(f.lastAnswer->function)).arg(f.lastAnswer->returnCode);
    if (!f.lastAnswer->reason.empty())
        result += QStringLiteral("\n") + text(f.lastAnswer->reason);
    return result;
}

const char* const kPaperValues[] = {"ok", "low", "out"};
const char* const kDrawerValues[] = {"auto", "open", "closed"};
const char* const kPrintHeadValues[] = {"impact", "thermal"};

} // namespace

PrinterWindow::PrinterWindow(const CallLog* log, QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::PrinterWindow>())
{
    ui_->setupUi(this);
    ui_->splitter->setStretchFactor(0, 0);
    ui_->splitter->setStretchFactor(1, 1);
    ui_->logSplitter->setStretchFactor(0, 3);
    ui_->logSplitter->setStretchFactor(1, 2);
    ownLog_ = log == nullptr;
    log_ = new CallLogTab(
        {ui_->calls, ui_->functionFilter, ui_->resultFilter, ui_->callArguments, ui_->answerText, ui_->saveAnswer},
        log ? *log : view_.calls(), this);
    makeStatusBits();
    // The panel and its state scroll up and down only: never narrower than
    // what they hold, and the window no narrower than the paper or the panel.
    const auto holdsItsWidth = [](QScrollArea* area) {
        area->setMinimumWidth(area->widget()->minimumSizeHint().width() +
                              area->verticalScrollBar()->sizeHint().width() + 2 * area->frameWidth());
    };
    holdsItsWidth(ui_->stateScroll);
    holdsItsWidth(ui_->tabsScroll);
    ui_->splitter->setMinimumWidth(
        std::max(ui_->paperPane->minimumSizeHint().width(), ui_->tabsScroll->minimumWidth()));
    ui_->splitter->installEventFilter(this);
    connect(ui_->searchEdit, &QLineEdit::returnPressed, this, [this] { findOnPaper(false); });
    connect(ui_->findNext, &QPushButton::clicked, this, [this] { findOnPaper(false); });
    connect(ui_->findPrevious, &QPushButton::clicked, this, [this] { findOnPaper(true); });
    connect(ui_->saveDocument, &QPushButton::clicked, this, &PrinterWindow::askAndSaveDocument);
    FollowNewest* newest = ui_->paper->newest();
    ui_->newestLine->setEnabled(false);
    connect(newest, &FollowNewest::followingChanged, ui_->newestLine,
            [this](bool following) { ui_->newestLine->setEnabled(!following); });
    connect(ui_->newestLine, &QPushButton::clicked, newest, &FollowNewest::follow);
    connectConditions();
    // The paper first: a text field with the focus would blink its cursor all day.
    ui_->paper->setFocus();
    // Wide enough for the paper and the log's columns with the start of
    // each reason, in whatever font.
    resize(std::max(width(), ui_->paper->minimumWidth() + log_->neededWidth() + 80), height());
    watch_ = new ChangeWatch(kFollowIntervalMs, kFallbackIntervalMs, this);
    connect(watch_, &ChangeWatch::lookDue, this, &PrinterWindow::follow);
    follow();
}

// Defined here because the header only declares Ui::PrinterWindow, and unique_ptr needs the
// complete type to delete it.
PrinterWindow::~PrinterWindow() = default;

// The paper and the panel side by side while the splitter holds both at
// their least widths; narrower, the panel below the paper, both whole.
bool PrinterWindow::eventFilter(QObject* watched, QEvent* event)
{
    QSplitter* splitter = ui_->splitter;
    if (watched == splitter && event->type() == QEvent::Resize) {
        const int sideBySide =
            ui_->paperPane->minimumSizeHint().width() + splitter->handleWidth() + ui_->tabsScroll->minimumWidth();
        const Qt::Orientation orientation = splitter->width() >= sideBySide ? Qt::Horizontal : Qt::Vertical;
        if (orientation != splitter->orientation())
            splitter->setOrientation(orientation);
    }
    return QMainWindow::eventFilter(watched, event);
}

void PrinterWindow::makeStatusBits()
{
    auto* grid = static_cast<QGridLayout*>(ui_->statusBitsBox->layout());
    int row = 0;
    for (const StatusBit& bit : statusBits()) {
        auto* name = new QLabel(QStringLiteral("ST%1 bit %2 (%3)").arg(bit.byte).arg(bit.bit).arg(1 << bit.bit));
        auto* value = new QLabel(QStringLiteral("-"));
        value->setObjectName(QStringLiteral("st%1Bit%2").arg(bit.byte).arg(bit.bit));
        grid->addWidget(name, row, 0);
        grid->addWidget(value, row, 1);
        grid->addWidget(new QLabel(QString::fromUtf8(bit.message)), row, 2);
        statusBits_.push_back(value);
        ++row;
    }
}

void PrinterWindow::connectConditions()
{
    const auto onOff = [this](QCheckBox* box, const char* key, const char* on, const char* off) {
        connect(box, &QCheckBox::toggled, this, [this, key, on, off](bool checked) {
            setCondition("Conditions", key, QString::fromLatin1(checked ? on : off));
        });
    };
    onOff(ui_->power, "Power", "on", "off");
    onOff(ui_->replyLost, "ReplyLost", "yes", "no");
    onOff(ui_->busy, "Busy", "yes", "no");
    onOff(ui_->noisyLine, "NoisyLine", "yes", "no");
    onOff(ui_->mechanismError, "MechanismError", "yes", "no");
    onOff(ui_->cmosError, "CmosError", "yes", "no");
    connect(ui_->paperChoice, &QComboBox::activated, this,
            [this](int index) { setCondition("Conditions", "Paper", QString::fromLatin1(kPaperValues[index])); });
    // A new roll: paper again, and an empty strip.
    connect(ui_->changeRoll, &QPushButton::clicked, this, [this] {
        setCondition("Conditions", "Paper", QStringLiteral("ok"));
        ui_->paper->startNewRoll();
    });
    connect(ui_->drawerChoice, &QComboBox::activated, this,
            [this](int index) { setCondition("Conditions", "Drawer", QString::fromLatin1(kDrawerValues[index])); });
    // Pushed shut now, by the printer's clock, whatever opened it before.
    connect(ui_->closeDrawer, &QPushButton::clicked, this, [this] {
        setCondition("Conditions", "DrawerClosedAt",
                     QString::number(static_cast<int64_t>(std::time(nullptr)) + clockOffset_));
    });
    const auto number = [this](QSpinBox* box, const char* key) {
        connect(box, &QSpinBox::editingFinished, this,
                [this, box, key] { setCondition("Printer", key, QString::number(box->value())); });
    };
    number(ui_->drawerOpenSeconds, "DrawerOpenSeconds");
    number(ui_->fiscalMemoryCapacity, "FiscalMemoryCapacity");
    number(ui_->chequeStepSeconds, "ChequeStepSeconds");
    connect(ui_->printHead, &QComboBox::activated, this,
            [this](int index) { setCondition("Printer", "PrintHead", QString::fromLatin1(kPrintHeadValues[index])); });
    connect(ui_->clockOffsetDays, &QSpinBox::editingFinished, this, [this] {
        setClockOffset(ui_->clockOffsetDays->value() * kSecondsInADay + ui_->clockOffsetSeconds->value());
    });
    connect(ui_->clockOffsetSeconds, &QSpinBox::editingFinished, this, [this] {
        setClockOffset(ui_->clockOffsetDays->value() * kSecondsInADay + ui_->clockOffsetSeconds->value());
    });
    connect(ui_->nextDay, &QPushButton::clicked, this, &PrinterWindow::nextDay);
}

void PrinterWindow::nextDay()
{
    setClockOffset(clockOffset_ + kSecondsInADay);
}

// Both keys, so the file says the whole offset as the window shows it.
void PrinterWindow::setClockOffset(int64_t seconds)
{
    setConditions({{"Printer", "ClockOffsetDays", std::to_string(seconds / kSecondsInADay)},
                   {"Printer", "ClockOffsetSeconds", std::to_string(seconds % kSecondsInADay)}});
}

void PrinterWindow::setCondition(const char* section, const char* key, const QString& value)
{
    setConditions({{section, key, value.toStdString()}});
}

// The same keys a user could edit, through the driver's own ini writer;
// the next driver call reads them.
void PrinterWindow::setConditions(const std::vector<IniValue>& values)
{
    if (iniPath_.isEmpty())
        return;
    try {
        writeIniValues(iniPath_.toStdString(), values);
        ui_->conditionsError->clear();
    } catch (const std::exception& e) {
        QStringList keys;
        for (const IniValue& v : values)
            keys << text(v.key + "=" + v.value);
        ui_->conditionsError->setText(QStringLiteral("Não foi possível gravar %1 no %2: %3")
                                          .arg(keys.join(QStringLiteral(", ")), iniPath_, text(e.what())));
        showConditions(view_.facts()); // the switches as the file still is
    }
    follow();
}

void PrinterWindow::follow()
{
    const ViewChanges changes = view_.changed();
    if (changes.facts) {
        const PrinterFacts facts = view_.facts();
        showFacts(facts);
        showConditions(facts);
        showProgramming(facts);
    }
    if (changes.paper)
        ui_->paper->update(view_.newPaper());
    // The memory's own log changes only with the memory; another log may at any time.
    if (changes.calls || !ownLog_)
        log_->follow();
    watch_->looked(view_.files());
}

void PrinterWindow::setFallbackInterval(int ms)
{
    watch_->setFallbackInterval(ms);
}

void PrinterWindow::showFacts(const PrinterFacts& f)
{
    iniPath_ = text(f.iniPath);
    ui_->iniValue->setText(iniPath_.isEmpty() ? QStringLiteral("Ondrixal.ini não encontrado") : shownPath(iniPath_));
    showLastCall(f);
    if (!f.problem.empty()) {
        for (QLabel* value :
             {ui_->clockValue, ui_->paperValue, ui_->dayValue, ui_->documentValue, ui_->chequeValue, ui_->cooValue,
              ui_->crzValue, ui_->croValue, ui_->ccfValue, ui_->gnfValue, ui_->grandTotalValue, ui_->drawerValue})
            value->setText(QStringLiteral("-"));
        ui_->powerValue->setText(text(f.problem));
        return;
    }
    ui_->powerValue->setText(f.conditions.powerOff ? QStringLiteral("Desligada") : QStringLiteral("Ligada"));
    ui_->clockValue->setText(QDateTime::fromSecsSinceEpoch(f.printerTime).toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    ui_->paperValue->setText(text(paperText(f.conditions.paper)));
    ui_->dayValue->setText(text(dayText(f)));
    ui_->documentValue->setText(f.document ? text(documentText(*f.document)) : QStringLiteral("Nenhum"));
    ui_->chequeValue->setText(chequeText(f));
    ui_->cooValue->setText(counter(f.coo));
    ui_->crzValue->setText(counter(f.crz));
    ui_->croValue->setText(counter(f.cro));
    ui_->ccfValue->setText(counter(f.ccf));
    ui_->gnfValue->setText(counter(f.gnf));
    ui_->grandTotalValue->setText(money(f.grandTotal));
    ui_->drawerValue->setText(f.drawerOpen ? QStringLiteral("Aberta") : QStringLiteral("Fechada"));
}

void PrinterWindow::showLastCall(const PrinterFacts& f)
{
    ui_->lastCallValue->setText(lastCallText(f));
    ui_->statusValue->setText(statusText(f));
    const std::vector<StatusBit>& bits = statusBits();
    for (size_t i = 0; i < bits.size(); ++i) {
        const int32_t byte = !f.lastStatus ? -1 : bits[i].byte == 1 ? f.lastStatus->st1 : f.lastStatus->st2;
        statusBits_[i]->setText(byte < 0                               ? QStringLiteral("-")
                                    : (byte & (1 << bits[i].bit)) != 0 ? QStringLiteral("1")
                                                                       : QStringLiteral("0"));
    }
}

// The switches show what Ondrixal.ini says, including a user's own edits.
void PrinterWindow::showConditions(const PrinterFacts& f)
{
    ui_->conditionsBox->setEnabled(!f.iniPath.empty());
    const Conditions& c = f.conditions;
    const QSignalBlocker blockers[] = {QSignalBlocker(ui_->power),
                                       QSignalBlocker(ui_->replyLost),
                                       QSignalBlocker(ui_->busy),
                                       QSignalBlocker(ui_->noisyLine),
                                       QSignalBlocker(ui_->mechanismError),
                                       QSignalBlocker(ui_->cmosError),
                                       QSignalBlocker(ui_->paperChoice),
                                       QSignalBlocker(ui_->drawerChoice),
                                       QSignalBlocker(ui_->printHead),
                                       QSignalBlocker(ui_->drawerOpenSeconds),
                                       QSignalBlocker(ui_->fiscalMemoryCapacity),
                                       QSignalBlocker(ui_->chequeStepSeconds),
                                       QSignalBlocker(ui_->clockOffsetDays),
                                       QSignalBlocker(ui_->clockOffsetSeconds)};
    ui_->power->setChecked(!c.powerOff);
    ui_->replyLost->setChecked(c.replyLost);
    ui_->busy->setChecked(c.busy);
    ui_->noisyLine->setChecked(c.noisyLine);
    ui_->mechanismError->setChecked(c.mechanismError);
    ui_->cmosError->setChecked(c.cmosError);
    ui_->paperChoice->setCurrentIndex(static_cast<int>(c.paper));
    ui_->drawerChoice->setCurrentIndex(static_cast<int>(c.drawer));
    ui_->printHead->setCurrentIndex(f.machine.thermalHead ? 1 : 0);
    clockOffset_ = f.clockOffsetDays * kSecondsInADay + f.clockOffsetSeconds;
    // A number being typed is left alone until its editing is finished.
    const std::pair<QSpinBox*, int64_t> numbers[] = {{ui_->drawerOpenSeconds, f.machine.drawerOpenSeconds},
                                                     {ui_->fiscalMemoryCapacity, f.machine.fiscalMemoryCapacity},
                                                     {ui_->chequeStepSeconds, f.machine.chequeStepSeconds},
                                                     {ui_->clockOffsetDays, f.clockOffsetDays},
                                                     {ui_->clockOffsetSeconds, f.clockOffsetSeconds}};
    for (const auto& [box, value] : numbers)
        if (!box->hasFocus())
            box->setValue(static_cast<int>(value));
}

void PrinterWindow::showProgramming(const PrinterFacts& f)
{
    QTreeWidget* tree = ui_->programming;
    QStringList expanded;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->isExpanded())
            expanded << tree->topLevelItem(i)->text(0);
    tree->clear();
    const auto group = [&](const QString& title) {
        auto* item = new QTreeWidgetItem(tree, {title});
        item->setExpanded(expanded.isEmpty() || expanded.contains(title));
        return item;
    };
    const auto numbered = [](int number) { return QString::number(number).rightJustified(2, QLatin1Char('0')); };
    QTreeWidgetItem* rates = group(QStringLiteral("Alíquotas"));
    for (const RateTotal& total : f.rateTotals) {
        const QString rate = !total.rate ? QString()
                                         : text(formatMoney(total.rate->hundredths)) +
                (total.rate->iss ? QStringLiteral("% ISS") : QStringLiteral("% ICMS"));
        new QTreeWidgetItem(rates, {text(total.key), rate, money(total.total)});
    }
    QTreeWidgetItem* forms = group(QStringLiteral("Formas de pagamento"));
    for (const Named& form : f.paymentForms)
        new QTreeWidgetItem(forms, {text(form.name), QString(), money(form.total)});
    const auto totals = [&](const QString& title, const std::vector<NumberedTotal>& list) {
        QTreeWidgetItem* parent = group(title);
        for (const NumberedTotal& entry : list)
            new QTreeWidgetItem(parent,
                                {numbered(entry.number) + QStringLiteral(" ") + text(entry.named.name), QString(),
                                 money(entry.named.total)});
    };
    totals(QStringLiteral("Departamentos"), f.departments);
    totals(QStringLiteral("Totalizadores não fiscais"), f.nonFiscal);
    QTreeWidgetItem* tables = group(QStringLiteral("Mesas abertas"));
    for (const OpenTable& table : f.tables) {
        auto* item = new QTreeWidgetItem(tables,
                                         {QStringLiteral("Mesa %1").arg(table.number),
                                          QStringLiteral("%1 itens").arg(table.items.size()), money(table.total)});
        for (const ItemSale& sale : table.items)
            new QTreeWidgetItem(
                item,
                {text(sale.code + " " + sale.description),
                 text(formatMills(sale.quantity) + " x " + formatUnitPrice(sale.unitPrice, sale.priceDecimals))});
    }
}

void PrinterWindow::findOnPaper(bool backward)
{
    const QString wanted = ui_->searchEdit->text();
    const bool found = ui_->paper->findText(wanted, backward);
    ui_->searchResult->setText(found || wanted.isEmpty() ? QString()
                                                         : QStringLiteral("\"%1\" não está no papel").arg(wanted));
}

bool PrinterWindow::saveDocumentTo(const QString& path) const
{
    const int index = ui_->paper->currentDocument();
    // With no current document the index is negative, and the && stops before the file is opened,
    // so an existing file keeps its content.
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
    const QString suggested =
        (document.coo != 0 ? QStringLiteral("COO-%1.txt").arg(counter(document.coo)) : QStringLiteral("cheque.txt"));
    askAndSave(this, QStringLiteral("Salvar documento como"), suggested, QStringLiteral("Salvar documento"),
               [this](const QString& path) { return saveDocumentTo(path); });
}
