// The window in Portuguese throughout: our own texts are, and Qt's own
// (its file dialog, its text fields' context menus, its message boxes)
// come from Qt's Brazilian Portuguese translation, Debian's
// qt6-translations-l10n.
#pragma once

class QCoreApplication;

// Installs Qt's translation on `application`; false when it is not installed.
bool speakPortuguese(QCoreApplication& application);
