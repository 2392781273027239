// When to look at the printer again: as soon as one of its files or their
// folders changes (a commit to the memory, the roll printed on, the ini
// edited, a file made, deleted or replaced), at most once per `gapMs`
// however fast they change, and at least once per `fallbackMs` for what a
// watcher cannot see: a folder deleted and made anew, a network file
// system, the clock alone moving the printer's state.
#pragma once

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <string>
#include <vector>

class ChangeWatch : public QObject {
    Q_OBJECT
public:
    ChangeWatch(int gapMs, int fallbackMs, QObject* parent);

    // A look was just made, at a printer with these files now: watches
    // them and their folders (those there), and waits for their next
    // change or the fallback.
    void looked(const std::vector<std::string>& files);
    void setFallbackInterval(int ms);

signals:
    void lookDue();

private:
    void noteChange();
    void folderChanged(const QString& folder);
    void watchMissing();

    QFileSystemWatcher watcher_;
    QTimer soon_, fallback_;
    QElapsedTimer sinceLook_;
    QStringList files_, folders_; // what should be watched
    int gapMs_;
};
