#include "file_set.h"
#include "folder_lock.h"
#include "path_node.h"
#include "windows_files.h"
#include "write_rules.h"

#include <aclapi.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <random>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace mirelle {

namespace {

constexpr std::size_t ChunkSize = 1 << 20;
// A file that a virus scanner or an indexer has open for a moment cannot be replaced until it
// lets go: the rename is tried again for a short while.
constexpr int RenameAttempts = 20;
constexpr auto RenamePause = std::chrono::milliseconds(25);
// Attributes the new file takes over from the one it replaces.
constexpr DWORD KeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                 FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

std::string modeText(unsigned mode) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%04o", mode & 07777);
    return buf;
}

// The file the link at path leads to, as the system names it.
std::optional<std::string> finalPath(const std::wstring& path, int& err) {
    OwnedHandle h = openExisting(path, FILE_READ_ATTRIBUTES, FILE_FLAG_BACKUP_SEMANTICS);
    if (!h.valid()) {
        err = lastErrno();
        return std::nullopt;
    }
    std::wstring out(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n =
            ::GetFinalPathNameByHandleW(h.get(), out.data(), static_cast<DWORD>(out.size()), 0);
        if (n == 0) {
            err = lastErrno();
            return std::nullopt;
        }
        if (n < out.size()) {
            out.resize(n);
            return utf8Of(out);
        }
        out.resize(n);
    }
}

// The name of the file's owner when that is another user.
std::optional<std::string> otherOwner(const std::wstring& path) {
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner,
                                nullptr, nullptr, nullptr, &descriptor) != ERROR_SUCCESS)
        return std::nullopt;
    std::optional<std::string> name;
    HANDLE token = nullptr;
    if (::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) {
        DWORD size = 0;
        ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        std::vector<unsigned char> user(size);
        if (size != 0 && ::GetTokenInformation(token, TokenUser, user.data(), size, &size) &&
            !::EqualSid(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, owner)) {
            wchar_t account[256], domain[256];
            DWORD accountSize = 256, domainSize = 256;
            SID_NAME_USE use;
            if (::LookupAccountSidW(nullptr, owner, account, &accountSize, domain, &domainSize,
                                    &use))
                name = utf8Of(domainSize > 0 ? std::wstring(domain) + L"\\" + account
                                             : std::wstring(account));
            else
                name = "another user";
        }
        ::CloseHandle(token);
    }
    ::LocalFree(descriptor);
    return name;
}

// Why the user may not replace an existing file, if so: a read-only file stays, as Explorer
// and editors treat it, and so does one the user may not write or that another program keeps
// from being replaced.
std::optional<std::string> writeProtection(const std::wstring& target, const PathNode& node) {
    if ((node.st.st_mode & 0222) == 0)
        return "the file is read-only (mode " + modeText(node.st.st_mode) + ")";
    OwnedHandle h = openExisting(target, FILE_WRITE_DATA | DELETE);
    if (!h.valid()) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_ACCESS_DENIED) {
            const std::string mode = " (mode " + modeText(node.st.st_mode) + ")";
            if (const auto owner = otherOwner(target))
                return "the file belongs to " + *owner + " and you may not write it" + mode;
            return "you may not write the file" + mode;
        }
        if (error == ERROR_SHARING_VIOLATION)
            return reasonOf(EBUSY);
    }
    return std::nullopt;
}

} // namespace

class FileSetWriter::Impl {
public:
    Impl(std::string folder, std::vector<std::string> names, WriteOptions options);
    ~Impl();

    std::optional<FileError> begin();
    std::optional<FileError> write(std::size_t file, std::string_view bytes);
    std::optional<SetError> commit();
    const std::string& path(std::size_t file) const { return files_[file].path; }

private:
    struct Pending {
        std::string name;
        std::string path;
        std::string target;       // path, or the file its link points to
        std::string targetFolder; // ends with a separator
        std::string targetName;
        bool existed = false;
        FILE_BASIC_INFO old{}; // of the file replaced, when there is one
        OwnedHandle file;
        std::wstring tempPath; // once the temporary file is made
        int pieces = 0;
        int syncError = 0;
        bool placed = false;
    };

    int injected(WriteStage stage, const Pending& f, int n = 0) const;
    bool stopped() const;
    FolderLock lock();
    std::optional<FileError> check(Pending& f) const;
    std::optional<FileError> stillReplaceable(const Pending& f) const;
    void removeStaleTemporaries() const;
    std::optional<FileError> openTemporary(Pending& f);
    std::optional<FileError> settle(Pending& f) const;
    std::optional<FileError> syncAll();
    int rename(const Pending& f) const;

