/*
 * Carries paths between UTF-8 and the UTF-16 of the Windows calls, turns Windows errors into errno
 * values, and opens existing files. widePath first has windowsPathForm choose the form of the path
 * and then converts the result. Both conversions give an empty string when they fail, so an empty
 * result for a text that was not empty means an error.
 */
#include "windows_files.h"
#include "windows_path.h"

#include <cerrno>
#include <vector>

namespace mirelle {

namespace {

std::wstring wideOf(const std::string& utf8) {
    if (utf8.empty())
        return {};
    // This first call only counts the units. The flag makes malformed UTF-8 fail here; without it
    // replacement characters would slip in and the path would name another file.
    const int n = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                        static_cast<int>(utf8.size()), nullptr, 0);
    if (n <= 0)
        return {};
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()),
                          wide.data(), n);
    return wide;
}

std::string currentFolder() {
    const DWORD n = ::GetCurrentDirectoryW(0, nullptr);
    if (n == 0)
        return {};
    // The sizing call counts the closing null, the second call on success does not: "C:\Games"
    // gives 9, then 8. If the folder has changed to a longer one in between, got is the larger
    // size needed, and the result is emptied.
    std::wstring folder(n, L'\0');
    const DWORD got = ::GetCurrentDirectoryW(n, folder.data());
    folder.resize(got < n ? got : 0);
    return utf8Of(folder);
}

} // namespace

std::wstring widePath(const std::string& utf8) {
    // The view points into a temporary string, which lives until the whole expression is done, so
    // it must not be moved into a variable of its own.
    return wideOf(windowsPathForm(utf8, isRelativeWindowsPath(utf8)
                                            ? std::string_view(currentFolder())
                                            : std::string_view()));
}

std::string utf8Of(const std::wstring& wide) {
    if (wide.empty())
        return {};
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                        nullptr, 0, nullptr, nullptr);
    if (n <= 0)
        return {};
    std::string utf8(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), n,
                          nullptr, nullptr);
    return utf8;
}

int errnoOf(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
        return EACCES;
    // Kept apart from EACCES, so that a file in use can be told from one that may not be touched.
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EBUSY;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION:
        return EOPNOTSUPP;
    case ERROR_NO_UNICODE_TRANSLATION:
        return EILSEQ;
    case ERROR_DIR_NOT_EMPTY:
        return ENOTEMPTY;
    case ERROR_CANT_RESOLVE_FILENAME:
        return ELOOP;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    // An error not listed still gives a failure, never 0.
    default:
        return EIO;
    }
}

OwnedHandle openExisting(const std::wstring& path, DWORD access, DWORD flags) {
    // Sharing for deletion lets others rename or delete the file while this handle is open. A
    // failed open gives a handle whose valid() is false, with the reason left for lastErrno.
    return OwnedHandle(::CreateFileW(path.c_str(), access,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, flags, nullptr));
}

} // namespace mirelle
