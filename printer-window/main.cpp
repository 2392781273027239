// ondrixal-impressora: the emulated printer's window, for the printer that
// the Ondrixal.ini lookup finds (as the driver finds it, from the working
// directory first), with the call log its driver keeps in the memory.
#include "emulator/view/CallLog.h"
#include "PrinterWindow.h"
#include "emulator/driver/Settings.h"

#include <QApplication>

#include <memory>
#include <optional>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ondrixal-impressora"));
    const std::optional<ondrixal::Settings> settings = ondrixal::loadSettings();
    std::unique_ptr<ondrixal::view::DatabaseCallLog> log;
    if (settings)
        log = std::make_unique<ondrixal::view::DatabaseCallLog>(ondrixal::memoryFileIn(*settings));
    PrinterWindow window(log.get());
    window.show();
    return QApplication::exec();
}
