#include "Look.h"

#include "QtQuirks.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStyleFactory>

QFont PlatformFont()
{
    // The font's one strike is 8 point at 96 dpi, which it states as a 13
    // pixel size: the 11 pixel characters of height -11 and their internal
    // leading. (Wine's sserife.fon holds another, wider face of the name.)
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kPlatformFontFile));
    if (id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(QLatin1String(kPlatformFontFamily))) {
        QFont font(QString::fromLatin1(kPlatformFontFamily));
        font.setPixelSize(13);
        return font;
    }
    QFont fallback(QString::fromLatin1(kFallbackFontFamily));
    fallback.setPixelSize(11);
    return fallback;
}

void ApplyPlatformLook(QApplication& app)
{
    // Qt's built-in Windows style draws a group box's caption on its frame line.
    QApplication::setStyle(new QtQuirks::OverstrikeBitmapBold(QStyleFactory::create(QStringLiteral("Windows"))));
    app.setFont(PlatformFont());
}
