#include "file_set.h"
#include "folder_lock.h"
#include "path_node.h"
#include "write_rules.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <random>
#include <set>
#include <sys/file.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>

namespace mirelle {

namespace {

constexpr std::size_t ChunkSize = 1 << 20;

std::string modeText(mode_t mode) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%04o", static_cast<unsigned>(mode & 07777));
    return buf;
}

std::string ownerName(uid_t uid) {
    struct passwd pw {};
    struct passwd* found = nullptr;
    char buf[1024];
    if (::getpwuid_r(uid, &pw, buf, sizeof buf, &found) == 0 && found != nullptr)
        return found->pw_name;
    return "user " + std::to_string(uid);
}

// Why the user may not replace an existing file, if so: only a file they could write in place
// is theirs to replace. Root may write anything, but a file nobody may write is still
// write-protected, as rm and editors treat it.
std::optional<std::string> writeProtection(const std::string& target, const struct stat& st) {
    const uid_t me = ::geteuid();
    const bool writable =
        me == 0 ? (st.st_mode & 0222) != 0
                : ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0 || errno != EACCES;
    if (writable)
        return std::nullopt;
    const std::string mode = " (mode " + modeText(st.st_mode) + ")";
    if (me != 0 && st.st_uid != me)
        return "the file belongs to " + ownerName(st.st_uid) + " and you may not write it" + mode;
    return "the file is read-only" + mode;
}

mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The lock on the open folder, held until dirFd is closed.
FolderLock lockFolder(int dirFd, const WriteOptions& options) {
    return waitForFolderLock(
        options, [dirFd] { return ::flock(dirFd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno; });
}

} // namespace

class FileSetWriter::Impl {
public:
    Impl(std::string folder, std::vector<std::string> names, WriteOptions options);
    ~Impl();

    std::optional<FileError> begin();
    std::optional<FileError> write(std::size_t file, std::string_view bytes);
    std::optional<SetError> commit();
    const std::string& path(std::size_t file) const { return files_[file].path; }

private:
    struct Pending {
        std::string name;
        std::string path;
        std::string target;       // path, or the file its link points to
        std::string targetFolder; // ends with '/'
        std::string targetName;
        std::optional<struct stat> old; // the file replaced, when there is one
        int fd = -1;
        bool unnamed = false;
        std::string tempPath; // once the temporary file has a name
        int pieces = 0;
        off_t written = 0;
        int syncError = 0;
        bool placed = false;
    };

    int injected(WriteStage stage, const Pending& f, int n = 0) const;
    bool stopped() const;
    std::optional<FileError> check(Pending& f) const;
    std::optional<FileError> stillReplaceable(const Pending& f) const;
    void removeStaleTemporaries() const;
    std::optional<FileError> openTemporary(Pending& f);
    std::optional<FileError> settle(Pending& f) const;
    std::optional<FileError> syncAll();
    std::optional<FileError> name(Pending& f);
    std::string randomTempPath(const Pending& f);
    void syncFolders() const;

