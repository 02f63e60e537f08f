/*
 * Tells when followed files change, by pairing the system's watcher with a stamp of each file.
 * Watcher events only restart a timer; when it runs out, settled compares the stamps with the
 * disk, sets the watches up again and emits changed if a followed file was concerned. watch both
 * replaces the followed set and renews its stamps.
 */
#include "file_watch.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>
#include <utility>

namespace mirelle {

std::optional<FileStamp> stampOf(const QString& file) {
    const QFileInfo info(file); // looked at, never opened
    if (!info.exists())
        return std::nullopt;
    // A time the system does not keep becomes 0 in each stamp, so it never makes two stamps
    // differ.
    const auto ms = [&](QFileDevice::FileTime t) {
        const QDateTime at = info.fileTime(t);
        return at.isValid() ? at.toMSecsSinceEpoch() : 0;
    };
    return FileStamp{info.size(), ms(QFileDevice::FileModificationTime),
                     ms(QFileDevice::FileMetadataChangeTime), ms(QFileDevice::FileBirthTime)};
}

// Long enough for an editor's save (write aside, then rename) to be one change.
constexpr int SettleMs = 250;

FileWatch::FileWatch(QObject* parent)
    : QObject(parent)
    , disk_(new QFileSystemWatcher(this))
    , settle_(new QTimer(this)) {
    // Each event starts the wait over: events at 0 and 100 ms give one timeout, at about 350 ms.
    settle_->setSingleShot(true);
    settle_->setInterval(SettleMs);
    connect(disk_, &QFileSystemWatcher::fileChanged, this, [this] {
        fileSignalled_ = true;
        settle_->start();
    });
    // A folder's event leaves fileSignalled_ alone, since it may concern a neighbouring file; the
    // stamps decide in settled.
    connect(disk_, &QFileSystemWatcher::directoryChanged, settle_, qOverload<>(&QTimer::start));
    connect(settle_, &QTimer::timeout, this, &FileWatch::settled);
}

QStringList FileWatch::files() const {
    QStringList out;
    for (const auto& [file, stamp] : stamps_)
        out << file;
    return out;
}

void FileWatch::watch(const QStringList& files) {
    std::map<QString, std::optional<FileStamp>> stamps;
    QStringList paths;
    for (const QString& f : files) {
        if (f.isEmpty())
            continue;
        const QFileInfo file(f);
        // A file that is not there is kept with an empty stamp, and its folder's watch reports its
        // return.
        stamps.emplace(file.absoluteFilePath(), stampOf(file.absoluteFilePath()));
        if (file.isFile())
            paths << file.absoluteFilePath();
        if (file.absoluteDir().exists())
            paths << file.absolutePath();
    }
    stamps_ = std::move(stamps);
    paths.removeDuplicates();
    // Only the difference is applied, so paths that stay keep their watches without a gap.
    const QStringList watched = disk_->files() + disk_->directories();
    QStringList gone;
    for (const QString& path : watched)
        if (!paths.contains(path))
            gone << path;
    if (!gone.isEmpty())
        disk_->removePaths(gone);
    QStringList fresh;
    for (const QString& path : paths)
        if (!watched.contains(path))
            fresh << path;
    if (!fresh.isEmpty())
        disk_->addPaths(fresh);
}

void FileWatch::settled() {
    bool mine = std::exchange(fileSignalled_, false);
    // An equal stamp does not clear the flag: a watch that fired on a file is enough.
    for (const auto& [file, stamp] : stamps_)
        if (!stamp || stampOf(file) != stamp)
            mine = true;
    // A file renamed over a watched one is another file: watched anew, with its stamp.
    if (!disk_->files().isEmpty())
        disk_->removePaths(disk_->files());
    // With the file watches dropped, watch adds them afresh. Stamps are renewed before changed is
    // emitted, so the next comparison starts from this state.
    watch(files());
    if (mine)
        emit changed();
}

} // namespace mirelle
