#include "path_node.h"
#include "read_file.h"
#include "windows_files.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <io.h>
#include <new>
#include <utility>

namespace mirelle {

namespace {

std::string notRegular(NodeKind kind) {
    return "it is " + nodeKind(kind) + ", not a regular file";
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
    const PathNode node = lookAtPath(path_);
    if (node.err != 0)
        return reasonOf(node.err);
    if (!node.regular())
        return notRegular(node.kind);
    if (node.size > maxBytes_)
        return tooLargeReason(maxBytes_);
    OwnedHandle h = openExisting(widePath(path_), GENERIC_READ, FILE_FLAG_SEQUENTIAL_SCAN);
    if (!h.valid())
        return reasonOf(lastErrno());
    // It may have been swapped for something else in between.
    if (::GetFileType(h.get()) != FILE_TYPE_DISK)
        return notRegular(NodeKind::Special);
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(h.get(), &info))
        return reasonOf(lastErrno());
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return notRegular(NodeKind::Folder);
    const std::uint64_t size =
        (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    if (size > maxBytes_)
        return tooLargeReason(maxBytes_);
    fd_ = ::_open_osfhandle(reinterpret_cast<intptr_t>(h.get()), _O_RDONLY | _O_BINARY);
    if (fd_ < 0)
        return reasonOf(errno);
    h.release(); // the descriptor owns it now
    size_ = size;
    return std::nullopt;
}

FileReader::~FileReader() {
    if (fd_ >= 0)
        ::_close(fd_);
}

void FileReader::fail(std::string reason) {
    if (fd_ >= 0)
        ::_close(std::exchange(fd_, -1));
    error_ = FileError{path_, std::move(reason)};
}

std::size_t FileReader::read(char* into, std::size_t n) {
    if (fd_ < 0)
        return 0;
    const int got = ::_read(fd_, into, static_cast<unsigned>(std::min<std::size_t>(n, INT_MAX)));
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

ReadFileResult readStandardInput(std::uint64_t maxBytes) {
    ReadFileResult result;
    const auto failed = [&](std::string reason) {
        std::string().swap(result.bytes);
        result.error = FileError{StandardInputName, std::move(reason)};
        return std::move(result);
    };
    // The bytes as they come: the C library would make "\r\n" of every line end "\n".
    ::_setmode(0, _O_BINARY);
    try {
        char piece[1 << 16];
        for (;;) {
            const int got = ::_read(0, piece, sizeof piece);
            if (got < 0)
                return errno == EPIPE ? result : failed(reasonOf(errno));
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