    std::string folder_;
    std::vector<Pending> files_;
    WriteOptions options_;
    OwnedHandle lock_;
    bool locked_ = false;
    std::minstd_rand random_;
};

std::optional<FileError> FileSink::write(std::string_view bytes) {
    return set_->write(file_, bytes);
}

FileSetWriter::FileSetWriter(std::string folder, std::vector<std::string> names,
                             WriteOptions options)
    : impl_(std::make_unique<Impl>(std::move(folder), std::move(names), std::move(options))) {}

FileSetWriter::~FileSetWriter() = default;

std::optional<FileError> FileSetWriter::begin() {
    return impl_->begin();
}

std::optional<FileError> FileSetWriter::write(std::size_t file, std::string_view bytes) {
    return impl_->write(file, bytes);
}

std::optional<SetError> FileSetWriter::commit() {
    return impl_->commit();
}

const std::string& FileSetWriter::path(std::size_t file) const {
    return impl_->path(file);
}

FileSetWriter::Impl::Impl(std::string folder, std::vector<std::string> names, WriteOptions options)
    : folder_(folder.empty() ? std::string(".") : std::move(folder))
    , options_(std::move(options))
    , random_(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count() ^
                                    ::GetCurrentProcessId())) {
    files_.reserve(names.size());
    for (std::string& name : names) {
        Pending f;
        f.path = joinPath(folder_, name);
        f.name = std::move(name);
        files_.push_back(std::move(f));
    }
}

FileSetWriter::Impl::~Impl() {
    for (Pending& f : files_) {
        f.file.reset();
        if (!f.placed && !f.tempPath.empty())
            ::DeleteFileW(f.tempPath.c_str());
    }
    // Closing the lock file ends the lock and removes the file.
}

int FileSetWriter::Impl::injected(WriteStage stage, const Pending& f, int n) const {
    return options_.fault ? options_.fault({stage, f.name, n}) : 0;
}

bool FileSetWriter::Impl::stopped() const {
    return options_.stopRequested && options_.stopRequested();
}

