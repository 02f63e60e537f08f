/*
 * The Windows calls behind FileReader and readStandardInput. openRegular looks at the path, opens
 * a handle, checks type, attributes and size again on that handle, and wraps it in a C descriptor,
 * so that reading and closing go through _read and _close.
 */
#include "read_file.h"
#include "read_file_impl.h"
#include "windows_files.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <io.h>

namespace mirelle::reading {

std::optional<std::string> openRegular(const std::string& path, std::uint64_t maxBytes, int& fd,
                                       std::uint64_t& size) {
    const PathNode node = lookAtPath(path);
    if (node.err != 0)
        return reasonOf(node.err);
    if (!node.regular())
        return notRegular(node.kind);
    if (node.size > maxBytes)
        return tooLargeReason(maxBytes);
    OwnedHandle h = openExisting(widePath(path), GENERIC_READ, FILE_FLAG_SEQUENTIAL_SCAN);
    if (!h.valid())
        return reasonOf(lastErrno());
    // Something else may stand at the path since lookAtPath; the handle tells what was really
    // opened.
    if (::GetFileType(h.get()) != FILE_TYPE_DISK)
        return notRegular(NodeKind::Special);
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(h.get(), &info))
        return reasonOf(lastErrno());
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return notRegular(NodeKind::Folder);
    // The size comes in two 32-bit halves: high 1 with low 0 is 4 GiB.
    const std::uint64_t bytes =
        (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    if (bytes > maxBytes)
        return tooLargeReason(maxBytes);
    // Without _O_BINARY, _read could turn "\r\n" into "\n", and the count would no longer match
    // size.
    fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(h.get()), _O_RDONLY | _O_BINARY);
    if (fd < 0)
        return reasonOf(errno);
    h.release(); // the descriptor owns it now
    size = bytes;
    return std::nullopt;
}

long long readSome(int fd, char* into, std::size_t n, int& err) {
    // _read returns an int, so a larger request is cut to INT_MAX; the loop in readWholeFile asks
    // again for the rest.
    const int got = ::_read(fd, into, static_cast<unsigned>(std::min<std::size_t>(n, INT_MAX)));
    if (got < 0)
        err = errno;
    return got;
}

void closeDescriptor(int fd) {
    ::_close(fd);
}

// The bytes as they come: the C library would make "\r\n" of every line end "\n".
void binaryStandardInput() {
    ::_setmode(0, _O_BINARY);
}

// A pipe whose writer has gone is the end of the input.
long long readStandardInputSome(char* into, std::size_t n, int& err) {
    // n must fit in an int, as the 64 KiB pieces of readStandardInput do.
    const int got = ::_read(0, into, static_cast<unsigned>(n));
    if (got < 0 && errno == EPIPE)
        return 0;
    if (got < 0)
        err = errno;
    return got;
}

} // namespace mirelle::reading
