#include "CallLogTab.h"

#include "FollowNewest.h"
#include "SaveText.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QDateTime>
#include <QFontDatabase>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QTableView>

#include <deque>

using ondrixal::view::CallRecord;
using ondrixal::view::Outcome;

namespace {

// The rows the tab keeps, as the driver keeps its newest calls.
constexpr size_t kMaxRows = 10000;

// The values are compared with the index of resultFilter, so its entries must stand in this order.
// AnyResult falls to the default case in passes().
enum ResultFilter { AnyResult, ExecutedOnly, RefusedOnly, FailedOnly };

QString textOf(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

QString statusOf(const CallRecord& record)
{
    // The three status values are shown only for calls that returned 1; for other calls the cell
    // stays empty.
    if (record.returnCode != 1)
        return {};
    return QStringLiteral("%1,%2,%3").arg(record.ack).arg(record.st1).arg(record.st2);
}

QString callOf(const CallRecord& record)
{
    QStringList arguments;
    for (const std::string& argument : record.arguments)
        arguments << textOf(argument);
    return textOf(record.function) + QStringLiteral("(") + arguments.join(QStringLiteral(", ")) + QStringLiteral(")");
}

} // namespace

// The records shown, one a row, oldest first.
class CallLogModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(records_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : CallLogTab::Columns;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const CallRecord& r = records_.at(static_cast<size_t>(index.row()));
        if (role == Qt::ToolTipRole)
            return r.reason.empty() ? callOf(r) : textOf(r.reason);
        if (role != Qt::DisplayRole)
            return {};
        switch (index.column()) {
        case CallLogTab::Time:
            return QDateTime::fromMSecsSinceEpoch(r.timeMs).toString(QStringLiteral("HH:mm:ss"));
        case CallLogTab::Process:
            return QString::number(r.processId);
        case CallLogTab::Function:
            return CallLogTab::shortName(r.function);
        case CallLogTab::ReturnCode:
            return QString::number(r.returnCode);
        case CallLogTab::Status:
            return statusOf(r);
        case CallLogTab::Reason:
            return textOf(r.reason).replace(QLatin1Char('\n'), QLatin1Char(' '));
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        static const char* const kTitles[CallLogTab::Columns] = {"Hora",    "Processo", "Função",
                                                                 "Retorno", "Status",   "Motivo"};
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QAbstractTableModel::headerData(section, orientation, role);
        return QString::fromUtf8(kTitles[section]);
    }

    void append(std::vector<CallRecord> records)
    {
        if (records.empty())
            return;
        const int first = rowCount();
        beginInsertRows({}, first, first + static_cast<int>(records.size()) - 1);
        for (CallRecord& record : records)
            records_.push_back(std::move(record));
        endInsertRows();
        if (records_.size() > kMaxRows) {
            const int excess = static_cast<int>(records_.size() - kMaxRows);
            beginRemoveRows({}, 0, excess - 1);
            records_.erase(records_.begin(), records_.begin() + excess);
            endRemoveRows();
        }
    }

    void clear()
    {
        beginResetModel();
        records_.clear();
        endResetModel();
    }

    const CallRecord& at(int row) const { return records_.at(static_cast<size_t>(row)); }

private:
    std::deque<CallRecord> records_;
};

// The rows that pass the tab's two filters.
class CallLogFilter : public QSortFilterProxyModel {
public:
    CallLogFilter(const QComboBox* function, const QComboBox* result, QObject* parent)
        : QSortFilterProxyModel(parent), function_(function), result_(result)
    {
    }
    void filtersChanged() { invalidateFilter(); }

protected:
    bool filterAcceptsRow(int row, const QModelIndex&) const override
    {
        const CallRecord& record = static_cast<const CallLogModel*>(sourceModel())->at(row);
        if (function_->currentIndex() > 0 && function_->currentText() != CallLogTab::shortName(record.function))
            return false;
        const Outcome outcome = ondrixal::view::outcomeOf(record);
        switch (result_->currentIndex()) {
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

private:
    const QComboBox* function_;
    const QComboBox* result_;
};

QString CallLogTab::shortName(const std::string& function)
{
    static const std::string kPrefix = "Tarvonix_FI_";
    return textOf(function.compare(0, kPrefix.size(), kPrefix) == 0 ? function.substr(kPrefix.size()) : function);
}

CallLogTab::CallLogTab(const CallLogWidgets& widgets, const ondrixal::view::CallLog& log, QObject* parent)
    : QObject(parent),
      w_(widgets),
      log_(log),
      model_(new CallLogModel(this)),
      filter_(new CallLogFilter(w_.functionFilter, w_.resultFilter, this)),
      newest_(new FollowNewest(w_.calls))
{
    filter_->setSourceModel(model_);
    w_.calls->setModel(filter_);
    sizeColumns();
    w_.answerText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    w_.saveAnswer->setEnabled(false);
    connect(w_.functionFilter, &QComboBox::currentIndexChanged, this, &CallLogTab::applyFilters);
    connect(w_.resultFilter, &QComboBox::currentIndexChanged, this, &CallLogTab::applyFilters);
    connect(w_.calls->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CallLogTab::showSelected);
    connect(w_.saveAnswer, &QPushButton::clicked, this, &CallLogTab::askAndSaveAnswer);
}

// Once, from the font: sizing to the contents would measure every row at
// every new call. The reason takes what is left, its whole text in the
// row's tooltip.
void CallLogTab::sizeColumns()
{
    QHeaderView* header = w_.calls->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    const QFontMetrics metrics(w_.calls->font());
    const int padding = 2 * w_.calls->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, w_.calls) + 8;
    const QString widest[Reason] = {QStringLiteral("00:00:00"), QStringLiteral("0000000"),
                                    QStringLiteral("TerminaFechamentoCupom"), QStringLiteral("Retorno"),
                                    QStringLiteral("21,255,255")};
    for (int column = 0; column < Reason; ++column) {
        const int title = header->fontMetrics().horizontalAdvance(
            model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
        header->resizeSection(column, std::max(metrics.horizontalAdvance(widest[column]), title) + padding);
    }
    w_.calls->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    w_.calls->verticalHeader()->setDefaultSectionSize(metrics.height() + 6);
}

int CallLogTab::neededWidth() const
{
    int width = 0;
    for (int column = 0; column < Reason; ++column)
        width += w_.calls->horizontalHeader()->sectionSize(column);
    return width + 30 * w_.calls->fontMetrics().averageCharWidth() + w_.calls->verticalScrollBar()->sizeHint().width() +
        2 * w_.calls->frameWidth();
}

void CallLogTab::follow()
{
    const int64_t epoch = log_.epoch();
    if (epoch != epoch_) {
        epoch_ = epoch;
        version_ = -1;
        lastId_ = 0;
        model_->clear();
    }
    const int64_t version = log_.version();
    if (version == version_)
        return;
    version_ = version;
    std::vector<CallRecord> newer = log_.after(lastId_);
    if (newer.empty())
        return;
    lastId_ = newer.back().id;
    QSet<QString> known;
    for (int i = 1; i < w_.functionFilter->count(); ++i)
        known.insert(w_.functionFilter->itemText(i));
    for (const CallRecord& record : newer) {
        const QString name = shortName(record.function);
        if (!known.contains(name)) {
            known.insert(name);
            w_.functionFilter->addItem(name);
        }
    }
    model_->append(std::move(newer));
    if (newest_->following())
        newest_->follow();
}

void CallLogTab::applyFilters()
{
    filter_->filtersChanged();
}

const CallRecord* CallLogTab::selected() const
{
    const QModelIndexList rows = w_.calls->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return nullptr;
    return &model_->at(filter_->mapToSource(rows.first()).row());
}

void CallLogTab::showSelected()
{
    const CallRecord* record = selected();
    if (!record) {
        w_.arguments->clear();
        w_.answerText->clear();
        w_.saveAnswer->setEnabled(false);
        return;
    }
    w_.arguments->setText(
        callOf(*record) + QStringLiteral("\n") +
        QDateTime::fromMSecsSinceEpoch(record->timeMs).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss.zzz")) +
        QStringLiteral(", processo ") + QString::number(record->processId));
    w_.answerText->setPlainText(textOf(ondrixal::replyText(*record)));
    w_.saveAnswer->setEnabled(!record->answer.empty());
}

bool CallLogTab::saveAnswerTo(const QString& path) const
{
    const CallRecord* record = selected();
    // Writes the answer's bytes as recorded, not the text decoded for display, so bytes that are
    // not valid UTF-8 reach the file unchanged. Without a selection the result is false and no
    // file is written.
    return record && writeWholeFile(path, QByteArray::fromStdString(record->answer));
}

void CallLogTab::askAndSaveAnswer()
{
    const CallRecord* record = selected();
    if (!record)
        return;
    const QString suggested =
        shortName(record->function) + QStringLiteral("-") + QString::number(record->id) + QStringLiteral(".txt");
    askAndSave(w_.calls->window(), QStringLiteral("Salvar resposta como"), suggested, QStringLiteral("Salvar resposta"),
               [this](const QString& path) { return saveAnswerTo(path); });
}
