// The call log tab: every driver call by any program on this printer, the
// newest at the bottom, filtered by function and by result; the selected
// call's arguments and its Retorno.txt below, the serial answer to save.
// Rows come from a model that only grows at its end (and drops its oldest),
// so a new call costs one row, however long the log.
#pragma once

#include "emulator/view/CallLog.h"

#include <QObject>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class CallLogModel;
class CallLogFilter;
class FollowNewest;

struct CallLogWidgets {
    QTableView* calls;
    QComboBox* functionFilter;
    QComboBox* resultFilter;
    QLabel* arguments;
    QPlainTextEdit* answerText;
    QPushButton* saveAnswer;
};

class CallLogTab : public QObject {
    Q_OBJECT
public:
    // `log` outlives the tab.
    CallLogTab(const CallLogWidgets& widgets, const ondrixal::view::CallLog& log, QObject* parent);

    // Takes the log's records newer than those shown; all of them again
    // when the log is another (a new memory).
    void follow();
    // The selected call's serial answer written to `path`; false when it cannot be.
    bool saveAnswerTo(const QString& path) const;
    // The width the table needs to show every column and 30 characters of
    // the reason, whatever the font.
    int neededWidth() const;

    enum Column { Time, Process, Function, ReturnCode, Status, Reason, Columns };

    // A function's name as the log shows it: without the prefix all share.
    static QString shortName(const std::string& function);

private:
    void sizeColumns();
    void applyFilters();
    void showSelected();
    void askAndSaveAnswer();
    const ondrixal::view::CallRecord* selected() const;

    CallLogWidgets w_;
    const ondrixal::view::CallLog& log_;
    CallLogModel* model_;
    CallLogFilter* filter_;
    FollowNewest* newest_;
    int64_t lastId_ = 0;
    int64_t epoch_ = -1;
    int64_t version_ = -1;
};
