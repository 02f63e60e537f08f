#include "path_node.h"
#include "windows_files.h"
#include "windows_path.h"

#include <cerrno>
#include <optional>
#include <string_view>

namespace mirelle {

namespace {

constexpr std::size_t MaxNameLength = 255; // UTF-16 units, on every Windows file system

// "\\.\pipe\name", "\\.\COM1", "\\?\PhysicalDrive0": the device namespace, never opened here.
std::optional<NodeKind> deviceNamespaceKind(std::wstring_view w) {
    if (!(w.starts_with(L"\\\\.\\") || w.starts_with(L"\\\\?\\")))
        return std::nullopt;
    const std::wstring_view rest = w.substr(4);
    const bool drive = rest.size() >= 3 && rest[1] == L':' && rest[2] == L'\\';
    const bool network = rest.size() >= 4 && (rest[0] == L'U' || rest[0] == L'u') &&
                         (rest[1] == L'N' || rest[1] == L'n') &&
                         (rest[2] == L'C' || rest[2] == L'c') && rest[3] == L'\\';
    if (drive || network)
        return std::nullopt;
    const bool pipe =
        rest.size() >= 5 && (rest.substr(0, 5) == L"pipe\\" || rest.substr(0, 5) == L"PIPE\\");
    return pipe ? NodeKind::NamedPipe : NodeKind::Special;
}

// What the open handle is: a device such as NUL or CON, a pipe, a folder or a file.
void describe(HANDLE h, PathNode& node) {
    switch (::GetFileType(h)) {
    case FILE_TYPE_CHAR:
        node.kind = NodeKind::CharacterDevice;
        node.st.st_mode = S_IFCHR;
        return;
    case FILE_TYPE_PIPE:
        node.kind = NodeKind::NamedPipe;
        node.st.st_mode = S_IFIFO;
        return;
    case FILE_TYPE_DISK:
        break;
    default:
        node.kind = NodeKind::Special;
        return;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(h, &info)) {
        node.err = lastErrno();
        return;
    }
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        node.kind = NodeKind::Folder;
        node.st.st_mode = S_IFDIR | 0777;
        return;
    }
    node.kind = NodeKind::Regular;
    node.size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    // As the C library gives it: read-only files 0444, the others 0666.
    node.st.st_mode = S_IFREG | ((info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) ? 0444 : 0666);
    node.st.st_size = static_cast<decltype(node.st.st_size)>(node.size);
}

// Why Windows finds nothing at a path, said as POSIX does: a name too long for any folder, or
// a part of the way that is a file and not a folder.
int whyNothingIsThere(const std::string& path, DWORD error) {
    std::size_t start = 0;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '/' && path[i] != '\\')
            continue;
        if (utf16Length(std::string_view(path).substr(start, i - start)) > MaxNameLength)
            return ENAMETOOLONG;
        // The last folder on the way is there when only the file is missing.
        if (error != ERROR_FILE_NOT_FOUND && i > start && i < path.size()) {
            const DWORD attributes = ::GetFileAttributesW(widePath(path.substr(0, i)).c_str());
            if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY))
                return ENOTDIR;
        }
        start = i + 1;
    }
    return errnoOf(error);
}

} // namespace

PathNode lookAtPath(const std::string& path) {
    PathNode node;
    const std::wstring w = widePath(path);
    if (w.empty()) {
        node.err = path.empty() ? ENOENT : EILSEQ;
        return node;
    }
    if (const auto device = deviceNamespaceKind(w)) {
        node.kind = *device;
        return node;
    }
    // Reading the attributes through a handle opened for nothing else does nothing to a device
    // and is never in the way of a program that has the file open.
    OwnedHandle self = openExisting(w, FILE_READ_ATTRIBUTES,
                                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT);
    if (!self.valid()) {
        const DWORD error = ::GetLastError();
        const bool notThere = error == ERROR_PATH_NOT_FOUND || error == ERROR_FILE_NOT_FOUND ||
                              error == ERROR_INVALID_NAME || error == ERROR_DIRECTORY ||
                              error == ERROR_FILENAME_EXCED_RANGE;
        node.err = notThere ? whyNothingIsThere(path, error) : errnoOf(error);
        return node;
    }
    FILE_ATTRIBUTE_TAG_INFO tag{};
    if (::GetFileType(self.get()) == FILE_TYPE_DISK &&
        ::GetFileInformationByHandleEx(self.get(), FileAttributeTagInfo, &tag, sizeof tag) &&
        (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        // A symbolic link or a junction: what it leads to is what is read or replaced.
        node.link = true;
        self = openExisting(w, FILE_READ_ATTRIBUTES, FILE_FLAG_BACKUP_SEMANTICS);
        if (!self.valid()) {
            const int err = lastErrno();
            node.err = err == EACCES ? EACCES : ENOENT;
            return node;
        }
    }
    describe(self.get(), node);
    return node;
}

} // namespace mirelle
