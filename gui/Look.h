// The platform's look: the forms are designed for "MS Sans Serif" 8 point at
// 96 dpi, with group box captions drawn on the frame line.
#pragma once

class QApplication;
class QFont;

// Wine's bitmap font of that name (Debian's fonts-wine) has the original
// glyphs and widths; Liberation Sans at 11 pixels stands in where it is missing.
inline constexpr char kPlatformFontFile[] = "/usr/share/wine/fonts/ms_sans_serif.ttf";
inline constexpr char kPlatformFontFamily[] = "MS Sans Serif";
inline constexpr char kFallbackFontFamily[] = "Liberation Sans";

// That font, added to Qt's fonts from its file, or its stand-in.
QFont PlatformFont();

// Qt's built-in "Windows" style (bold bitmap fonts overstruck, as the
// platform draws them) and PlatformFont() as the application font.
void ApplyPlatformLook(QApplication& app);
