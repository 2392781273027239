/*
 * Writes bytes to a file, and wraps a caller's save function in a file dialog and a failure
 * warning.
 */
#include "SaveText.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

bool writeWholeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Opening is not enough: a write that takes fewer bytes than given also counts as failure.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

void askAndSave(QWidget* parent, const QString& question, const QString& suggested, const QString& failureTitle,
                const std::function<bool(const QString&)>& save)
{
    const QString path = QFileDialog::getSaveFileName(parent, question, suggested, QStringLiteral("Texto (*.txt)"));
    // A cancelled dialog returns an empty path, which leads to neither a save nor a warning.
    if (!path.isEmpty() && !save(path))
        QMessageBox::warning(parent, failureTitle, QStringLiteral("Não foi possível gravar %1.").arg(path));
}
