#include "image_loader.h"

#include "file_watch.h"
#include "fileio/located_file.h"
#include "fileio/read_file.h"
#include "preview_pool.h"
#include "text_conversion.h"

#include <QBuffer>
#include <QCache>
#include <QFutureWatcher>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QtConcurrent/QtConcurrentRun>
#include <filesystem>
#include <span>
#include <system_error>

namespace mirelle {

namespace {

namespace fs = std::filesystem;

// Decoded files, shared by every preview of the program. Bounded by the memory the pictures
// take, the least recently used going first.
class DecodedFiles {
public:
    std::optional<QImage> find(const QString& key) {
        QMutexLocker lock(&mutex_);
        if (const QImage* image = cache_.object(key))
            return *image;
        return std::nullopt;
    }
    // Drops every decoding of the file, whatever its time and size.
    void forget(const QString& file) {
        QMutexLocker lock(&mutex_);
        const QString prefix = file + QChar(0);
        for (const QString& key : cache_.keys())
            if (key.startsWith(prefix))
                cache_.remove(key);
    }
    void keep(const QString& key, const QImage& image) {
        QMutexLocker lock(&mutex_);
        cache_.insert(key, new QImage(image), std::max<qsizetype>(image.sizeInBytes() / 1024, 1));
    }

private:
    QMutex mutex_;
    QCache<QString, QImage> cache_{256 * 1024}; // in KiB
};

DecodedFiles& decodedFiles() {
    static DecodedFiles files;
    return files;
}

QString shown(const fs::path& p) {
    return QString::fromStdString(p.string());
}

// The file's identity for the cache; empty when it cannot be read.
QString cacheKey(const fs::path& file) {
    std::error_code ec;
    const auto time = fs::last_write_time(file, ec);
    if (ec)
        return {};
    const auto size = fs::file_size(file, ec);
    if (ec)
        return {};
    // A null character cannot occur in a path, so the three parts cannot run into each other.
    return shown(file) + QChar(0) + QString::number(time.time_since_epoch().count()) + QChar(0) +
           QString::number(size);
}

// The largest picture file read, and the largest picture decoded from it: a game's images
// are far smaller, and a file beyond them is refused before any memory is taken for it.
constexpr std::uint64_t MaxFileBytes = 256u << 20;
constexpr int MaxSide = 16384;
constexpr int MaxDecodedMiB = 512;

QString cannotShow(const QString& reason) {
    return "The file cannot be shown: " + reason + ".";
}

QImage decoded(const fs::path& file, QString& problem) {
    const QString key = cacheKey(file);
    if (!key.isEmpty())
        if (auto image = decodedFiles().find(key))
            return *image;
    // Read by the editor itself, which opens only a regular file (a named pipe would wait
    // for a writer forever); the decoder sees only the bytes.
    ReadFileResult read = readWholeFile(file.string(), MaxFileBytes);
    if (read.error) {
        problem = cannotShow(toDisplay(read.error->reason));
        return {};
    }
    QByteArray bytes = QByteArray::fromStdString(read.bytes);
    read.bytes = {};
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // The name's ending helps formats that cannot be told from their bytes alone.
    QImageReader reader(&buffer,
                        QByteArray::fromStdString(file.extension().string()).mid(1).toLower());
    reader.setAllocationLimit(MaxDecodedMiB);
    if (const QSize size = reader.size(); size.width() > MaxSide || size.height() > MaxSide) {
        problem = cannotShow(QStringLiteral("it is %1 × %2 pixels, larger than a preview shows")
                                 .arg(size.width())
                                 .arg(size.height()));
        return {};
    }
    QImage image = reader.read();
    if (image.isNull()) {
        problem = cannotShow(reader.errorString());
        return {};
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    if (!key.isEmpty())
        decodedFiles().keep(key, image);
    return image;
}

} // namespace

PictureSize readPictureSize(const std::string& file) {
    ReadFileResult read = readWholeFile(file, MaxFileBytes);
    if (read.error)
        return {{}, toDisplay(read.error->reason)};
    QByteArray bytes = QByteArray::fromStdString(read.bytes);
    read.bytes = {};
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(
        &buffer, QByteArray::fromStdString(fs::path(file).extension().string()).mid(1).toLower());
    reader.setAllocationLimit(MaxDecodedMiB);
    if (const QSize size = reader.size(); size.isValid())
        return {size, {}};
    const QImage image = reader.read();
    if (image.isNull())
        return {{}, reader.errorString()};
    return {image.size(), {}};
}

PictureSize storedPictureSize(const std::string& storedPath, const std::string& rootFolder) {
    const LocatedFile where = locateStoredFile(storedPath, rootFolder);
    if (!where.found())
        return {{}, toDisplay(where.problem)};
    return readPictureSize(where.resolved.file.string());
}

LoadedImage loadImage(const ImageJob& job) {
    LoadedImage out;
    const LocatedFile where = locateStoredFile(job.storedPath, job.rootFolder);
    if (!where.found()) {
        out.problem = toDisplay(where.problem);
        out.file = shown(where.lookedFor);
        return out;
    }
    out.file = shown(where.resolved.file);
    QImage image = decoded(where.resolved.file, out.problem);
    if (image.isNull())
        return out;
    for (int y = 0; y < image.height(); ++y) {
        // The first scanLine() call detaches the image from the cached one, so the cache keeps the
        // pixels without transparency.
        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        applyTransparency(std::span(row, static_cast<std::size_t>(image.width())),
                          job.transparency);
    }
    out.image = image;
    return out;
}

ImageLoader::ImageLoader(QObject* parent)
    : QObject(parent)
    , disk_(new FileWatch(this)) {
    connect(disk_, &FileWatch::changed, this, &ImageLoader::diskChanged);
}

ImageLoader::~ImageLoader() {
    // The pictures still being made are left to finish on their own; nothing waits for them.
    if (watcher_)
        watcher_->disconnect(this);
}

bool ImageLoader::running() const {
    return watcher_ && watcher_->isRunning();
}

void ImageLoader::load(std::vector<ImageJob> jobs) {
    // The counter lets a first request for an empty set through, although it equals the initial
    // jobs_.
    if (jobs == jobs_ && asked_ > 0)
        return;
    jobs_ = std::move(jobs);
    reload();
}

void ImageLoader::reload() {
    ++asked_;
    delivered_ = false;
    if (!running())
        start();
}

void ImageLoader::start() {
    running_ = asked_;
    watcher_ = std::make_unique<QFutureWatcher<std::vector<LoadedImage>>>();
    connect(watcher_.get(), &QFutureWatcherBase::finished, this, &ImageLoader::finished);
    watcher_->setFuture(QtConcurrent::run(previewPool(), [jobs = jobs_] {
        std::vector<LoadedImage> images;
        images.reserve(jobs.size());
        for (const ImageJob& job : jobs)
            images.push_back(loadImage(job));
        return images;
    }));
}

void ImageLoader::finished() {
    if (running_ != asked_) { // asked again meanwhile: that is what counts
        start();
        return;
    }
    images_ = watcher_->result();
    delivered_ = true;
    watchDelivered();
    emit loaded();
}

void ImageLoader::watchDelivered() {
    QStringList files;
    for (const LoadedImage& image : images_)
        files << image.file;
    disk_->watch(files);
}

void ImageLoader::diskChanged() {
    for (const LoadedImage& image : images_)
        if (!image.file.isEmpty())
            decodedFiles().forget(image.file);
    reload();
}

} // namespace mirelle
