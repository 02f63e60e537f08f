#include "file_set.h"

#include "file_set_impl.h"
#include "write_rules.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <system_error>
#include <thread>
#include <utility>

namespace mirelle {

namespace file_set {

std::string modeText(unsigned mode) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%04o", mode & 07777);
    return buf;
}

int injected(const WriteOptions& options, WriteStage stage, const Pending& f, int n) {
    return options.fault ? options.fault({stage, f.name, n}) : 0;
}

std::minstd_rand seededRandom(unsigned processId) {
    return std::minstd_rand(static_cast<unsigned>(
        std::chrono::steady_clock::now().time_since_epoch().count() ^ processId));
}

} // namespace file_set

namespace {

constexpr std::size_t ChunkSize = 1 << 20;

} // namespace

using file_set::Pending;

class FileSetWriter::Impl {
public:
    Impl(std::string folder, std::vector<std::string> names, WriteOptions options);
    ~Impl();

    std::optional<FileError> begin();
    std::optional<FileError> write(std::size_t file, std::string_view bytes);
    std::optional<SetError> commit();
    const std::string& path(std::size_t file) const { return files_[file].path; }

private:
    int injected(WriteStage stage, const Pending& f, int n = 0) const {
        return file_set::injected(options_, stage, f, n);
    }
    bool stopped() const;
    std::optional<FileError> check(std::size_t file);
    std::optional<FileError> stillReplaceable(const Pending& f) const;
    std::optional<FileError> settle(std::size_t file);
    std::optional<FileError> syncAll();

    std::string folder_;
    std::vector<Pending> files_;
    WriteOptions options_;
    std::unique_ptr<file_set::SystemFiles> system_;
    bool locked_ = false;
};

std::optional<FileError> FileSink::write(std::string_view bytes) {
    return set_->write(file_, bytes);
}

FileSetWriter::FileSetWriter(std::string folder, std::vector<std::string> names,
                             WriteOptions options)
    : impl_(std::make_unique<Impl>(std::move(folder), std::move(names), std::move(options))) {}

FileSetWriter::~FileSetWriter() = default;

std::optional<FileError> FileSetWriter::begin() {
    return impl_->begin();
}

std::optional<FileError> FileSetWriter::write(std::size_t file, std::string_view bytes) {
    return impl_->write(file, bytes);
}

std::optional<SetError> FileSetWriter::commit() {
    return impl_->commit();
}

const std::string& FileSetWriter::path(std::size_t file) const {
    return impl_->path(file);
}

FileSetWriter::Impl::Impl(std::string folder, std::vector<std::string> names, WriteOptions options)
    : folder_(folder.empty() ? std::string(".") : std::move(folder))
    , options_(std::move(options))
    , system_(file_set::makeSystemFiles(options_, names.size())) {
    files_.reserve(names.size());
    for (std::string& name : names) {
        Pending f;
        f.path = joinPath(folder_, name);
        f.name = std::move(name);
        files_.push_back(std::move(f));
    }
}

FileSetWriter::Impl::~Impl() {
    system_->discard(files_);
}

bool FileSetWriter::Impl::stopped() const {
    return options_.stopRequested && options_.stopRequested();
}

std::optional<FileError> FileSetWriter::Impl::begin() {
    if (stopped())
        return interrupted(folder_);
    if (const int err = system_->openFolder(folder_))
        return FileError{folder_, reasonOf(err)};
    const FolderLock lock = system_->lock(folder_, options_);
    switch (lock.outcome) {
    case LockOutcome::Held:
        locked_ = true;
        break;
    case LockOutcome::Unsupported:
        break;
    case LockOutcome::Busy:
        return FileError{folder_, busyReason(options_.lockWait)};
    case LockOutcome::Stopped:
        return interrupted(folder_);
    case LockOutcome::Failed:
        return FileError{folder_, reasonOf(lock.err)};
    }
    for (std::size_t i = 0; i < files_.size(); ++i)
        if (auto error = check(i))
            return error;
    // Only with the lock held is no other run at work on temporary files here.
    if (locked_)
        system_->removeStaleTemporaries(folder_, files_);
    return std::nullopt;
}

// Only a regular file is replaced: a named pipe, a device or a socket (or a link to one) stays
// what it is, since whatever reads or writes through it would be cut off.
std::optional<FileError> FileSetWriter::Impl::check(std::size_t file) {
    Pending& f = files_[file];
    f.target = f.path;
    std::tie(f.targetFolder, f.targetName) = splitPath(f.target);
    const PathNode node = lookAtPath(f.path);
    if (node.err == ENOENT)
        return std::nullopt; // a new file, or a link that points nowhere, which is replaced
    if (node.err != 0)
        return FileError{f.path, reasonOf(node.err)};
    if (node.folder())
        return FileError{f.path, reasonOf(EISDIR)};
    if (!node.regular())
        return FileError{f.path, notRegularReason(node)};
    if (node.link) {
        int err = 0;
        auto real = system_->realPath(f.path, err);
        if (!real)
            return FileError{f.path, reasonOf(err)};
        f.target = std::move(*real);
        std::tie(f.targetFolder, f.targetName) = splitPath(f.target);
    }
    if (auto why = system_->writeProtection(f.target, node))
        return FileError{f.path, *why};
    if (const int err = system_->keepOld(file, f.target, node))
        return FileError{f.path, reasonOf(err)};
    return std::nullopt;
}

