/*
 * Does the recovery folder's work with Win32 calls, naming files by the folder's path. The
 * descriptor from openOwnFolder serves to keep the folder from being removed or renamed meanwhile,
 * and so keeps those paths leading to the same place. Handles become C library descriptors at the
 * end of openOwnFolder and lockOwner, because the store keeps plain ints. Lock and info files pass
 * through openRegular, while writePrivate fills a second file and moves it over the first.
 */
#include "path_node.h"
#include "recovery_store_impl.h"
#include "windows_files.h"
#include "write_rules.h"

#include <aclapi.h>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <io.h>
#include <utility>
#include <vector>

namespace mirelle::recovery {

namespace {

// A link is named before its kind is considered, since a link to a folder carries both attributes.
std::string kindOf(const PathNode& node) {
    return "it is " + (node.link ? std::string("a symbolic link") : nodeKind(node.kind)) +
           ", not a regular file";
}

// A descriptor of the C library that owns the handle (closing it closes the handle).
int descriptorOf(OwnedHandle h) {
    // On success the descriptor has taken the handle over, so h must let go of it or it would be
    // closed twice. On failure h still owns it. The lock or sharing mode belongs to the handle and
    // so lives on in the descriptor.
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(h.get()), _O_RDONLY | _O_BINARY);
    if (fd >= 0)
        h.release();
    return fd;
}

// Whether the folder's owner is this user (or the owner this user's new files get, which for
// an administrator is the Administrators group).
bool ownedByThisUser(HANDLE folder) {
    // owner will point into the memory of descriptor, so LocalFree has to wait until the
    // comparisons are done. A failure to read the owner or the token ends in false, and the folder
    // is then refused.
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetSecurityInfo(folder, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr,
                          nullptr, nullptr, &descriptor) != ERROR_SUCCESS)
        return false;
    bool mine = false;
    HANDLE token = nullptr;
    if (::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) {
        for (const TOKEN_INFORMATION_CLASS which : {TokenUser, TokenOwner}) {
            // The first call, with no buffer, only asks for the size, which differs with the
            // length of the SID; the second fills the buffer. If either gives nothing, the other
            // token class can still match.
            DWORD size = 0;
            ::GetTokenInformation(token, which, nullptr, 0, &size);
            std::vector<unsigned char> buffer(size);
            if (size == 0 || !::GetTokenInformation(token, which, buffer.data(), size, &size))
                continue;
            const PSID sid = which == TokenUser
                                 ? reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid
                                 : reinterpret_cast<TOKEN_OWNER*>(buffer.data())->Owner;
            mine = mine || ::EqualSid(sid, owner);
        }
        ::CloseHandle(token);
    }
    ::LocalFree(descriptor);
    return mine;
}

