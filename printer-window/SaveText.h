// Saving a text the window shows (a document of the paper, a call's
// answer) to a file the user names.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QWidget;

// Writes `bytes` to `path`, replacing what it held; false when it cannot.
bool writeWholeFile(const QString& path, const QByteArray& bytes);

// Asks for a text file's name, `suggested` first, and hands it to `save`;
// when that fails, a warning titled `failureTitle` names the file.
void askAndSave(QWidget* parent, const QString& question, const QString& suggested, const QString& failureTitle,
                const std::function<bool(const QString&)>& save);
