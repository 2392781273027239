#include "Forms.h"

#include "Look.h"
#include "QtQuirks.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMessageBox>
#include <QScreen>

TApplication* Application = nullptr;

// ---------------------------------------------------------------- TForm

TForm::TForm(QWidget* parent) : QMainWindow(parent) { }

void TForm::Loaded()
{
    const QString borderStyle = property("BorderStyle").toString();
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // The caption's buttons hang on the system menu: without it there are
    // none, and a dialog border offers neither minimise nor maximise.
    const bool systemMenu = hasBorderIcon("biSystemMenu");
    if (systemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (systemMenu && borderStyle != QLatin1String("bsDialog")) {
        if (hasBorderIcon("biMinimize"))
            flags |= Qt::WindowMinimizeButtonHint;
        if (hasBorderIcon("biMaximize"))
            flags |= Qt::WindowMaximizeButtonHint;
    }
    setWindowFlags(flags);

    // The client area is the central widget; the menu bar comes on top of it.
    // Without a menu bar the form is the client area: asking the size hint
    // would lay out, and so polish, every control of a form that may never
    // be shown, which is most of the start-up's time.
    const QSize client(property("ClientWidth").toInt(), property("ClientHeight").toInt());
    if (QWidget* central = centralWidget())
        central->setFixedSize(client);
    setFixedSize(menuWidget() ? sizeHint().expandedTo(client) : client);
}

bool TForm::hasBorderIcon(const char* icon) const
{
    const QVariant icons = property("BorderIcons");
    if (!icons.isValid())
        return true; // the VCL's default set
    return icons.toString().split(QLatin1Char(',')).contains(QLatin1String(icon));
}

void TForm::placeOnScreen()
{
    // The whole window is placed, its frame included.
    const QMargins margins = QtQuirks::FrameMargins(*this);
    const QString position = property("Position").toString();
    QRect frame(frameGeometry().topLeft(), size().grownBy(margins));
    if (position == QLatin1String("poMainFormCenter") && Application && Application->MainForm() &&
        Application->MainForm() != this) {
        frame.moveCenter(Application->MainForm()->frameGeometry().center());
        move(frame.topLeft());
    } else if (position == QLatin1String("poDesktopCenter") || position == QLatin1String("poMainFormCenter")) {
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    } else {
        move(property("Left").toInt(), property("Top").toInt());
    }
}

void TForm::Show()
{
    placeOnScreen();
    QtQuirks::ShowInFront(*this);
}

int TForm::ShowModal()
{
    setWindowModality(Qt::ApplicationModal);
    Show();

    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
    setWindowModality(Qt::NonModal);
    return 0;
}

void TForm::Close()
{
    hide();
}

void TForm::closeEvent(QCloseEvent* event)
{
    // A window without a close box is not closed by the window manager.
    if (!hasBorderIcon("biSystemMenu")) {
        event->ignore();
        return;
    }
    event->accept();
    if (Application && Application->MainForm() == this)
        Application->Terminate();
}

void TForm::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    // Hiding ends ShowModal; a window manager's own hiding (spontaneous) does not.
    if (modalLoop_ && !event->spontaneous())
        modalLoop_->quit();
}

// ---------------------------------------------------------------- TApplication

namespace {

QApplication* startQt(int& argc, char** argv)
{
    QtQuirks::UseRuntimeFolderQuietly();
    return new QApplication(argc, argv);
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : app_(startQt(argc, argv))
{
    Application = this;
}

TApplication::~TApplication()
{
    for (auto form = forms_.rbegin(); form != forms_.rend(); ++form)
        delete *form;
    Application = nullptr;
    delete app_;
}

void TApplication::Initialize()
{
    QApplication::setQuitOnLastWindowClosed(false);
    ApplyPlatformLook(*app_);
}

void TApplication::registerForm(TForm* form)
{
    forms_.push_back(form);
    form->Loaded();
    // Qt polishes every new widget at the event loop's next turn, shown or
    // not, and any window not yet polished, with its widgets, as it is first
    // shown. A form is made hidden and most are never shown: its polish, the
    // style's fonts for each of its controls, is left to its first show. The
    // requests dropped are those posted since the form before it was made:
    // its own widgets', and those of any widget made in between, which is
    // polished likewise if it is ever shown.
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
    if (!mainForm_)
        mainForm_ = form;
}

int TApplication::Run()
{
    if (mainForm_)
        mainForm_->Show();
    return QApplication::exec();
}

void TApplication::Terminate()
{
    PostQuitMessage(0);
}

QString TApplication::Title() const
{
    return QCoreApplication::applicationName();
}

namespace {

// A modal box over the active window, its text shown whole as plain text.
void showBox(QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    QtQuirks::WrapLongLines(box);
    box.exec();
}

void showError(const QString& title, const QString& message)
{
    showBox(QMessageBox::Critical, title, message);
}

} // namespace

int TApplication::MessageBox(const QString& text, const QString& caption, int /*flags*/)
{
    showBox(QMessageBox::NoIcon, caption, text);
    return IDOK;
}

void TApplication::ShowException(const Exception& exception)
{
    showError(Title(), exception.Message());
}

void TApplication::ShowException(const std::exception& exception)
{
    showError(Title(), QString::fromUtf8(exception.what()));
}

void TApplication::Guard(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const Exception& exception) {
        ShowException(exception);
    } catch (const std::exception& exception) {
        ShowException(exception);
    } catch (...) {
        // Qt's event loop must see no exception at all.
        showError(Title(), QStringLiteral("Exceção desconhecida"));
    }
}

void PostQuitMessage(int exitCode)
{
    QMetaObject::invokeMethod(
        qApp, [exitCode] { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
}
