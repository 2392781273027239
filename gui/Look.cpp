#include "Look.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStyleFactory>

namespace {

// Wine's font of that name keeps the original metrics.
const char* const kPlatformFontFiles[] = {
    "/usr/share/wine/fonts/ms_sans_serif.ttf",
    "/usr/share/wine/fonts/sserife.fon",
};

QString loadPlatformFont()
{
    for (const char* file : kPlatformFontFiles) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        if (id >= 0) {
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty())
                return families.first();
        }
    }
    return QStringLiteral("Liberation Sans");
}

} // namespace

void ApplyPlatformLook(QApplication& app)
{
    // Qt's built-in Windows style draws a group box's caption on its frame.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);

    QFont font(loadPlatformFont());
    font.setPixelSize(11); // height -11: 8 point at 96 dpi
    app.setFont(font);
}