    std::string folder_;
    std::vector<Pending> files_;
    WriteOptions options_;
    int dirFd_ = -1;
    bool locked_ = false;
    bool unnamedWorks_ = false;
    std::minstd_rand random_;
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
    , random_(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count() ^
                                    ::getpid())) {
    files_.reserve(names.size());
    for (std::string& name : names) {
        Pending f;
        f.path = joinPath(folder_, name);
        f.name = std::move(name);
        files_.push_back(std::move(f));
    }
}

FileSetWriter::Impl::~Impl() {
    for (const Pending& f : files_) {
        if (f.fd >= 0)
            ::close(f.fd);
        if (!f.placed && !f.tempPath.empty())
            ::unlink(f.tempPath.c_str());
    }
    if (dirFd_ >= 0)
        ::close(dirFd_); // ends the lock
}

int FileSetWriter::Impl::injected(WriteStage stage, const Pending& f, int n) const {
    return options_.fault ? options_.fault({stage, f.name, n}) : 0;
}

bool FileSetWriter::Impl::stopped() const {
    return options_.stopRequested && options_.stopRequested();
}

std::optional<FileError> FileSetWriter::Impl::begin() {
    if (stopped())
        return interrupted(folder_);
    dirFd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd_ < 0 && errno == EACCES) // a folder one may write into but not list: no lock
        dirFd_ = ::open(folder_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (dirFd_ < 0)
        return FileError{folder_, reasonOf(errno)};
    const FolderLock lock = lockFolder(dirFd_, options_);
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
    for (Pending& f : files_)
        if (auto error = check(f))
            return error;
    // Naming an unnamed file goes through /proc; without it, named temporary files it is.
    unnamedWorks_ = ::access("/proc/self/fd", X_OK) == 0;
    // Only with the lock held is no other run at work on temporary files here.
    if (locked_)
        removeStaleTemporaries();
    return std::nullopt;
}

// Only a regular file is replaced: a named pipe, a device or a socket (or a link to one) stays
// what it is, since whatever reads or writes through it would be cut off.
std::optional<FileError> FileSetWriter::Impl::check(Pending& f) const {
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
        char* real = ::realpath(f.path.c_str(), nullptr);
        if (real == nullptr)
            return FileError{f.path, reasonOf(errno)};
        f.target = real;
        std::free(real);
        std::tie(f.targetFolder, f.targetName) = splitPath(f.target);
    }
    if (auto why = writeProtection(f.target, node.st))
        return FileError{f.path, *why};
    f.old = node.st;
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

void FileSetWriter::Impl::removeStaleTemporaries() const {
    struct stat folder {};
    if (::fstat(dirFd_, &folder) != 0)
        return;
    std::vector<std::string> stems;
    for (const Pending& f : files_) {
        struct stat st {};
        if (::stat(f.targetFolder.c_str(), &st) == 0 && st.st_dev == folder.st_dev &&
            st.st_ino == folder.st_ino)
            stems.push_back(temporaryStem(f.targetName));
    }
    // A listing of its own, so that closing it leaves the lock alone.
    const int listFd = ::openat(dirFd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0)
        return;
    DIR* dir = ::fdopendir(listFd);
    if (dir == nullptr) {
        ::close(listFd);
        return;
    }
    std::vector<std::string> stale;
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view entry = e->d_name;
        if (std::any_of(stems.begin(), stems.end(),
                        [&](const std::string& stem) { return isTemporaryOf(entry, stem); }))
            stale.emplace_back(entry);
    }
    ::closedir(dir);
    for (const std::string& name : stale) {
        struct stat st {};
        if (::fstatat(dirFd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            ::unlinkat(dirFd_, name.c_str(), 0);
    }
}

std::optional<FileError> FileSetWriter::Impl::openTemporary(Pending& f) {
    if (unnamedWorks_) {
        int err = injected(WriteStage::Unnamed, f);
        if (err == 0) {
            const int fd = ::open(f.targetFolder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
            if (fd >= 0) {
                f.fd = fd;
                f.unnamed = true;
                return std::nullopt;
            }
            err = errno;
        }
        // Older kernels take O_TMPFILE for a folder to open (EISDIR), and some file systems
        // do not have unnamed files.
        if (err != EOPNOTSUPP && err != EISDIR && err != EINVAL)
            return FileError{f.path, reasonOf(err)};
    }
    std::string tmpl = f.targetFolder + temporaryStem(f.targetName) + "XXXXXX";
    int err = injected(WriteStage::Open, f);
    int fd = -1;
    if (err == 0) {
        fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
        if (fd < 0)
            err = errno;
    }
    if (err != 0)
        return FileError{f.path, reasonOf(err)};
    f.fd = fd;
    f.tempPath = std::move(tmpl);
    return std::nullopt;
}

std::optional<FileError> FileSetWriter::Impl::write(std::size_t file, std::string_view bytes) {
    Pending& f = files_[file];
    if (f.fd < 0)
        if (auto error = openTemporary(f))
            return error;
    for (std::size_t done = 0; done < bytes.size();) {
        if (stopped())
            return interrupted(f.path);
        if (const int e = injected(WriteStage::Write, f, f.pieces))
            return FileError{f.path, reasonOf(e)};
        const std::size_t n = std::min(ChunkSize, bytes.size() - done);
        const ssize_t w = ::write(f.fd, bytes.data() + done, n);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return FileError{f.path, reasonOf(errno)};
        }
        // The disk starts on what was written while the rest is still being made, so that
        // the sync at the end waits for less. A hint only: the sync decides.
        ::sync_file_range(f.fd, f.written, w, SYNC_FILE_RANGE_WRITE);
        f.written += w;
        done += static_cast<std::size_t>(w);
        ++f.pieces;
    }
    return std::nullopt;
}

// The old file's permissions and, where allowed, its owner.
std::optional<FileError> FileSetWriter::Impl::settle(Pending& f) const {
    mode_t mode;
    if (f.old) {
        mode = f.old->st_mode & 07777;
        if (::fchown(f.fd, f.old->st_uid, f.old->st_gid) != 0) {
            // Only root may hand a file to another owner; the group stays where one may.
            if (::fchown(f.fd, static_cast<uid_t>(-1), f.old->st_gid) != 0) {
            }
        }
    } else {
        mode = 0666 & ~currentUmask();
    }
    int err = injected(WriteStage::Chmod, f);
    if (err == 0 && ::fchmod(f.fd, mode) != 0)
        err = errno;
    if (err != 0)
        return FileError{f.path, std::string("its permissions (mode ") + modeText(mode) +
                                     ") cannot be " + (f.old ? "kept" : "set") + ": " +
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
    const auto sync = [](Pending& f) {
        while (::fsync(f.fd) != 0) {
            if (errno != EINTR) {
                f.syncError = errno;
                return;
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        helpers.reserve(files_.size());
        for (std::size_t i = 1; i < files_.size(); ++i) {
            try {
                helpers.emplace_back(sync, std::ref(files_[i]));
            } catch (const std::system_error&) {
                sync(files_[i]); // no thread to be had: this one waits its turn
            }
        }
        if (!files_.empty())
            sync(files_[0]);
    } // the helpers are joined here
    for (Pending& f : files_) {
        if (f.syncError != 0)
            return FileError{f.path, reasonOf(f.syncError)};
        if (!f.unnamed && ::close(std::exchange(f.fd, -1)) != 0)
            return FileError{f.path, reasonOf(errno)};
    }
    return std::nullopt;
}

std::string FileSetWriter::Impl::randomTempPath(const Pending& f) {
    return f.targetFolder + temporaryName(temporaryStem(f.targetName),
                                          [this](std::size_t n) { return random_() % n; });
}

// An unnamed file gets a temporary name beside its target, to be renamed over it: a link
// cannot replace an existing name.
std::optional<FileError> FileSetWriter::Impl::name(Pending& f) {
    if (!f.unnamed)
        return std::nullopt;
    int err = injected(WriteStage::Link, f);
    if (err == 0) {
        const std::string self = "/proc/self/fd/" + std::to_string(f.fd);
        do {
            std::string candidate = randomTempPath(f);
            const int linked =
                ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW);
            err = linked == 0 ? 0 : errno;
            if (err == 0)
                f.tempPath = std::move(candidate);
        } while (err == EEXIST); // another file took that name: draw again
    }
    const int closed = ::close(std::exchange(f.fd, -1)) == 0 ? 0 : errno;
    if (err == 0)
        err = closed;
    if (err != 0)
        return FileError{f.path, reasonOf(err)};
    return std::nullopt;
}

void FileSetWriter::Impl::syncFolders() const {
    std::set<std::string> folders;
    for (const Pending& f : files_)
        folders.insert(f.targetFolder);
    // The files are complete under their names already: a folder that cannot be synced is
    // no reason to report a failure.
    for (const std::string& folder : folders) {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
}

std::optional<SetError> FileSetWriter::Impl::commit() {
    for (Pending& f : files_)
        if (f.fd < 0 && f.tempPath.empty())
            if (auto error = openTemporary(f))
                return SetError{std::move(*error)};
    for (Pending& f : files_) {
        if (stopped())
            return SetError{interrupted(f.path)};
        if (auto error = settle(f))
            return SetError{std::move(*error)};
    }
    if (stopped())
        return SetError{interrupted(folder_)};
    if (auto error = syncAll())
        return SetError{std::move(*error)};
    for (Pending& f : files_) {
        if (stopped())
            return SetError{interrupted(f.path)};
        if (auto error = name(f))
            return SetError{std::move(*error)};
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
        if (err == 0 && ::rename(f.tempPath.c_str(), f.target.c_str()) != 0)
            err = errno;
        if (err != 0)
            return SetError{{f.path, reasonOf(err)}, i};
        f.placed = true;
    }
    syncFolders();
    return std::nullopt;
}

} // namespace mirelle
