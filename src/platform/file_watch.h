#pragma once
// Files followed on disk while a window shows them, without polling: each file and its folder
// are watched, since an editor's save (written aside, then renamed over the file) replaces the
// file a watch holds, and a removed file comes back in its folder. The changes of one save
// arrive as one signal, once they have settled.

#include <QObject>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>

class QFileSystemWatcher;
class QTimer;

namespace mirelle {

// What a file is now, to tell a change of it from a change beside it in its folder; nullopt
// when nothing is there (or nothing that can be looked at).
struct FileStamp {
    qint64 size = 0;
    // In ms; a file renamed over another is told by its change and birth times, where the
    // system keeps them.
    qint64 modified = 0;
    qint64 metadataChanged = 0;
    qint64 born = 0;

    bool operator==(const FileStamp&) const = default;
};
std::optional<FileStamp> stampOf(const QString& file);

class FileWatch : public QObject {
    Q_OBJECT
public:
    explicit FileWatch(QObject* parent = nullptr);

    // Follows these files (absolute paths, there or not) and no others.
    void watch(const QStringList& files);
    QStringList files() const;

signals:
    // One of the files was changed, replaced, removed or made. A file that is not there
    // counts as changed by any change in its folder: the stored-path rule may find it under
    // another case of its name.
    void changed();

private:
    void settled();

    QFileSystemWatcher* disk_;
    QTimer* settle_;
    std::map<QString, std::optional<FileStamp>> stamps_;
    bool fileSignalled_ = false; // a watch on a file itself fired
};

} // namespace mirelle
