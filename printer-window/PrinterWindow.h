// The emulated printer's own window: the paper roll as it comes out, the
// printer's state, its conditions at a click and the log of every call. It
// has no fiscal logic of its own: it shows what the printer's view reads,
// and the conditions are keys of Ondrixal.ini, as a user would edit them.
#pragma once

#include "emulator/view/CallLog.h"
#include "emulator/view/PrinterView.h"

#include <QMainWindow>

#include <memory>

class CallLogTab;

namespace Ui {
class PrinterWindow;
}

class PrinterWindow : public QMainWindow {
    Q_OBJECT
public:
    // `log`, when given, outlives the window; without one there is no call log.
    explicit PrinterWindow(const ondrixal::view::CallLog* log = nullptr, QWidget* parent = nullptr);
    ~PrinterWindow() override;

    // How often the window looks for changes: a few file stats each time.
    static constexpr int kFollowIntervalMs = 200;

    // Reads what changed since the last look; the timer calls it.
    void follow();
    // Writes the document under the paper's cursor to `path`.
    bool saveDocumentTo(const QString& path) const;

private:
    void connectConditions();
    void setCondition(const char* section, const char* key, const QString& value);
    void showFacts(const ondrixal::view::PrinterFacts& facts);
    void showConditions(const ondrixal::view::PrinterFacts& facts);
    void findOnPaper(bool backward);
    void askAndSaveDocument();

    std::unique_ptr<Ui::PrinterWindow> ui_;
    ondrixal::view::PrinterView view_;
    CallLogTab* log_;
    QString iniPath_;
};
