// A printer of the test's own on our libOndrixal.so: the project's
// Ondrixal.ini, with the printer's memory, paper roll and answer files in a
// fresh folder, found in the working directory as the program finds it.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

class EmulatedPrinter {
public:
    EmulatedPrinter() : state_(folder_.filePath("printer"))
    {
        QFile shipped(QStringLiteral(ONDRIXAL_INI));
        if (!folder_.isValid() || !QDir().mkpath(state_) || !shipped.open(QIODevice::ReadOnly))
            qFatal("cannot prepare a printer from %s", ONDRIXAL_INI);
        QString ini = QString::fromUtf8(shipped.readAll());
        ini.replace(QStringLiteral("\nStateDir=\n"), "\nStateDir=" + state_ + "\n");

        QFile local(folder_.filePath("Ondrixal.ini"));
        if (!local.open(QIODevice::WriteOnly) || local.write(ini.toUtf8()) < 0)
            qFatal("cannot write the test's Ondrixal.ini");
        QDir::setCurrent(folder_.path());
    }

    // Where the printer keeps its memory, paper roll and answer files.
    const QString& State() const { return state_; }

    QString PaperRoll() const
    {
        QFile roll(state_ + "/Bobina.txt");
        return roll.open(QIODevice::ReadOnly) ? QString::fromUtf8(roll.readAll()) : QString();
    }

private:
    QTemporaryDir folder_;
    QString state_;
};