// A regular file of the folder, opened without following a link.
OwnedHandle openRegular(const std::string& folder, const std::string& name, DWORD access,
                        DWORD disposition, std::string& reason) {
    // FILE_FLAG_OPEN_REPARSE_POINT opens a link itself instead of its target, so the attributes
    // read below reveal it. Sharing everything lets other editors open the same lock file and be
    // stopped by the lock, not by the open.
    OwnedHandle h(::CreateFileW(widePath(joined(folder, name)).c_str(), access,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                disposition, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!h.valid()) {
        reason = reasonOf(lastErrno());
        return h;
    }
    FILE_ATTRIBUTE_TAG_INFO tag{};
    // The tests run in order: a pipe or device is caught by its type before its attributes are
    // asked for. tag is then still zero, so neither link nor folder is set and the reason names
    // NodeKind::Special.
    if (::GetFileType(h.get()) != FILE_TYPE_DISK ||
        !::GetFileInformationByHandleEx(h.get(), FileAttributeTagInfo, &tag, sizeof tag) ||
        (tag.FileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY))) {
        PathNode node;
        node.link = (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        node.kind =
            (tag.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? NodeKind::Folder : NodeKind::Special;
        reason = kindOf(node);
        return OwnedHandle();
    }
    return h;
}

// Whether the open handle and the name in the folder are one file.
bool sameFile(HANDLE h, const std::string& folder, const std::string& name) {
    // Volume serial number and the two halves of the file index identify a file. other stays open
    // during the comparison, and it too opens a link itself, so a link to the held file does not
    // count as the same.
    BY_HANDLE_FILE_INFORMATION held{}, named{};
    const OwnedHandle other = openExisting(widePath(joined(folder, name)), FILE_READ_ATTRIBUTES,
                                           FILE_FLAG_OPEN_REPARSE_POINT);
    return other.valid() && ::GetFileInformationByHandle(h, &held) &&
           ::GetFileInformationByHandle(other.get(), &named) &&
           held.dwVolumeSerialNumber == named.dwVolumeSerialNumber &&
           held.nFileIndexHigh == named.nFileIndexHigh && held.nFileIndexLow == named.nFileIndexLow;
}

// The names in folder that match pattern ("*.dvb"), regular files and folders alike.
std::vector<std::string> namesMatching(const std::string& folder, const char* pattern) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW entry{};
    const HANDLE find =
        ::FindFirstFileExW(widePath(joined(folder, pattern)).c_str(), FindExInfoBasic, &entry,
                           FindExSearchNameMatch, nullptr, 0);
    // No match and an unreadable folder both end here, with an empty list.
    if (find == INVALID_HANDLE_VALUE)
        return names;
    do
        names.push_back(utf8Of(entry.cFileName));
    while (::FindNextFileW(find, &entry));
    ::FindClose(find);
    return names;
}

bool writeAll(HANDLE h, std::string_view bytes) {
    while (!bytes.empty()) {
        // WriteFile takes a 32-bit count, so a size_t could be cut off. Pieces are at most 1 MiB:
        // 2.5 MiB go out as 1, 1 and 0.5 MiB. Only what was reported as written is dropped from
        // bytes.
        const DWORD n = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
        DWORD written = 0;
        if (!::WriteFile(h, bytes.data(), n, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

} // namespace

std::string joined(const std::string& folder, const std::string& name) {
    return joinPath(folder, name);
}

// A folder, not a link to one, owned by this user. It is held open without sharing its removal, so
// that it cannot be swapped for another while the store uses it; the folder's access is the one the
// user's profile gives, which is the user's alone.
int openOwnFolder(const std::string& folder, bool create, std::optional<FileError>& problem) {
    const std::wstring wide = widePath(folder);
    if (create) {
        std::error_code ec;
        // The path is built from char8_t because a plain char string would be read in the system's
        // code page, garbling names outside ASCII.
        const std::filesystem::path p(std::u8string(folder.begin(), folder.end()));
        std::filesystem::create_directories(p.parent_path(), ec);
        // An existing name is no failure yet: it may be a file, a link or another user's folder,
        // which the checks on the opened handle sort out.
        if (!::CreateDirectoryW(wide.c_str(), nullptr) &&
            ::GetLastError() != ERROR_ALREADY_EXISTS) {
            problem = FileError{folder, reasonOf(lastErrno())};
            return -1;
        }
    }
    // FILE_FLAG_BACKUP_SEMANTICS is what allows CreateFileW to open a folder at all, and
    // READ_CONTROL is needed by ownedByThisUser to read the owner. Leaving out FILE_SHARE_DELETE
    // is what blocks the removal.
    OwnedHandle h(::CreateFileW(wide.c_str(), FILE_LIST_DIRECTORY | READ_CONTROL,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT,
                                nullptr));
    if (!h.valid()) {
        problem = FileError{folder, reasonOf(lastErrno())};
        return -1;
    }
    FILE_ATTRIBUTE_TAG_INFO tag{};
    if (!::GetFileInformationByHandleEx(h.get(), FileAttributeTagInfo, &tag, sizeof tag)) {
        problem = FileError{folder, reasonOf(lastErrno())};
        return -1;
    }
    if ((tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) ||
        !(tag.FileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        problem = FileError{folder, std::string((tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
                                                    ? "it is a symbolic link"
                                                    : "it is not a folder") +
                                        ", not a folder of the editor's own"};
        return -1;
    }
    if (!ownedByThisUser(h.get())) {
        problem = FileError{folder, "it belongs to another user"};
        return -1;
    }
    const int fd = descriptorOf(std::move(h));
    // errno here, not lastErrno(), because the failing call belongs to the C library.
    if (fd < 0)
        problem = FileError{folder, reasonOf(errno)};
    return fd;
}

int lockOwner(int, const std::string& folder, const std::string& name, LockFor what) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::string reason;
        OwnedHandle h = openRegular(folder, name, GENERIC_READ | GENERIC_WRITE,
                                    what == LockFor::Stale ? OPEN_EXISTING : OPEN_ALWAYS, reason);
        if (!h.valid())
            return -1;
        // Zeroed, it places the lock at offset 0, and one byte is locked there. The file may be
        // empty, since Windows allows locking past the end.
        OVERLAPPED at{};
        // Without LOCKFILE_FAIL_IMMEDIATELY the call waits, which suits Own, whose name only a
        // sweep may be holding for a moment.
        const DWORD flags =
            LOCKFILE_EXCLUSIVE_LOCK | (what == LockFor::Own ? 0 : LOCKFILE_FAIL_IMMEDIATELY);
        if (!::LockFileEx(h.get(), flags, 0, 1, 0, &at))
            return -1;
        // If a sweep deleted the file between opening and locking, the name leads nowhere or to a
        // newer file. The next round makes or opens that one; a Stale caller stops, as its file is
        // already gone.
        if (sameFile(h.get(), folder, name))
            return descriptorOf(std::move(h));
        if (what == LockFor::Stale)
            return -1;
    }
    return -1;
}

bool isRegular(int folderFd, const std::string& folder, const std::string& name) {
    // Only the sign of folderFd matters here: -1 stands for a folder that was refused.
    // writePrivate passes 0 merely to get past this test.
    if (folderFd < 0)
        return false;
    const PathNode node = lookAtPath(joined(folder, name));
    return node.regular() && !node.link;
}

std::optional<FileError> writePrivate(int, const std::string& folder, const std::string& name,
                                      std::string_view bytes) {
    const std::string path = joined(folder, name);
    const PathNode node = lookAtPath(path);
    // A missing file leaves err set and is no link, so a first write goes on.
    if ((node.err == 0 || node.link) && (node.link || !node.regular()))
        return FileError{path, kindOf(node) + "; nothing was written"};
    const std::string fresh = name + NewSuffix;
    const std::wstring freshPath = widePath(joined(folder, fresh));
    if (isRegular(0, folder, fresh))
        ::DeleteFileW(freshPath.c_str()); // left by an editor stopped while writing
    // CREATE_NEW fails if the name is still taken, so nothing already there is written into. The
    // sharing mode of 0 keeps others from opening the file until it is complete.
    OwnedHandle h(::CreateFileW(freshPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!h.valid())
        return FileError{joined(folder, fresh), reasonOf(lastErrno())};
    const bool written = writeAll(h.get(), bytes) && ::FlushFileBuffers(h.get());
    // The error is taken before the handle is closed, as closing may replace it.
    int err = written ? 0 : lastErrno();
    // Closed before the move, because a handle opened without sharing removal would make
    // MoveFileExW fail. An earlier error is kept over one from closing.
    if (!h.reset() && err == 0)
        err = lastErrno();
    if (err == 0 && !::MoveFileExW(freshPath.c_str(), widePath(path).c_str(),
                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        err = lastErrno();
    if (err != 0) {
        ::DeleteFileW(freshPath.c_str());
        return FileError{path, reasonOf(err)};
    }
    return std::nullopt;
}

std::optional<std::string> readInfo(int, const std::string& folder, const std::string& name) {
    std::string reason;
    OwnedHandle h = openRegular(folder, name, GENERIC_READ, OPEN_EXISTING, reason);
    if (!h.valid())
        return std::nullopt;
    std::string text;
    char buffer[4096];
    DWORD n = 0;
    bool ok;
    while ((ok = ::ReadFile(h.get(), buffer, sizeof buffer, &n, nullptr)) && n > 0 &&
           text.size() < MaxInfoBytes)
        text.append(buffer, n);
    // ok is false only when ReadFile failed; the end of the file is a success with n at 0. Text of
    // 65536 bytes or more is refused whole, so the parser does not see a shortened one.
    if (!ok || text.size() >= MaxInfoBytes)
        return std::nullopt;
    return text;
}

void removeFile(int, const std::string& folder, const std::string& name) {
    ::DeleteFileW(widePath(joined(folder, name)).c_str());
}

void closeDescriptor(int fd) {
    ::_close(fd);
}

int duplicateDescriptor(int fd) {
    return ::_dup(fd);
}

unsigned processId() {
    return static_cast<unsigned>(::GetCurrentProcessId());
}

std::vector<std::string> namesEndingWith(const std::string& folder, const std::string& ending) {
    return namesMatching(folder, ("*" + ending).c_str());
}

} // namespace mirelle::recovery
