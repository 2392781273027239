// The call log tab: every driver call by any program on this printer, the
// newest at the bottom, filtered by function and by result; the selected
// call's serial answer below, to read or save.
#pragma once

#include "emulator/view/CallLog.h"

#include <QObject>

#include <vector>

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

struct CallLogWidgets {
    QTableWidget* calls;
    QComboBox* functionFilter;
    QComboBox* resultFilter;
    QPlainTextEdit* answerText;
    QPushButton* saveAnswer;
};

class CallLogTab : public QObject {
    Q_OBJECT
public:
    // Without a log, the tab says that no call log is kept.
    CallLogTab(const CallLogWidgets& widgets, const ondrixal::view::CallLog* log, QObject* parent);

    // Takes the log's records newer than those shown.
    void follow();
    // The selected call's answer written to `path`; false when it cannot be.
    bool saveAnswerTo(const QString& path) const;

    enum Column { Time, Process, Function, Arguments, ReturnCode, Status, Reason, Columns };

private:
    void addRow(const ondrixal::view::CallRecord& record);
    void applyFilters();
    bool passes(const ondrixal::view::CallRecord& record) const;
    void showSelectedAnswer();
    void askAndSaveAnswer();
    const ondrixal::view::CallRecord* selected() const;

    CallLogWidgets w_;
    const ondrixal::view::CallLog* log_;
    std::vector<ondrixal::view::CallRecord> records_; // one per row
    int64_t lastId_ = 0;
};
