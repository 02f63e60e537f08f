/*
 * The POSIX calls behind FileReader and readStandardInput. openRegular checks kind and size by
 * path, opens, then repeats both checks on the descriptor, whose answer decides.
 */
#include "read_file.h"
#include "read_file_impl.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mirelle::reading {

std::optional<std::string> openRegular(const std::string& path, std::uint64_t maxBytes, int& fd,
                                       std::uint64_t& size) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return reasonOf(errno);
    if (!S_ISREG(st.st_mode))
        return notRegular(nodeKindOfMode(st.st_mode));
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes)
        return tooLargeReason(maxBytes);
    // O_NONBLOCK keeps the open from waiting if a pipe has taken the file's place since stat;
    // O_NOCTTY keeps a terminal from becoming the controlling one.
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return reasonOf(errno);
    // A refusal from here on leaves fd open, and FileReader::fail closes it.
    if (::fstat(fd, &st) != 0)
        return reasonOf(errno);
    if (!S_ISREG(st.st_mode))
        return notRegular(nodeKindOfMode(st.st_mode));
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes)
        return tooLargeReason(maxBytes);
    size = static_cast<std::uint64_t>(st.st_size);
    return std::nullopt;
}

long long readSome(int fd, char* into, std::size_t n, int& err) {
    for (;;) {
        const ssize_t got = ::read(fd, into, n);
        // A signal that came before any byte was read is no failure.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            err = errno;
        return got;
    }
}

void closeDescriptor(int fd) {
    ::close(fd);
}

void binaryStandardInput() {}

long long readStandardInputSome(char* into, std::size_t n, int& err) {
    return readSome(STDIN_FILENO, into, n, err);
}

} // namespace mirelle::reading
