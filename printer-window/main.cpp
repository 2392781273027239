// ondrixal-impressora: the emulated printer's window, for the printer that
// the Ondrixal.ini lookup finds (as the driver finds it, from the working
// directory first).
#include "PrinterWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ondrixal-impressora"));
    PrinterWindow window;
    window.show();
    return QApplication::exec();
}
