#include "path_node.h"
#include "read_file.h"

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace mirelle {

namespace {

// Why a file that is not a regular one is refused.
std::string notRegular(mode_t mode) {
    return "it is " + nodeKind(nodeKindOfMode(mode)) + ", not a regular file";
}

} // namespace

FileReader::FileReader(const std::string& path, std::uint64_t maxBytes)
    : path_(path)
    , maxBytes_(maxBytes) {
    if (auto refusal = open())
        fail(std::move(*refusal));
}

std::optional<std::string> FileReader::open() {
    // Looked at before it is opened: opening a device may already do something, and opening
    // a pipe waits for its writer.
    struct stat st {};
    if (::stat(path_.c_str(), &st) != 0)
        return reasonOf(errno);
    if (!S_ISREG(st.st_mode))
        return notRegular(st.st_mode);
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes_)
        return tooLargeReason(maxBytes_);
    fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd_ < 0)
        return reasonOf(errno);
    // It may have been swapped for something else in between.
    if (::fstat(fd_, &st) != 0)
        return reasonOf(errno);
    if (!S_ISREG(st.st_mode))
        return notRegular(st.st_mode);
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes_)
        return tooLargeReason(maxBytes_);
    size_ = static_cast<std::uint64_t>(st.st_size);
    return std::nullopt;
}

FileReader::~FileReader() {
    if (fd_ >= 0)
        ::close(fd_);
}

void FileReader::fail(std::string reason) {
    if (fd_ >= 0)
        ::close(std::exchange(fd_, -1));
    error_ = FileError{path_, std::move(reason)};
}

std::size_t FileReader::read(char* into, std::size_t n) {
    if (fd_ < 0)
        return 0;
    for (;;) {
        const ssize_t got = ::read(fd_, into, n);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            fail(reasonOf(errno));
            return 0;
        }
        done_ += static_cast<std::uint64_t>(got);
        // A file that grows while it is read stops at the limit all the same.
        if (done_ > maxBytes_) {
            fail(tooLargeReason(maxBytes_));
            return 0;
        }
        return static_cast<std::size_t>(got);
    }
}

ReadFileResult readStandardInput(std::uint64_t maxBytes) {
    ReadFileResult result;
    const auto failed = [&](std::string reason) {
        std::string().swap(result.bytes);
        result.error = FileError{StandardInputName, std::move(reason)};
        return std::move(result);
    };
    try {
        char piece[1 << 16];
        for (;;) {
            const ssize_t got = ::read(STDIN_FILENO, piece, sizeof piece);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return failed(reasonOf(errno));
            if (got == 0)
                return result;
            if (result.bytes.size() + static_cast<std::uint64_t>(got) > maxBytes)
                return failed(tooLargeReason(maxBytes));
            result.bytes.append(piece, static_cast<std::size_t>(got));
        }
    } catch (const std::bad_alloc&) {
        return failed("there is not enough memory to read it");
    }
}

} // namespace mirelle
