// ondrixal-impressora: the emulated printer's window, for the printer that
// the Ondrixal.ini lookup finds (as the driver finds it, from the working
// directory first), with the call log its driver keeps in the memory.
#include "Portuguese.h"
#include "PrinterWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ondrixal-impressora"));
    speakPortuguese(application);
    PrinterWindow window;
    window.show();
    return QApplication::exec();
}
