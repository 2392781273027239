// The emulated printer's own window: the paper roll as it comes out, the
// printer's state and its programming, its conditions at a click and the
// log of every call. It has no fiscal logic of its own: it shows what the
// printer's view reads, and the conditions are keys of Ondrixal.ini, as a
// user would edit them.
#pragma once

#include "emulator/view/CallLog.h"
#include "emulator/view/PrinterView.h"

#include <QMainWindow>

#include <memory>
#include <vector>

class CallLogTab;
class ChangeWatch;
class QLabel;

namespace Ui {
class PrinterWindow;
}

class PrinterWindow : public QMainWindow {
    Q_OBJECT
public:
    // `log`, when given, outlives the window and is shown in place of the
    // call log the printer's memory keeps.
    explicit PrinterWindow(const ondrixal::view::CallLog* log = nullptr, QWidget* parent = nullptr);
    ~PrinterWindow() override;

    // The window looks again when the printer's files change, at most
    // once per kFollowIntervalMs, and at least once per
    // kFallbackIntervalMs for what no change notice tells (a folder made
    // anew, a network file system, the clock).
    static constexpr int kFollowIntervalMs = 200;
    static constexpr int kFallbackIntervalMs = 1000;

    // Reads what changed since the last look; a file's change and the
    // fallback call it.
    void follow();
    void setFallbackInterval(int ms);
    // Writes the document under the paper's cursor to `path`.
    bool saveDocumentTo(const QString& path) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeStatusBits();
    void connectConditions();
    // Writes the keys in one step; on failure the switches show the file
    // as it is, and why.
    void setConditions(const std::vector<ondrixal::IniValue>& values);
    void setCondition(const char* section, const char* key, const QString& value);
    void setClockOffset(int64_t seconds);
    void nextDay();
    void showFacts(const ondrixal::view::PrinterFacts& facts);
    void showLastCall(const ondrixal::view::PrinterFacts& facts);
    void showConditions(const ondrixal::view::PrinterFacts& facts);
    void showProgramming(const ondrixal::view::PrinterFacts& facts);
    void findOnPaper(bool backward);
    void askAndSaveDocument();

    std::unique_ptr<Ui::PrinterWindow> ui_;
    ondrixal::view::PrinterView view_;
    CallLogTab* log_;
    ChangeWatch* watch_;
    bool ownLog_ = true; // the call log of the printer's memory, which the view says changed
    std::vector<QLabel*> statusBits_; // ST1 bit 7 first, as statusBits()
    QString iniPath_;
    int64_t clockOffset_ = 0; // the printer's clock against the computer's, as the ini sets it
};
