#include "file_set_impl.h"
#include "write_rules.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <set>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace mirelle::file_set {

namespace {

std::string ownerName(uid_t uid) {
    struct passwd pw {};
    struct passwd* found = nullptr;
    char buf[1024];
    if (::getpwuid_r(uid, &pw, buf, sizeof buf, &found) == 0 && found != nullptr)
        return found->pw_name;
    return "user " + std::to_string(uid);
}

mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

struct File {
    std::optional<struct stat> old; // the file replaced, when there is one
    int fd = -1;
    bool unnamed = false;
    std::string tempPath; // once the temporary file has a name
    off_t written = 0;
};

class PosixFiles final : public SystemFiles {
public:
    PosixFiles(const WriteOptions& options, std::size_t count)
        : options_(options)
        , files_(count)
        , random_(seededRandom(static_cast<unsigned>(::getpid()))) {}
    ~PosixFiles() override {
        if (dirFd_ >= 0)
            ::close(dirFd_); // ends the lock
    }

    int openFolder(const std::string& folder) override {
        dirFd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd_ < 0 && errno == EACCES) // a folder one may write into but not list: no lock
            dirFd_ = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (dirFd_ < 0)
            return errno;
        // Naming an unnamed file goes through /proc; without it, named temporary files it is.
        unnamedWorks_ = ::access("/proc/self/fd", X_OK) == 0;
        return 0;
    }

    // The lock on the open folder, held until dirFd is closed.
    FolderLock lock(const std::string&, const WriteOptions& options) override {
        return waitForFolderLock(
            options, [this] { return ::flock(dirFd_, LOCK_EX | LOCK_NB) == 0 ? 0 : errno; });
    }

    std::optional<std::string> realPath(const std::string& path, int& err) const override {
        char* real = ::realpath(path.c_str(), nullptr);
        if (real == nullptr) {
            err = errno;
            return std::nullopt;
        }
        std::string out = real;
        std::free(real);
        return out;
    }

    // Only a file they could write in place is the user's to replace. Root may write anything,
    // but a file nobody may write is still write-protected, as rm and editors treat it.
    std::optional<std::string> writeProtection(const std::string& target,
                                               const PathNode& node) const override {
        const struct stat& st = node.st;
        const uid_t me = ::geteuid();
        const bool writable =
            me == 0
                ? (st.st_mode & 0222) != 0
                : ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0 || errno != EACCES;
        if (writable)
            return std::nullopt;
        const std::string mode = " (mode " + modeText(st.st_mode) + ")";
        if (me != 0 && st.st_uid != me)
            return "the file belongs to " + ownerName(st.st_uid) + " and you may not write it" +
                   mode;
        return "the file is read-only" + mode;
    }

    int keepOld(std::size_t file, const std::string&, const PathNode& node) override {
        files_[file].old = node.st;
        return 0;
    }

