#include "ChangeWatch.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// Lets the few writes of one driver call land before the look.
constexpr int kSettleMs = 10;

} // namespace

ChangeWatch::ChangeWatch(int gapMs, int fallbackMs, QObject* parent) : QObject(parent), gapMs_(gapMs)
{
    soon_.setSingleShot(true);
    connect(&soon_, &QTimer::timeout, this, &ChangeWatch::lookDue);
    connect(&fallback_, &QTimer::timeout, this, &ChangeWatch::lookDue);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &ChangeWatch::noteChange);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &ChangeWatch::folderChanged);
    fallback_.setInterval(fallbackMs);
    sinceLook_.start();
}

void ChangeWatch::setFallbackInterval(int ms)
{
    fallback_.start(ms);
}

void ChangeWatch::looked(const std::vector<std::string>& files)
{
    sinceLook_.restart();
    fallback_.start();
    QStringList paths, folders;
    for (const std::string& file : files) {
        const QString path = QString::fromStdString(file);
        if (path.isEmpty() || paths.contains(path))
            continue;
        paths << path;
        const QString folder = QFileInfo(path).absolutePath();
        if (!folders.contains(folder))
            folders << folder;
    }
    if (paths != files_ || folders != folders_) {
        watcher_.removePaths(watcher_.files() + watcher_.directories());
        files_ = paths;
        folders_ = folders;
    }
    watchMissing();
}

// Those not watched yet, or no longer: deleted, or another file in their place.
void ChangeWatch::watchMissing()
{
    const QStringList watched = watcher_.files() + watcher_.directories();
    QStringList missing;
    for (const QString& path : files_ + folders_)
        if (!watched.contains(path) && QFileInfo::exists(path))
            missing << path;
    if (!missing.isEmpty())
        watcher_.addPaths(missing);
}

void ChangeWatch::noteChange()
{
    if (!soon_.isActive())
        soon_.start(std::max<int>(kSettleMs, gapMs_ - static_cast<int>(sinceLook_.elapsed())));
}

// A file made, deleted or renamed in the folder: the watches of its files
// may be on files no longer there, so they are watched anew, by path.
void ChangeWatch::folderChanged(const QString& folder)
{
    QStringList inFolder;
    for (const QString& path : watcher_.files())
        if (QFileInfo(path).absolutePath() == folder)
            inFolder << path;
    if (!inFolder.isEmpty())
        watcher_.removePaths(inFolder);
    watchMissing();
    noteChange();
}
