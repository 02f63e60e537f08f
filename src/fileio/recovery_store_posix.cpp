#include "recovery_store.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace mirelle {

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t MaxInfoBytes = 64 * 1024;
constexpr const char* NewSuffix = ".new"; // a copy being written, before it is put in place

std::string kindOf(mode_t mode) {
    const char* kind = S_ISLNK(mode)    ? "a symbolic link"
                       : S_ISDIR(mode)  ? "a folder"
                       : S_ISFIFO(mode) ? "a named pipe"
                       : S_ISCHR(mode)  ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "a special file";
    return std::string("it is ") + kind + ", not a regular file";
}

std::string joined(const std::string& folder, const std::string& name) {
    return (fs::path(folder) / name).string();
}

// Opens the folder (making it when asked and missing) and makes sure it is the user's own:
// a folder, not a link to one, owned by this user, and closed to everyone else.
int openOwnFolder(const std::string& folder, bool create, std::optional<FileError>& problem) {
    if (create) {
        std::error_code ec;
        fs::create_directories(fs::path(folder).parent_path(), ec);
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            problem = FileError{folder, reasonOf(errno)};
            return -1;
        }
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        struct stat st {};
        if (::lstat(folder.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
            problem = FileError{folder, std::string(S_ISLNK(st.st_mode) ? "it is a symbolic link"
                                                                        : "it is not a folder") +
                                            ", not a folder of the editor's own"};
        else
            problem = FileError{folder, reasonOf(err)};
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid()) {
        problem = FileError{folder, "it belongs to another user"};
        ::close(fd);
        return -1;
    }
    // An older editor made it readable by everyone; unsaved work is the user's alone.
    if ((st.st_mode & 077) != 0 && ::fchmod(fd, 0700) != 0) {
        problem = FileError{folder, reasonOf(errno)};
        ::close(fd);
        return -1;
    }
    return fd;
}

// A regular file of the folder, opened without following a link or waiting on a pipe.
int openRegular(int folderFd, const std::string& name, int flags, std::string& reason) {
    const int fd = ::openat(folderFd, name.c_str(),
                            flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    struct stat st {};
    if (fd < 0) {
        reason = errno == ELOOP ? kindOf(S_IFLNK) : reasonOf(errno);
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        reason = kindOf(st.st_mode);
        ::close(fd);
        return -1;
    }
    return fd;
}

bool sameFile(int fd, int folderFd, const std::string& name) {
    struct stat held {
    }, named{};
    return ::fstat(fd, &held) == 0 &&
           ::fstatat(folderFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

enum class LockFor {
    Own,    // a new editor's, under a name of its own: only a sweep may hold it, briefly
    Orphan, // a copy's, made when missing; held by its editor while that runs
    Stale,  // a lock file left without a copy, never made
};

// Opens and locks an owner's lock file; -1 when another editor holds it or it is not a file
// of the editor's own. A lock file swept away as stale between its opening and its locking is
// made again, so the lock held is always the one the name leads to.
int lockOwner(int folderFd, const std::string& name, LockFor what) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::string reason;
        const int fd =
            openRegular(folderFd, name, O_RDWR | (what == LockFor::Stale ? 0 : O_CREAT), reason);
        if (fd < 0)
            return -1;
        if (::flock(fd, what == LockFor::Own ? LOCK_EX : LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return -1;
        }
        if (sameFile(fd, folderFd, name))
            return fd;
        ::close(fd);
        if (what == LockFor::Stale)
            return -1;
    }
    return -1;
}

bool isRegular(int folderFd, const std::string& name) {
    struct stat st {};
    return folderFd >= 0 && ::fstatat(folderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(st.st_mode);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Writes the file whole beside its old self and renames it over it, so that a copy is always
// either the old one or the new one. What stands in the file's place and is not a regular
// file (a link planted there) is refused, and left as it was.
std::optional<FileError> writePrivate(int folderFd, const std::string& folder,
                                      const std::string& name, std::string_view bytes) {
    const std::string path = joined(folder, name);
    struct stat st {};
    if (::fstatat(folderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode))
        return FileError{path, kindOf(st.st_mode) + "; nothing was written"};
    const std::string fresh = name + NewSuffix;
    ::unlinkat(folderFd, fresh.c_str(), 0); // left by an editor stopped while writing
    const int fd = ::openat(folderFd, fresh.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return FileError{joined(folder, fresh), reasonOf(errno)};
    const bool written = ::fchmod(fd, 0600) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    const int err = errno;
    if (::close(fd) != 0 || !written ||
        ::renameat(folderFd, fresh.c_str(), folderFd, name.c_str()) != 0) {
        const int why = written ? errno : err;
        ::unlinkat(folderFd, fresh.c_str(), 0);
        return FileError{path, reasonOf(why)};
    }
    ::fsync(folderFd);
    return std::nullopt;
}

std::optional<std::string> readInfo(int folderFd, const std::string& name) {
    std::string reason;
    const int fd = openRegular(folderFd, name, O_RDONLY, reason);
    if (fd < 0)
        return std::nullopt;
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0 && text.size() < MaxInfoBytes)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    if (n < 0 || text.size() >= MaxInfoBytes)
        return std::nullopt;
    return text;
}

std::string newId() {
    std::random_device random;
    const auto value = (static_cast<std::uint64_t>(random()) << 32) ^ random();
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, 16).ptr;
    return "editor-" + std::to_string(::getpid()) + "-" + std::string(buffer, end);
}

} // namespace

RecoveryStore RecoveryStore::create(const std::string& folder) {
    std::optional<FileError> problem;
    const int folderFd = openOwnFolder(folder, true, problem);
    const std::string id = newId();
    const int lockFd = folderFd < 0 ? -1 : lockOwner(folderFd, id + ".lock", LockFor::Own);
    RecoveryStore store(folder, folderFd, id, lockFd);
    if (!problem && lockFd < 0)
        problem = FileError{joined(folder, id + ".lock"), "it cannot be made or locked"};
    store.problem_ = std::move(problem);
    return store;
}

void RecoveryStore::release() {
    if (lockFd_ >= 0) {
        // A lock file with no copy beside it is of no more use. It goes while still locked,
        // so nobody takes a lock on it in between.
        if (!holdsCopy())
            ::unlinkat(folderFd_, (id_ + ".lock").c_str(), 0);
        ::close(std::exchange(lockFd_, -1));
    }
    if (folderFd_ >= 0)
        ::close(std::exchange(folderFd_, -1));
}

std::optional<FileError> RecoveryStore::write(const std::string& projectBytes,
                                              const RecoveryInfo& info) {
    if (problem_)
        return problem_;
    // The info first: a copy is found by its project bytes, so whenever they are there, the
    // info beside them is at least as new.
    if (auto error = writePrivate(folderFd_, folder_, id_ + ".info", formatRecoveryInfo(info)))
        return error;
    if (auto error = writePrivate(folderFd_, folder_, id_ + ".dvb", projectBytes))
        return error;
    info_ = info;
    return std::nullopt;
}

void RecoveryStore::remove() {
    if (folderFd_ < 0)
        return;
    // Only the store's own regular files go; a link planted in their place stays.
    for (const char* ext : {".info", ".dvb"})
        for (const std::string& name : {id_ + ext, id_ + ext + NewSuffix})
            if (isRegular(folderFd_, name))
                ::unlinkat(folderFd_, name.c_str(), 0);
    // The lock file stays while this editor runs: it may write a copy again.
}

bool RecoveryStore::holdsCopy() const {
    return isRegular(folderFd_, id_ + ".dvb");
}

std::vector<RecoveryStore> RecoveryStore::takeOrphans(const std::string& folder) {
    std::vector<RecoveryStore> orphans;
    std::optional<FileError> problem;
    const int folderFd = openOwnFolder(folder, false, problem);
    if (folderFd < 0)
        return orphans;
    // An editor gone after its work was saved (killed, or crashed) leaves its lock alone, or
    // with the info of a first copy cut short: swept, under the lock, so that no other editor
    // sweeps or takes it meanwhile.
    std::vector<std::string> locks;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == ".lock")
            locks.push_back(entry.path().stem().string());
    for (const std::string& id : locks) {
        if (isRegular(folderFd, id + ".dvb"))
            continue; // a copy: offered below
        const int lockFd = lockOwner(folderFd, id + ".lock", LockFor::Stale);
        if (lockFd < 0)
            continue; // its editor is running
        RecoveryStore stale(folder, ::fcntl(folderFd, F_DUPFD_CLOEXEC, 0), id, lockFd);
        if (!stale.holdsCopy())
            stale.remove(); // and the lock goes as the store is let go
    }
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const fs::path p = entry.path();
        if (p.extension() != ".dvb" || !isRegular(folderFd, p.filename().string()))
            continue;
        const std::string id = p.stem().string();
        const int lockFd = lockOwner(folderFd, id + ".lock", LockFor::Orphan);
        if (lockFd < 0)
            continue; // its editor is running
        RecoveryStore store(folder, ::fcntl(folderFd, F_DUPFD_CLOEXEC, 0), id, lockFd);
        if (const auto text = readInfo(store.folderFd_, id + ".info"))
            if (const auto info = parseRecoveryInfo(*text))
                store.info_ = *info;
        orphans.push_back(std::move(store));
    }
    ::close(folderFd);
    return orphans;
}

} // namespace mirelle