    void removeStaleTemporaries(const std::string&,
                                const std::vector<Pending>& files) const override {
        struct stat folder {};
        if (::fstat(dirFd_, &folder) != 0)
            return;
        std::vector<std::string> stems;
        for (const Pending& f : files) {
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
            if (::fstatat(dirFd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISREG(st.st_mode))
                ::unlinkat(dirFd_, name.c_str(), 0);
        }
    }

    bool isOpen(std::size_t file) const override { return files_[file].fd >= 0; }
    bool hasTemporary(std::size_t file) const override {
        return files_[file].fd >= 0 || !files_[file].tempPath.empty();
    }

    std::optional<FileError> openTemporary(std::size_t file, const Pending& f) override {
        File& s = files_[file];
        if (unnamedWorks_) {
            int err = injected(options_, WriteStage::Unnamed, f);
            if (err == 0) {
                const int fd =
                    ::open(f.targetFolder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
                if (fd >= 0) {
                    s.fd = fd;
                    s.unnamed = true;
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
        int err = injected(options_, WriteStage::Open, f);
        int fd = -1;
        if (err == 0) {
            fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
            if (fd < 0)
                err = errno;
        }
        if (err != 0)
            return FileError{f.path, reasonOf(err)};
        s.fd = fd;
        s.tempPath = std::move(tmpl);
        return std::nullopt;
    }

    int writeSome(std::size_t file, const char* bytes, std::size_t n, std::size_t& done) override {
        File& s = files_[file];
        const ssize_t w = ::write(s.fd, bytes, n);
        if (w < 0)
            return errno;
        // The disk starts on what was written while the rest is still being made, so that
        // the sync at the end waits for less. A hint only: the sync decides.
        ::sync_file_range(s.fd, s.written, w, SYNC_FILE_RANGE_WRITE);
        s.written += w;
        done = static_cast<std::size_t>(w);
        return 0;
    }

    unsigned prepareMode(std::size_t file) override {
        const File& s = files_[file];
        if (!s.old)
            return 0666 & ~currentUmask();
        if (::fchown(s.fd, s.old->st_uid, s.old->st_gid) != 0) {
            // Only root may hand a file to another owner; the group stays where one may.
            if (::fchown(s.fd, static_cast<uid_t>(-1), s.old->st_gid) != 0) {
            }
        }
        return s.old->st_mode & 07777;
    }

    int applyMode(std::size_t file, unsigned mode) override {
        return ::fchmod(files_[file].fd, static_cast<mode_t>(mode)) == 0 ? 0 : errno;
    }

    bool replacesOld(std::size_t file) const override { return files_[file].old.has_value(); }

    int sync(std::size_t file) override {
        while (::fsync(files_[file].fd) != 0)
            if (errno != EINTR)
                return errno;
        return 0;
    }

    int closeAfterSync(std::size_t file) override {
        File& s = files_[file];
        if (!s.unnamed && ::close(std::exchange(s.fd, -1)) != 0)
            return errno;
        return 0;
    }

    bool namesAfterSync() const override { return true; }

    // An unnamed file gets a temporary name beside its target, to be renamed over it: a link
    // cannot replace an existing name.
    int name(std::size_t file, const Pending& f) override {
        File& s = files_[file];
        if (!s.unnamed)
            return 0;
        int err = injected(options_, WriteStage::Link, f);
        if (err == 0) {
            const std::string self = "/proc/self/fd/" + std::to_string(s.fd);
            do {
                std::string candidate =
                    f.targetFolder + temporaryName(temporaryStem(f.targetName),
                                                   [this](std::size_t n) { return random_() % n; });
                const int linked = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(),
                                            AT_SYMLINK_FOLLOW);
                err = linked == 0 ? 0 : errno;
                if (err == 0)
                    s.tempPath = std::move(candidate);
            } while (err == EEXIST); // another file took that name: draw again
        }
        const int closed = ::close(std::exchange(s.fd, -1)) == 0 ? 0 : errno;
        return err != 0 ? err : closed;
    }

    int rename(std::size_t file, const Pending& f) override {
        return ::rename(files_[file].tempPath.c_str(), f.target.c_str()) == 0 ? 0 : errno;
    }

    void finish(const std::vector<Pending>& files) override {
        std::set<std::string> folders;
        for (const Pending& f : files)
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

    void discard(const std::vector<Pending>& files) override {
        for (std::size_t i = 0; i < files_.size(); ++i) {
            File& s = files_[i];
            if (s.fd >= 0)
                ::close(std::exchange(s.fd, -1));
            if (!files[i].placed && !s.tempPath.empty())
                ::unlink(s.tempPath.c_str());
        }
    }

private:
    const WriteOptions& options_;
    std::vector<File> files_;
    std::minstd_rand random_;
    int dirFd_ = -1;
    bool unnamedWorks_ = false;
};

} // namespace

std::unique_ptr<SystemFiles> makeSystemFiles(const WriteOptions& options, std::size_t count) {
    return std::make_unique<PosixFiles>(options, count);
}

} // namespace mirelle::file_set
