#include "safe_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace mirelle {

namespace {

constexpr std::size_t ChunkSize = 1 << 20;
constexpr std::size_t MaxTempStem = 200; // NAME_MAX is 255 on the usual file systems

std::string reasonOf(int err) {
    return std::strerror(err);
}

int injected(const FaultHook& fault, WriteStage stage, int chunk) {
    return fault ? fault(stage, chunk) : 0;
}

std::string folderOf(const std::string& path) {
    const auto cut = path.find_last_of('/');
    return cut == std::string::npos ? std::string(".") : path.substr(0, cut + 1);
}

// A symbolic link stays a link: the file it points to is the one replaced. A link that
// points nowhere is replaced itself.
std::string resolvedTarget(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    char* real = ::realpath(path.c_str(), nullptr);
    if (real == nullptr)
        return path;
    std::string resolved = real;
    std::free(real);
    return resolved;
}

} // namespace

std::optional<FileError> writeFileSafely(const std::string& path, std::string_view bytes,
                                         const FaultHook& fault) {
    const std::string target = resolvedTarget(path);
    const std::string folder = folderOf(target);
    std::string tmpl = folder;
    if (tmpl.back() != '/')
        tmpl += '/';
    // The temporary name is the target's own with a dot before and a random suffix after; a
    // long name is cut so that the temporary name still fits where the target's name fits.
    const auto slash = target.find_last_of('/');
    tmpl +=
        '.' + target.substr(slash == std::string::npos ? 0 : slash + 1, MaxTempStem) + ".XXXXXX";

    int err = injected(fault, WriteStage::Open, 0);
    int fd = -1;
    if (err == 0) {
        fd = ::mkstemp(tmpl.data());
        if (fd < 0)
            err = errno;
    }
    if (err != 0)
        return FileError{path, reasonOf(err)};

    auto fail = [&](int e) {
        ::close(fd);
        ::unlink(tmpl.c_str());
        return FileError{path, reasonOf(e)};
    };

    std::size_t done = 0;
    for (int chunk = 0; done < bytes.size(); ++chunk) {
        if (const int e = injected(fault, WriteStage::Write, chunk))
            return fail(e);
        const std::size_t n = std::min(ChunkSize, bytes.size() - done);
        const ssize_t w = ::write(fd, bytes.data() + done, n);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        done += static_cast<std::size_t>(w);
    }
    // Keep the permissions and, where allowed, the owner an existing file had; new files get
    // the usual 0666 & ~umask.
    struct stat st {};
    mode_t mode;
    if (::stat(target.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
        if (::fchown(fd, st.st_uid, st.st_gid) != 0) {
            // Handing a file to another owner needs root; without it the file becomes the
            // writer's, which is no reason to fail.
        }
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
    // The bytes must be on the disk before the rename makes them the file: otherwise a crash
    // right after the rename can leave an empty file where the old one was.
    if (const int e = injected(fault, WriteStage::Sync, 0))
        return fail(e);
    while (::fsync(fd) != 0) {
        if (errno != EINTR)
            return fail(errno);
    }
    if (::close(fd) != 0) {
        const int e = errno;
        ::unlink(tmpl.c_str());
        return FileError{path, reasonOf(e)};
    }
    err = injected(fault, WriteStage::Rename, 0);
    if (err == 0 && ::rename(tmpl.c_str(), target.c_str()) != 0)
        err = errno;
    if (err != 0) {
        ::unlink(tmpl.c_str());
        return FileError{path, reasonOf(err)};
    }
    // Make the rename itself durable; the file is already complete under its name, so a
    // folder that cannot be synced is no reason to report a failure.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return std::nullopt;
}

ReadFileResult readWholeFile(const std::string& path) {
    ReadFileResult result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.error = FileError{path, reasonOf(errno)};
        return result;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        result.error = FileError{path, reasonOf(EISDIR)};
        return result;
    }
    if (st.st_size > 0)
        result.bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            result.error = FileError{path, reasonOf(errno)};
            break;
        }
        if (n == 0)
            break;
        result.bytes.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return result;
}

} // namespace mirelle
