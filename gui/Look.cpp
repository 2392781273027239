#include "Look.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

namespace {

QFont platformFont()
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

bool isBitmapFont(const QFont& font)
{
    const QString family = font.family();
    return !QFontDatabase::isSmoothlyScalable(family) && !QFontDatabase::isBitmapScalable(family);
}

// Qt's built-in Windows style, which draws a group box's caption on its frame
// line. Qt draws a bitmap font's bold as regular; the platform overstrikes it,
// each character drawn again one pixel to the right and one pixel wider, and
// so does this style.
class PlatformStyle : public QProxyStyle {
public:
    PlatformStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

    void polish(QWidget* widget) override
    {
        QProxyStyle::polish(widget);
        QFont font = widget->font();
        if (!isBitmapFont(font))
            return;
        // Set on every widget, so that a plain child does not take its bold
        // parent's spacing.
        const qreal spacing = font.bold() ? 1 : 0;
        if (font.letterSpacing() != spacing || font.letterSpacingType() != QFont::AbsoluteSpacing) {
            font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
            widget->setFont(font);
        }
    }

    using QProxyStyle::polish;

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole role) const override
    {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
        if (painter->font().bold() && isBitmapFont(painter->font()))
            QProxyStyle::drawItemText(painter, rect.translated(1, 0), flags, palette, enabled, text, role);
    }
};

} // namespace

void ApplyPlatformLook(QApplication& app)
{
    QApplication::setStyle(new PlatformStyle);
    app.setFont(platformFont());
}