// The lock is a byte of a hidden file in the folder, opened to be removed when the last
// handle on it closes: when its holder ends, however it ends, the lock and the file go.
FolderLock FileSetWriter::Impl::lock() {
    const std::wstring lockPath = widePath(joinPath(folder_, std::string(WindowsLockName)));
    int deniedTries = 0;
    return waitForFolderLock(options_, [&]() -> int {
        if (!lock_.valid()) {
            lock_ = OwnedHandle(::CreateFileW(
                lockPath.c_str(), GENERIC_READ | GENERIC_WRITE,
                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
            if (!lock_.valid()) {
                const DWORD error = ::GetLastError();
                if (error != ERROR_ACCESS_DENIED)
                    return errnoOf(error);
                // The file of a holder that is ending cannot be opened until it is gone; a
                // folder the user may not write into has none, and is written without a lock
                // (the temporary files then say what is wrong).
                const bool held =
                    ::GetFileAttributesW(lockPath.c_str()) != INVALID_FILE_ATTRIBUTES ||
                    ::GetLastError() == ERROR_ACCESS_DENIED;
                return held || ++deniedTries < 3 ? EWOULDBLOCK : EOPNOTSUPP;
            }
        }
        OVERLAPPED at{};
        if (::LockFileEx(lock_.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                         &at))
            return 0;
        const DWORD error = ::GetLastError();
        return error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING ? EWOULDBLOCK
                                                                          : errnoOf(error);
    });
}

std::optional<FileError> FileSetWriter::Impl::begin() {
    if (stopped())
        return interrupted(folder_);
    const PathNode folder = lookAtPath(folder_);
    if (folder.err != 0)
        return FileError{folder_, reasonOf(folder.err)};
    if (!folder.folder())
        return FileError{folder_, reasonOf(ENOTDIR)};
    const FolderLock lock = this->lock();
    switch (lock.outcome) {
    case LockOutcome::Held:
        locked_ = true;
        break;
    case LockOutcome::Unsupported:
        lock_.reset();
        break;
    case LockOutcome::Busy:
        return FileError{folder_, busyReason(options_.lockWait)};
    case LockOutcome::Stopped:
        return interrupted(folder_);
    case LockOutcome::Failed:
        return FileError{folder_, reasonOf(lock.err)};
    }
    for (Pending& f : files_)
        if (auto error = check(f))
            return error;
    // Only with the lock held is no other run at work on temporary files here.
    if (locked_)
        removeStaleTemporaries();
    return std::nullopt;
}

// Only a regular file is replaced: a device (NUL, CON), a pipe or a folder stays what it is.
std::optional<FileError> FileSetWriter::Impl::check(Pending& f) const {
    f.target = f.path;
    std::tie(f.targetFolder, f.targetName) = splitPath(f.target);
    const PathNode node = lookAtPath(f.path);
    if (node.err == ENOENT)
        return std::nullopt; // a new file, or a link that points nowhere, which is replaced
    if (node.err != 0)
        return FileError{f.path, reasonOf(node.err)};
    if (node.folder())
        return FileError{f.path, reasonOf(EISDIR)};
    if (!node.regular())
        return FileError{f.path, notRegularReason(node)};
    if (node.link) {
        int err = 0;
        const auto real = finalPath(widePath(f.path), err);
        if (!real)
            return FileError{f.path, reasonOf(err)};
        f.target = *real;
        std::tie(f.targetFolder, f.targetName) = splitPath(f.target);
    }
    const std::wstring target = widePath(f.target);
    if (auto why = writeProtection(target, node))
        return FileError{f.path, *why};
    OwnedHandle old = openExisting(target, FILE_READ_ATTRIBUTES);
    if (!old.valid() ||
        !::GetFileInformationByHandleEx(old.get(), FileBasicInfo, &f.old, sizeof f.old))
        return FileError{f.path, reasonOf(lastErrno())};
    f.existed = true;
    return std::nullopt;
}

// Looked at again just before the renames: what took a target's place since begin() stays.
std::optional<FileError> FileSetWriter::Impl::stillReplaceable(const Pending& f) const {
    const PathNode node = lookAtPath(f.target);
    if (node.err == ENOENT || node.regular())
        return std::nullopt;
    if (node.err != 0)
        return FileError{f.path, reasonOf(node.err)};
    if (node.folder())
        return FileError{f.path, reasonOf(EISDIR)};
    return FileError{f.path, notRegularReason(node)};
}

void FileSetWriter::Impl::removeStaleTemporaries() const {
    std::vector<std::string> stems;
    for (const Pending& f : files_)
        if (f.targetFolder == splitPath(f.path).first)
            stems.push_back(temporaryStem(f.targetName));
    const std::string folder = splitPath(joinPath(folder_, "*")).first;
    WIN32_FIND_DATAW entry{};
    const HANDLE find = ::FindFirstFileExW(widePath(folder + "*").c_str(), FindExInfoBasic, &entry,
                                           FindExSearchNameMatch, nullptr, 0);
    if (find == INVALID_HANDLE_VALUE)
        return;
    std::vector<std::wstring> stale;
    do {
        if (entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
            continue;
        const std::string name = utf8Of(entry.cFileName);
        if (std::any_of(stems.begin(), stems.end(),
                        [&](const std::string& stem) { return isTemporaryOf(name, stem); }))
            stale.push_back(widePath(folder + name));
    } while (::FindNextFileW(find, &entry));
    ::FindClose(find);
    for (const std::wstring& path : stale)
        ::DeleteFileW(path.c_str());
}

// Windows has no unnamed files: the temporary file has its hidden-style name from the start,
// and what a crash leaves of it the next run removes.
std::optional<FileError> FileSetWriter::Impl::openTemporary(Pending& f) {
    if (const int err = injected(WriteStage::Open, f))
        return FileError{f.path, reasonOf(err)};
    const std::string stem = f.targetFolder + temporaryStem(f.targetName);
    for (;;) {
        std::wstring candidate =
            widePath(temporaryName(stem, [this](std::size_t n) { return random_() % n; }));
        if (candidate.empty())
            return FileError{f.path, reasonOf(EILSEQ)};
        OwnedHandle h(::CreateFileW(candidate.c_str(), GENERIC_WRITE | FILE_WRITE_ATTRIBUTES,
                                    FILE_SHARE_READ, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                    nullptr));
        if (h.valid()) {
            f.file = std::move(h);
            f.tempPath = std::move(candidate);
            return std::nullopt;
        }
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            return FileError{f.path, reasonOf(errnoOf(error))};
        // another file took that name: draw again
    }
}

std::optional<FileError> FileSetWriter::Impl::write(std::size_t file, std::string_view bytes) {
    Pending& f = files_[file];
    if (!f.file.valid())
        if (auto error = openTemporary(f))
            return error;
    for (std::size_t done = 0; done < bytes.size();) {
        if (stopped())
            return interrupted(f.path);
        if (const int e = injected(WriteStage::Write, f, f.pieces))
            return FileError{f.path, reasonOf(e)};
        const DWORD n = static_cast<DWORD>(std::min(ChunkSize, bytes.size() - done));
        DWORD w = 0;
        if (!::WriteFile(f.file.get(), bytes.data() + done, n, &w, nullptr))
            return FileError{f.path, reasonOf(lastErrno())};
        done += w;
        ++f.pieces;
    }
    return std::nullopt;
}

// The old file's attributes and the time it was made: the new one takes its place in every
// list that shows them.
std::optional<FileError> FileSetWriter::Impl::settle(Pending& f) const {
    const unsigned mode = 0666;
    int err = injected(WriteStage::Chmod, f);
    if (err == 0 && f.existed) {
        FILE_BASIC_INFO info{};
        info.CreationTime = f.old.CreationTime;
        info.FileAttributes = (f.old.FileAttributes & KeptAttributes) | FILE_ATTRIBUTE_NORMAL;
        if (info.FileAttributes != FILE_ATTRIBUTE_NORMAL)
            info.FileAttributes &= ~static_cast<DWORD>(FILE_ATTRIBUTE_NORMAL);
        if (!::SetFileInformationByHandle(f.file.get(), FileBasicInfo, &info, sizeof info))
            err = lastErrno();
    }
    if (err != 0)
        return FileError{f.path, std::string("its permissions (mode ") + modeText(mode) +
                                     ") cannot be " + (f.existed ? "kept" : "set") + ": " +
                                     reasonOf(err)};
    return std::nullopt;
}

// Every file's bytes to the disk before any rename, side by side as on POSIX.
std::optional<FileError> FileSetWriter::Impl::syncAll() {
    for (Pending& f : files_)
        if (const int err = injected(WriteStage::Sync, f))
            return FileError{f.path, reasonOf(err)};
    const auto sync = [](Pending& f) {
        if (!::FlushFileBuffers(f.file.get()))
            f.syncError = lastErrno();
    };
    {
        std::vector<std::jthread> helpers;
        helpers.reserve(files_.size());
        for (std::size_t i = 1; i < files_.size(); ++i) {
            try {
                helpers.emplace_back(sync, std::ref(files_[i]));
            } catch (const std::system_error&) {
                sync(files_[i]);
            }
        }
        if (!files_.empty())
            sync(files_[0]);
    }
    for (Pending& f : files_) {
        if (f.syncError != 0)
            return FileError{f.path, reasonOf(f.syncError)};
        if (!f.file.reset())
            return FileError{f.path, reasonOf(lastErrno())};
    }
    return std::nullopt;
}

// One rename, written through to the disk before it returns.
int FileSetWriter::Impl::rename(const Pending& f) const {
    const std::wstring target = widePath(f.target);
    for (int attempt = 1;; ++attempt) {
        if (::MoveFileExW(f.tempPath.c_str(), target.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return 0;
        const DWORD error = ::GetLastError();
        if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) ||
            attempt == RenameAttempts)
            return errnoOf(error);
        std::this_thread::sleep_for(RenamePause);
    }
}

std::optional<SetError> FileSetWriter::Impl::commit() {
    for (Pending& f : files_)
        if (!f.file.valid() && f.tempPath.empty())
            if (auto error = openTemporary(f))
                return SetError{std::move(*error)};
    for (Pending& f : files_) {
        if (stopped())
            return SetError{interrupted(f.path)};
        if (auto error = settle(f))
            return SetError{std::move(*error)};
    }
    if (stopped())
        return SetError{interrupted(folder_)};
    if (auto error = syncAll())
        return SetError{std::move(*error)};
    if (stopped())
        return SetError{interrupted(folder_)};
    for (const Pending& f : files_)
        if (auto error = stillReplaceable(f))
            return SetError{std::move(*error)};
    // From the first rename on, the old set changes: the renames run to the end.
    for (std::size_t i = 0; i < files_.size(); ++i) {
        Pending& f = files_[i];
        int err = injected(WriteStage::Rename, f);
        if (err == 0)
            err = rename(f);
        if (err != 0)
            return SetError{{f.path, reasonOf(err)}, i};
        f.placed = true;
    }
    return std::nullopt;
}

} // namespace mirelle
