// Preloaded (LD_PRELOAD) into an installed ondrixal-impressora: once its
// window is up, clicks the printer's power switch, prints
// which settings file the window names and the error it shows, if any, and
// ends the window.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTimer>

#include <cstdio>

namespace {

template <class Widget>
Widget* named(const char* name)
{
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* found = qobject_cast<Widget*>(widget); found && found->objectName() == QLatin1String(name))
            return found;
    return nullptr;
}

void clickPowerOnceTheWindowIsUp()
{
    QTimer::singleShot(0, [] {
        QCheckBox* power = named<QCheckBox>("power");
        const QLabel* ini = named<QLabel>("iniValue");
        const QLabel* error = named<QLabel>("conditionsError");
        if (!power || !ini || !error) {
            std::puts("the window has no power switch");
            QApplication::exit(2);
            return;
        }
        power->click();
        std::printf("ini: %s\nerror: %s\n", qPrintable(ini->text()), qPrintable(error->text()));
        std::fflush(stdout);
        QApplication::exit(0);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(clickPowerOnceTheWindowIsUp)
