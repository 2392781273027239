// The application object and forms, as the VCL has them, over Qt Widgets.
#pragma once

#include "SysUtils.h"

#include <QMainWindow>
#include <QString>

#include <functional>
#include <vector>

class QApplication;
class QEventLoop;

using TObject = QObject;

// A window with a designed client area. A form is created once and hidden,
// never destroyed, when it closes. Its designed look comes from its .ui file:
// the standard properties, and the dynamic properties ClientWidth,
// ClientHeight, Position (poDesigned, poMainFormCenter, poDesktopCenter),
// BorderStyle (bsSingle, bsDialog) and BorderIcons (a comma-separated set of
// biSystemMenu, biMinimize, biMaximize).
class TForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm(QWidget* parent = nullptr);

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }

    // Shows the form modally: returns when the form is hidden again. Enter
    // presses no button and Esc closes nothing; the close box closes the form
    // like its closing button.
    int ShowModal();
    // Shows the form at its designed place, without waiting.
    void Show();
    void Close();

    // Applies the designed size, border and place; called once the form's
    // controls are loaded.
    void Loaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void placeOnScreen();
    bool hasBorderIcon(const char* icon) const;

    QEventLoop* modalLoop_ = nullptr;
};

class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();

    void Initialize();

    // Creates a form, loads its design and fills its instance reference. The
    // first form created becomes the main form.
    template <typename Form>
    void CreateForm(Form*& reference)
    {
        reference = new Form();
        registerForm(reference);
    }

    // Runs the event loop until the main form closes or the quit is posted.
    int Run();
    void Terminate();

    // A modal box with the text as plain text, the caption, one OK button and
    // no icon. Returns the button pressed (IDOK).
    int MessageBox(const QString& text, const QString& caption, int flags = 0);

    // The error box: the message, the title as caption, OK and a stop icon.
    void ShowException(const Exception& exception);
    void ShowException(const std::exception& exception);

    // Runs an event handler; an exception it raises is shown by the default
    // handler and goes no further, so the event loop carries on.
    void Guard(const std::function<void()>& handler);

    TForm* MainForm() const { return mainForm_; }
    // Every form, in the order of creation.
    const std::vector<TForm*>& Forms() const { return forms_; }
    // The application's title: the caption of its error box.
    QString Title() const;

private:
    void registerForm(TForm* form);

    QApplication* app_;
    std::vector<TForm*> forms_; // owned: they live until the program ends
    TForm* mainForm_ = nullptr;
};

extern TApplication* Application;

constexpr int IDOK = 1;

// Posts the quit to the event loop: the loop ends once it has handled what
// is already queued.
void PostQuitMessage(int exitCode);
