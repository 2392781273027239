#include "CallLogTab.h"

#include "SaveText.h"

#include <QComboBox>
#include <QDateTime>
#include <QFontDatabase>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

using ondrixal::view::CallRecord;
using ondrixal::view::Outcome;

namespace {

// The rows the tab keeps, as the driver keeps its newest calls.
constexpr size_t kMaxRows = 10000;

enum ResultFilter { AnyResult, ExecutedOnly, RefusedOnly, FailedOnly };

QString argumentsOf(const CallRecord& record)
{
    QStringList parts;
    for (const std::string& argument : record.arguments)
        parts << QString::fromStdString(argument);
    return parts.join(QStringLiteral(", "));
}

QString statusOf(const CallRecord& record)
{
    if (record.returnCode != 1)
        return {};
    return QStringLiteral("%1,%2,%3").arg(record.ack).arg(record.st1).arg(record.st2);
}

} // namespace

CallLogTab::CallLogTab(const CallLogWidgets& widgets, const ondrixal::view::CallLog* log, QObject* parent)
    : QObject(parent), w_(widgets), log_(log)
{
    w_.calls->setColumnCount(Columns);
    w_.calls->setHorizontalHeaderLabels({QStringLiteral("Hora"), QStringLiteral("Processo"), QStringLiteral("Função"),
                                         QStringLiteral("Argumentos"), QStringLiteral("Retorno"), QStringLiteral("Status"),
                                         QStringLiteral("Motivo")});
    w_.calls->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    w_.answerText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    w_.saveAnswer->setEnabled(false);
    if (!log_) {
        w_.calls->setEnabled(false);
        w_.functionFilter->setEnabled(false);
        w_.resultFilter->setEnabled(false);
        w_.answerText->setPlaceholderText(QStringLiteral("Esta impressora ainda não guarda o registro de chamadas."));
    }
    connect(w_.functionFilter, &QComboBox::currentIndexChanged, this, &CallLogTab::applyFilters);
    connect(w_.resultFilter, &QComboBox::currentIndexChanged, this, &CallLogTab::applyFilters);
    connect(w_.calls, &QTableWidget::itemSelectionChanged, this, &CallLogTab::showSelectedAnswer);
    connect(w_.saveAnswer, &QPushButton::clicked, this, &CallLogTab::askAndSaveAnswer);
}

void CallLogTab::follow()
{
    if (!log_)
        return;
    const std::vector<CallRecord> newer = log_->after(lastId_);
    if (newer.empty())
        return;
    QScrollBar* bar = w_.calls->verticalScrollBar();
    const bool following = bar->value() == bar->maximum();
    for (const CallRecord& record : newer)
        addRow(record);
    lastId_ = newer.back().id;
    const int excess = static_cast<int>(records_.size() > kMaxRows ? records_.size() - kMaxRows : 0);
    for (int i = 0; i < excess; ++i)
        w_.calls->removeRow(0);
    records_.erase(records_.begin(), records_.begin() + excess);
    if (following)
        w_.calls->scrollToBottom();
}

void CallLogTab::addRow(const CallRecord& record)
{
    const QString function = QString::fromStdString(record.function);
    if (w_.functionFilter->findText(function) < 0)
        w_.functionFilter->addItem(function);
    const QString cells[Columns] = {
        QDateTime::fromMSecsSinceEpoch(record.timeMs).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss.zzz")),
        QString::number(record.processId),
        function,
        argumentsOf(record),
        QString::number(record.returnCode),
        statusOf(record),
        QString::fromStdString(record.reason),
    };
    const int row = w_.calls->rowCount();
    w_.calls->insertRow(row);
    for (int column = 0; column < Columns; ++column)
        w_.calls->setItem(row, column, new QTableWidgetItem(cells[column]));
    records_.push_back(record);
    w_.calls->setRowHidden(row, !passes(record));
}

bool CallLogTab::passes(const CallRecord& record) const
{
    if (w_.functionFilter->currentIndex() > 0 && w_.functionFilter->currentText() != QString::fromStdString(record.function))
        return false;
    const Outcome outcome = ondrixal::view::outcomeOf(record);
    switch (w_.resultFilter->currentIndex()) {
    case ExecutedOnly:
        return outcome == Outcome::Executed;
    case RefusedOnly:
        return outcome == Outcome::Refused;
    case FailedOnly:
        return outcome == Outcome::Failed;
    default:
        return true;
    }
}

void CallLogTab::applyFilters()
{
    for (size_t row = 0; row < records_.size(); ++row)
        w_.calls->setRowHidden(static_cast<int>(row), !passes(records_[row]));
}

const CallRecord* CallLogTab::selected() const
{
    const QList<QTableWidgetItem*> items = w_.calls->selectedItems();
    if (items.isEmpty())
        return nullptr;
    return &records_.at(static_cast<size_t>(items.first()->row()));
}

void CallLogTab::showSelectedAnswer()
{
    const CallRecord* record = selected();
    w_.answerText->setPlainText(record ? QString::fromStdString(record->answer) : QString());
    w_.saveAnswer->setEnabled(record && !record->answer.empty());
}

bool CallLogTab::saveAnswerTo(const QString& path) const
{
    const CallRecord* record = selected();
    return record && writeWholeFile(path, QByteArray::fromStdString(record->answer));
}

void CallLogTab::askAndSaveAnswer()
{
    const CallRecord* record = selected();
    if (!record)
        return;
    const QString suggested = QString::fromStdString(record->function) + QStringLiteral("-") + QString::number(record->id) + QStringLiteral(".txt");
    askAndSave(w_.calls->window(), QStringLiteral("Salvar resposta como"), suggested, QStringLiteral("Salvar resposta"),
               [this](const QString& path) { return saveAnswerTo(path); });
}
