#include "path_node.h"
#include "recovery_store.h"
#include "windows_files.h"
#include "write_rules.h"

#include <aclapi.h>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <filesystem>
#include <io.h>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

namespace mirelle {

namespace {

constexpr std::uint64_t MaxInfoBytes = 64 * 1024;
constexpr const char* NewSuffix = ".new"; // a copy being written, before it is put in place

std::string kindOf(const PathNode& node) {
    return "it is " + (node.link ? std::string("a symbolic link") : nodeKind(node.kind)) +
           ", not a regular file";
}

std::string joined(const std::string& folder, const std::string& name) {
    return joinPath(folder, name);
}

// A descriptor of the C library that owns the handle (closing it closes the handle).
int descriptorOf(OwnedHandle h) {
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(h.get()), _O_RDONLY | _O_BINARY);
    if (fd >= 0)
        h.release();
    return fd;
}

// Whether the folder's owner is this user (or the owner this user's new files get, which for
// an administrator is the Administrators group).
bool ownedByThisUser(HANDLE folder) {
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetSecurityInfo(folder, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr,
                          nullptr, nullptr, &descriptor) != ERROR_SUCCESS)
        return false;
    bool mine = false;
    HANDLE token = nullptr;
    if (::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) {
        for (const TOKEN_INFORMATION_CLASS which : {TokenUser, TokenOwner}) {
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

// Opens the folder (making it when asked and missing) and makes sure it is the user's own:
// a folder, not a link to one, owned by this user. It is held open without sharing its
// removal, so that it cannot be swapped for another while the store uses it; the folder's
// access is the one the user's profile gives, which is the user's alone.
int openOwnFolder(const std::string& folder, bool create, std::optional<FileError>& problem) {
    const std::wstring wide = widePath(folder);
    if (create) {
        std::error_code ec;
        const std::filesystem::path p(std::u8string(folder.begin(), folder.end()));
        std::filesystem::create_directories(p.parent_path(), ec);
        if (!::CreateDirectoryW(wide.c_str(), nullptr) &&
            ::GetLastError() != ERROR_ALREADY_EXISTS) {
            problem = FileError{folder, reasonOf(lastErrno())};
            return -1;
        }
    }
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
    if (fd < 0)
        problem = FileError{folder, reasonOf(errno)};
    return fd;
}

// A regular file of the folder, opened without following a link.
OwnedHandle openRegular(const std::string& folder, const std::string& name, DWORD access,
                        DWORD disposition, std::string& reason) {
    OwnedHandle h(::CreateFileW(widePath(joined(folder, name)).c_str(), access,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                disposition, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!h.valid()) {
        reason = reasonOf(lastErrno());
        return h;
    }
    FILE_ATTRIBUTE_TAG_INFO tag{};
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
    BY_HANDLE_FILE_INFORMATION held{}, named{};
    const OwnedHandle other = openExisting(widePath(joined(folder, name)), FILE_READ_ATTRIBUTES,
                                           FILE_FLAG_OPEN_REPARSE_POINT);
    return other.valid() && ::GetFileInformationByHandle(h, &held) &&
           ::GetFileInformationByHandle(other.get(), &named) &&
           held.dwVolumeSerialNumber == named.dwVolumeSerialNumber &&
           held.nFileIndexHigh == named.nFileIndexHigh && held.nFileIndexLow == named.nFileIndexLow;
}

enum class LockFor {
    Own,    // a new editor's, under a name of its own: only a sweep may hold it, briefly
    Orphan, // a copy's, made when missing; held by its editor while that runs
    Stale,  // a lock file left without a copy, never made
};

// Opens and locks an owner's lock file; -1 when another editor holds it or it is not a file
// of the editor's own. A lock file swept away as stale between its opening and its locking is
// made again, so the lock held is always the one the name leads to.
int lockOwner(const std::string& folder, const std::string& name, LockFor what) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::string reason;
        OwnedHandle h = openRegular(folder, name, GENERIC_READ | GENERIC_WRITE,
                                    what == LockFor::Stale ? OPEN_EXISTING : OPEN_ALWAYS, reason);
        if (!h.valid())
            return -1;
        OVERLAPPED at{};
        const DWORD flags =
            LOCKFILE_EXCLUSIVE_LOCK | (what == LockFor::Own ? 0 : LOCKFILE_FAIL_IMMEDIATELY);
        if (!::LockFileEx(h.get(), flags, 0, 1, 0, &at))
            return -1;
        if (sameFile(h.get(), folder, name))
            return descriptorOf(std::move(h));
        if (what == LockFor::Stale)
            return -1;
    }
    return -1;
}

// The names in folder that match pattern ("*.dvb"), regular files and folders alike.
std::vector<std::string> namesMatching(const std::string& folder, const char* pattern) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW entry{};
    const HANDLE find =
        ::FindFirstFileExW(widePath(joined(folder, pattern)).c_str(), FindExInfoBasic, &entry,
                           FindExSearchNameMatch, nullptr, 0);
    if (find == INVALID_HANDLE_VALUE)
        return names;
    do
        names.push_back(utf8Of(entry.cFileName));
    while (::FindNextFileW(find, &entry));
    ::FindClose(find);
    return names;
}

bool isRegular(int folderFd, const std::string& folder, const std::string& name) {
    if (folderFd < 0)
        return false;
    const PathNode node = lookAtPath(joined(folder, name));
    return node.regular() && !node.link;
}

bool writeAll(HANDLE h, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD n = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
        DWORD written = 0;
        if (!::WriteFile(h, bytes.data(), n, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// Writes the file whole beside its old self and renames it over it, so that a copy is always
// either the old one or the new one. What stands in the file's place and is not a regular
// file (a link planted there) is refused, and left as it was.
std::optional<FileError> writePrivate(const std::string& folder, const std::string& name,
                                      std::string_view bytes) {
    const std::string path = joined(folder, name);
    const PathNode node = lookAtPath(path);
    if ((node.err == 0 || node.link) && (node.link || !node.regular()))
        return FileError{path, kindOf(node) + "; nothing was written"};
    const std::string fresh = name + NewSuffix;
    const std::wstring freshPath = widePath(joined(folder, fresh));
    if (isRegular(0, folder, fresh))
        ::DeleteFileW(freshPath.c_str()); // left by an editor stopped while writing
    OwnedHandle h(::CreateFileW(freshPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!h.valid())
        return FileError{joined(folder, fresh), reasonOf(lastErrno())};
    const bool written = writeAll(h.get(), bytes) && ::FlushFileBuffers(h.get());
    int err = written ? 0 : lastErrno();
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

std::optional<std::string> readInfo(const std::string& folder, const std::string& name) {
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
    if (!ok || text.size() >= MaxInfoBytes)
        return std::nullopt;
    return text;
}

std::string newId() {
    std::random_device random;
    const auto value = (static_cast<std::uint64_t>(random()) << 32) ^ random();
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, 16).ptr;
    return "editor-" + std::to_string(::GetCurrentProcessId()) + "-" + std::string(buffer, end);
}

} // namespace

RecoveryStore RecoveryStore::create(const std::string& folder) {
    std::optional<FileError> problem;
    const int folderFd = openOwnFolder(folder, true, problem);
    const std::string id = newId();
    const int lockFd = folderFd < 0 ? -1 : lockOwner(folder, id + ".lock", LockFor::Own);
    RecoveryStore store(folder, folderFd, id, lockFd);
    if (!problem && lockFd < 0)
        problem = FileError{joined(folder, id + ".lock"), "it cannot be made or locked"};
    store.problem_ = std::move(problem);
    return store;
}

void RecoveryStore::release() {
    if (lockFd_ >= 0) {
        // A lock file with no copy beside it is of no more use. It goes while still locked,
        // so nobody takes a lock on it in between.
        if (!holdsCopy())
            ::DeleteFileW(widePath(joined(folder_, id_ + ".lock")).c_str());
        ::_close(std::exchange(lockFd_, -1));
    }
    if (folderFd_ >= 0)
        ::_close(std::exchange(folderFd_, -1));
}

std::optional<FileError> RecoveryStore::write(const std::string& projectBytes,
                                              const RecoveryInfo& info) {
    if (problem_)
        return problem_;
    // The info first: a copy is found by its project bytes, so whenever they are there, the
    // info beside them is at least as new.
    if (auto error = writePrivate(folder_, id_ + ".info", formatRecoveryInfo(info)))
        return error;
    if (auto error = writePrivate(folder_, id_ + ".dvb", projectBytes))
        return error;
    info_ = info;
    return std::nullopt;
}

void RecoveryStore::remove() {
    if (folderFd_ < 0)
        return;
    // Only the store's own regular files go; a link planted in their place stays.
    for (const char* ext : {".info", ".dvb"})
        for (const std::string& name : {id_ + ext, id_ + ext + NewSuffix})
            if (isRegular(folderFd_, folder_, name))
                ::DeleteFileW(widePath(joined(folder_, name)).c_str());
    // The lock file stays while this editor runs: it may write a copy again.
}

bool RecoveryStore::holdsCopy() const {
    return isRegular(folderFd_, folder_, id_ + ".dvb");
}

std::vector<RecoveryStore> RecoveryStore::takeOrphans(const std::string& folder) {
    std::vector<RecoveryStore> orphans;
    std::optional<FileError> problem;
    const int folderFd = openOwnFolder(folder, false, problem);
    if (folderFd < 0)
        return orphans;
    // An editor gone after its work was saved (killed, or crashed) leaves its lock alone, or
    // with the info of a first copy cut short: swept, under the lock, so that no other editor
    // sweeps or takes it meanwhile.
    for (const std::string& name : namesMatching(folder, "*.lock")) {
        if (!name.ends_with(".lock"))
            continue;
        const std::string id = name.substr(0, name.size() - 5);
        if (isRegular(folderFd, folder, id + ".dvb"))
            continue; // a copy: offered below
        const int lockFd = lockOwner(folder, id + ".lock", LockFor::Stale);
        if (lockFd < 0)
            continue; // its editor is running
        RecoveryStore stale(folder, ::_dup(folderFd), id, lockFd);
        if (!stale.holdsCopy())
            stale.remove(); // and the lock goes as the store is let go
    }
    std::vector<std::string> copies;
    for (const std::string& name : namesMatching(folder, "*.dvb"))
        if (name.size() > 4 && name.ends_with(".dvb") && isRegular(folderFd, folder, name))
            copies.push_back(name.substr(0, name.size() - 4));
    for (const std::string& id : copies) {
        const int lockFd = lockOwner(folder, id + ".lock", LockFor::Orphan);
        if (lockFd < 0)
            continue; // its editor is running
        RecoveryStore store(folder, ::_dup(folderFd), id, lockFd);
        if (const auto text = readInfo(folder, id + ".info"))
            if (const auto info = parseRecoveryInfo(*text))
                store.info_ = *info;
        orphans.push_back(std::move(store));
    }
    ::_close(folderFd);
    return orphans;
}

} // namespace mirelle
