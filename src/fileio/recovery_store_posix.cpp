/*
 * Works on the recovery folder with POSIX calls, mostly relative to the descriptor openOwnFolder
 * returns, so that renaming or swapping the folder later does not redirect them. Lock and info
 * files are opened through openRegular, which judges the opened descriptor rather than the name.
 * The lock is a flock tied to the descriptor lockOwner returns, so closing that descriptor and its
 * duplicates gives the lock up. writePrivate goes through a second name and a rename instead.
 */
#include "recovery_store_impl.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mirelle::recovery {

namespace fs = std::filesystem;

namespace {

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

// A regular file of the folder, opened without following a link or waiting on a pipe.
int openRegular(int folderFd, const std::string& name, int flags, std::string& reason) {
    // O_NOCTTY keeps a terminal from becoming the process's controlling one. The mode 0600 counts
    // only when flags hold O_CREAT and the file is new.
    const int fd = ::openat(folderFd, name.c_str(),
                            flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    struct stat st {};
    if (fd < 0) {
        // With O_NOFOLLOW a link fails as ELOOP, whose usual text speaks of too many links, so the
        // link is named for what it is.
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

// Device and inode number together identify a file. The open descriptor keeps its inode from being
// reused, so a file made anew under the name cannot pass for the held one.
bool sameFile(int fd, int folderFd, const std::string& name) {
    struct stat held {
    }, named{};
    return ::fstat(fd, &held) == 0 &&
           ::fstatat(folderFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// write may take fewer bytes than offered: if it takes 4 of 10, the next round offers the last 6.
// EINTR means a signal came before any byte was taken, so the call is repeated.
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

} // namespace

std::string joined(const std::string& folder, const std::string& name) {
    return (fs::path(folder) / name).string();
}

// A folder, not a link to one, owned by this user, and closed to everyone else.
int openOwnFolder(const std::string& folder, bool create, std::optional<FileError>& problem) {
    if (create) {
        std::error_code ec;
        // Only the parents are made here, with the default mode; mkdir makes the folder itself so
        // that it starts as 0700. ec goes unread because a missing parent makes mkdir fail and
        // report.
        fs::create_directories(fs::path(folder).parent_path(), ec);
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            problem = FileError{folder, reasonOf(errno)};
            return -1;
        }
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // Saved first because lstat may overwrite errno. lstat only chooses the wording; the
        // folder is refused either way.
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
    // Read from the descriptor, so owner and mode are those of the very folder returned. A mode of
    // 0755 & 077 leaves 055 and is narrowed to 0700; 0700 leaves 0 and is not touched.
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

int lockOwner(int folderFd, const std::string&, const std::string& name, LockFor what) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::string reason;
        const int fd =
            openRegular(folderFd, name, O_RDWR | (what == LockFor::Stale ? 0 : O_CREAT), reason);
        if (fd < 0)
            return -1;
        // Own waits for a sweep to let go, while Orphan and Stale give up at once, since a held
        // lock there means a running editor or another sweep.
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

bool isRegular(int folderFd, const std::string&, const std::string& name) {
    struct stat st {};
    return folderFd >= 0 && ::fstatat(folderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(st.st_mode);
}

std::optional<FileError> writePrivate(int folderFd, const std::string& folder,
                                      const std::string& name, std::string_view bytes) {
    const std::string path = joined(folder, name);
    struct stat st {};
    if (::fstatat(folderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode))
        return FileError{path, kindOf(st.st_mode) + "; nothing was written"};
    // "a.dvb" is written as "a.dvb.new", which does not end in ".dvb", so a half-written copy is
    // not listed by that ending.
    const std::string fresh = name + NewSuffix;
    ::unlinkat(folderFd, fresh.c_str(), 0); // left by an editor stopped while writing
    const int fd = ::openat(folderFd, fresh.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return FileError{joined(folder, fresh), reasonOf(errno)};
    // The umask may have cleared bits of the mode given to openat, so it is set again. fsync comes
    // before the rename, or a crash could leave the name leading to incomplete bytes.
    const bool written = ::fchmod(fd, 0600) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    const int err = errno;
    if (::close(fd) != 0 || !written ||
        ::renameat(folderFd, fresh.c_str(), folderFd, name.c_str()) != 0) {
        // If writing failed, close may since have changed errno, so the saved value is used: a
        // full disk is still reported as ENOSPC. Otherwise close or renameat failed and errno is
        // current.
        const int why = written ? errno : err;
        ::unlinkat(folderFd, fresh.c_str(), 0);
        return FileError{path, reasonOf(why)};
    }
    ::fsync(folderFd);
    return std::nullopt;
}

std::optional<std::string> readInfo(int folderFd, const std::string&, const std::string& name) {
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
    // A file that reaches the limit is refused rather than cut short: 65535 bytes are accepted,
    // 65536 are not.
    if (n < 0 || text.size() >= MaxInfoBytes)
        return std::nullopt;
    return text;
}

void removeFile(int folderFd, const std::string&, const std::string& name) {
    ::unlinkat(folderFd, name.c_str(), 0);
}

void closeDescriptor(int fd) {
    ::close(fd);
}

int duplicateDescriptor(int fd) {
    return ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
}

unsigned processId() {
    return static_cast<unsigned>(::getpid());
}

std::vector<std::string> namesEndingWith(const std::string& folder, const std::string& ending) {
    std::vector<std::string> names;
    std::error_code ec;
    // With ec given, a folder that cannot be opened yields the end iterator, so the list is empty.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        if (name.ends_with(ending))
            names.push_back(std::move(name));
    }
    return names;
}

} // namespace mirelle::recovery
