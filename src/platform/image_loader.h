#pragma once
// Pictures of the project's image files for the previews, decoded on the previews' own thread
// pool so that typing never waits for a file; only regular files are read, up to a size. Decoded
// files are kept by path, modification time and size, so a file is decoded again only when it
// changed; the transparency is applied to a copy.

#include "model/transparency.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <memory>
#include <string>
#include <vector>

template <class T> class QFutureWatcher;

namespace mirelle {

class FileWatch;

// One picture: a stored path (followed below the root folder) and its transparency.
struct ImageJob {
    std::string storedPath;
    std::string rootFolder;
    Transparency transparency;

    bool operator==(const ImageJob&) const = default;
};

struct LoadedImage {
    QImage image;    // with the transparency applied; null when there is no picture
    QString file;    // the file shown, or where it was looked for (may be empty)
    QString problem; // why there is no picture, as a sentence; empty when there is one

    bool shown() const { return !image.isNull(); }
};

// Finds, decodes and keys one picture. Safe to call from any thread.
LoadedImage loadImage(const ImageJob& job);

// A picture file's size in pixels, as its header tells it (or its pixels, for a format whose
// header does not); the same files are read as for a preview. Invalid with a sentence when not.
struct PictureSize {
    QSize size;
    QString problem;
};
PictureSize readPictureSize(const std::string& file);
// The picture a stored path names, found as a preview finds it.
PictureSize storedPictureSize(const std::string& storedPath, const std::string& rootFolder);

// Loads a set of pictures off the main thread; the set asked for last is the one delivered.
// The files delivered are followed on disk: a change of one loads the set again, once the
// changes of one save have settled.
class ImageLoader : public QObject {
    Q_OBJECT
public:
    explicit ImageLoader(QObject* parent = nullptr);
    ~ImageLoader() override;

    // Asks for the pictures; asking again for the set being shown or loaded does nothing.
    void load(std::vector<ImageJob> jobs);
    // Loads the set again even if it is the same (a file may have changed on disk).
    void reload();

    const std::vector<ImageJob>& jobs() const { return jobs_; }
    // The pictures of the set last delivered, in the order asked for.
    const std::vector<LoadedImage>& images() const { return images_; }
    // Asked for pictures that are not delivered yet.
    bool waiting() const { return !delivered_; }

signals:
    void loaded();

private:
    bool running() const;
    void start();
    void finished();
    void watchDelivered();
    void diskChanged();

    std::vector<ImageJob> jobs_;
    int asked_ = 0;   // how many times pictures were asked for
    int running_ = 0; // which asking the pictures being made answer
    std::vector<LoadedImage> images_;
    bool delivered_ = true;
    std::unique_ptr<QFutureWatcher<std::vector<LoadedImage>>> watcher_;
    FileWatch* disk_;
};

} // namespace mirelle
