#include "read_file.h"

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace mirelle {

namespace {

// Why a file that is not a regular one is refused.
std::string notRegular(mode_t mode) {
    const char* kind = S_ISDIR(mode)    ? "a folder"
                       : S_ISFIFO(mode) ? "a named pipe"
                       : S_ISCHR(mode)  ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "a special file";
    return std::string("it is ") + kind + ", not a regular file";
}

std::string tooLarge(std::uint64_t maxBytes) {
    return "it is larger than " + sizeInWords(maxBytes) + ", the most that is read";
}

} // namespace

std::string sizeInWords(std::uint64_t bytes) {
    constexpr std::uint64_t MiB = std::uint64_t{1} << 20;
    constexpr std::uint64_t GiB = std::uint64_t{1} << 30;
    if (bytes >= GiB && bytes % GiB == 0)
        return std::to_string(bytes / GiB) + " GiB";
    if (bytes >= MiB && bytes % MiB == 0)
        return std::to_string(bytes / MiB) + " MiB";
    return std::to_string(bytes) + " bytes";
}

ReadFileResult readWholeFile(const std::string& path, std::uint64_t maxBytes) {
    ReadFileResult result;
    auto fail = [&](std::string reason) {
        std::string().swap(result.bytes);
        result.error = FileError{path, std::move(reason)};
        return std::move(result);
    };
    // Looked at before it is opened: opening a device may already do something, and opening
    // a pipe waits for its writer.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return fail(reasonOf(errno));
    if (!S_ISREG(st.st_mode))
        return fail(notRegular(st.st_mode));
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes)
        return fail(tooLarge(maxBytes));
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return fail(reasonOf(errno));
    // It may have been swapped for something else in between.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int err = errno;
        ::close(fd);
        return fail(S_ISREG(st.st_mode) ? reasonOf(err) : notRegular(st.st_mode));
    }
    try {
        if (st.st_size > 0)
            result.bytes.reserve(static_cast<std::size_t>(st.st_size));
        char buf[1 << 16];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                const int err = errno;
                ::close(fd);
                return fail(reasonOf(err));
            }
            if (n == 0)
                break;
            // A file that grows while it is read stops at the limit all the same.
            if (result.bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
                ::close(fd);
                return fail(tooLarge(maxBytes));
            }
            result.bytes.append(buf, static_cast<std::size_t>(n));
        }
    } catch (const std::bad_alloc&) {
        ::close(fd);
        return fail("there is not enough memory to read it");
    }
    ::close(fd);
    return result;
}

} // namespace mirelle