// Looked at again just before the renames: what took a target's place since begin() stays.
std::optional<FileError> FileSetWriter::Impl::stillReplaceable(const Pending& f) const {
    const PathNode node = lookAtPath(f.target);
    if (node.err == ENOENT || node.regular())
        return std::nullopt;
    if (node.err != 0)
        return FileError{f.path, reasonOf(node.err)};
    if (node.folder())
        return FileError{f.path, reasonOf(EISDIR)};
    return FileError{f.path, notRegularReason(node)};
}

std::optional<FileError> FileSetWriter::Impl::write(std::size_t file, std::string_view bytes) {
    Pending& f = files_[file];
    if (!system_->isOpen(file))
        if (auto error = system_->openTemporary(file, f))
            return error;
    for (std::size_t done = 0; done < bytes.size();) {
        if (stopped())
            return interrupted(f.path);
        if (const int e = injected(WriteStage::Write, f, f.pieces))
            return FileError{f.path, reasonOf(e)};
        const std::size_t n = std::min(ChunkSize, bytes.size() - done);
        std::size_t w = 0;
        if (const int err = system_->writeSome(file, bytes.data() + done, n, w)) {
            if (err == EINTR) // cut short by a signal: tried again
                continue;
            return FileError{f.path, reasonOf(err)};
        }
        done += w;
        ++f.pieces;
    }
    return std::nullopt;
}

// What the new file keeps of the old one (on POSIX its permissions and, where allowed, its
// owner; on Windows its attributes and the time it was made).
std::optional<FileError> FileSetWriter::Impl::settle(std::size_t file) {
    const Pending& f = files_[file];
    const unsigned mode = system_->prepareMode(file);
    int err = injected(WriteStage::Chmod, f);
    if (err == 0)
        err = system_->applyMode(file, mode);
    if (err != 0)
        return FileError{f.path, std::string("its permissions (mode ") + file_set::modeText(mode) +
                                     ") cannot be " +
                                     (system_->replacesOld(file) ? "kept" : "set") + ": " +
                                     reasonOf(err)};
    return std::nullopt;
}

// Every file's bytes to the disk, so that a crash right after the renames cannot leave an
// empty file where an old one was. The syncs run side by side: the file system commits them
// together, which costs far less than one after the other.
std::optional<FileError> FileSetWriter::Impl::syncAll() {
    for (Pending& f : files_)
        if (const int err = injected(WriteStage::Sync, f))
            return FileError{f.path, reasonOf(err)};
    const auto sync = [this](std::size_t i) { files_[i].syncError = system_->sync(i); };
    {
        std::vector<std::jthread> helpers;
        helpers.reserve(files_.size());
        for (std::size_t i = 1; i < files_.size(); ++i) {
            try {
                helpers.emplace_back(sync, i);
            } catch (const std::system_error&) {
                sync(i); // no thread to be had: this one waits its turn
            }
        }
        if (!files_.empty())
            sync(0);
    } // the helpers are joined here
    for (std::size_t i = 0; i < files_.size(); ++i) {
        const Pending& f = files_[i];
        if (f.syncError != 0)
            return FileError{f.path, reasonOf(f.syncError)};
        if (const int err = system_->closeAfterSync(i))
            return FileError{f.path, reasonOf(err)};
    }
    return std::nullopt;
}

std::optional<SetError> FileSetWriter::Impl::commit() {
    for (std::size_t i = 0; i < files_.size(); ++i)
        if (!system_->hasTemporary(i))
            if (auto error = system_->openTemporary(i, files_[i]))
                return SetError{std::move(*error)};
    for (std::size_t i = 0; i < files_.size(); ++i) {
        if (stopped())
            return SetError{interrupted(files_[i].path)};
        if (auto error = settle(i))
            return SetError{std::move(*error)};
    }
    if (stopped())
        return SetError{interrupted(folder_)};
    if (auto error = syncAll())
        return SetError{std::move(*error)};
    if (system_->namesAfterSync()) {
        for (std::size_t i = 0; i < files_.size(); ++i) {
            if (stopped())
                return SetError{interrupted(files_[i].path)};
            if (const int err = system_->name(i, files_[i]))
                return SetError{{files_[i].path, reasonOf(err)}};
        }
    }
    if (stopped())
        return SetError{interrupted(folder_)};
    for (const Pending& f : files_)
        if (auto error = stillReplaceable(f))
            return SetError{std::move(*error)};
    // From the first rename on, the old set changes: the renames run to the end.
    for (std::size_t i = 0; i < files_.size(); ++i) {
        Pending& f = files_[i];
        int err = injected(WriteStage::Rename, f);
        if (err == 0)
            err = system_->rename(i, f);
        if (err != 0)
            return SetError{{f.path, reasonOf(err)}, i};
        f.placed = true;
    }
    system_->finish(files_);
    return std::nullopt;
}

} // namespace mirelle
