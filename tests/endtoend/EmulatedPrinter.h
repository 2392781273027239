// A printer of the test's own on our libOndrixal.so.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace EmulatedPrinter {

// A printer of its own for this test: the project's Ondrixal.ini, with the
// printer's memory, paper roll and answer files in a fresh folder, found in
// the working directory as the program finds it.
inline QString Prepare(const QTemporaryDir& folder)
{
    QFile shipped(QStringLiteral(ONDRIXAL_INI));
    if (!shipped.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", ONDRIXAL_INI);
    QString ini = QString::fromUtf8(shipped.readAll());
    const QString state = folder.filePath("printer");
    QDir().mkpath(state);
    ini.replace(QStringLiteral("\nStateDir=\n"), "\nStateDir=" + state + "\n");

    QFile local(folder.filePath("Ondrixal.ini"));
    if (!local.open(QIODevice::WriteOnly) || local.write(ini.toUtf8()) < 0)
        qFatal("cannot write the test's Ondrixal.ini");
    QDir::setCurrent(folder.path());
    return state;
}

inline QString PaperRoll(const QString& state)
{
    QFile roll(state + "/Bobina.txt");
    return roll.open(QIODevice::ReadOnly) ? QString::fromUtf8(roll.readAll()) : QString();
}

} // namespace EmulatedPrinter
