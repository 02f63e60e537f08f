#include "file_set_impl.h"
#include "windows_files.h"
#include "write_rules.h"

#include <aclapi.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

namespace mirelle::file_set {

namespace {

// A file that a virus scanner or an indexer has open for a moment cannot be replaced until it
// lets go: the rename is tried again for a short while.
constexpr int RenameAttempts = 20;
constexpr auto RenamePause = std::chrono::milliseconds(25);
// Attributes the new file takes over from the one it replaces.
constexpr DWORD KeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                 FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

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

struct File {
    bool existed = false;
    FILE_BASIC_INFO old{}; // of the file replaced, when there is one
    OwnedHandle file;
    std::wstring tempPath; // once the temporary file is made
};

class WindowsFiles final : public SystemFiles {
public:
    WindowsFiles(const WriteOptions& options, std::size_t count)
        : options_(options)
        , files_(count)
        , random_(seededRandom(static_cast<unsigned>(::GetCurrentProcessId()))) {}
    // Closing the lock file ends the lock and removes the file.
    ~WindowsFiles() override = default;

    int openFolder(const std::string& folder) override {
        const PathNode node = lookAtPath(folder);
        if (node.err != 0)
            return node.err;
        return node.folder() ? 0 : ENOTDIR;
    }

    // The lock is a byte of a hidden file in the folder, opened to be removed when the last
    // handle on it closes: when its holder ends, however it ends, the lock and the file go.
    FolderLock lock(const std::string& folder, const WriteOptions& options) override {
        const std::wstring lockPath = widePath(joinPath(folder, std::string(WindowsLockName)));
        int deniedTries = 0;
        FolderLock lock = waitForFolderLock(options, [&]() -> int {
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
                    // folder the user may not write into has none, and is written without a
                    // lock (the temporary files then say what is wrong).
                    const bool held =
                        ::GetFileAttributesW(lockPath.c_str()) != INVALID_FILE_ATTRIBUTES ||
                        ::GetLastError() == ERROR_ACCESS_DENIED;
                    return held || ++deniedTries < 3 ? EWOULDBLOCK : EOPNOTSUPP;
                }
            }
            OVERLAPPED at{};
            if (::LockFileEx(lock_.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1,
                             0, &at))
                return 0;
            const DWORD error = ::GetLastError();
            return error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING ? EWOULDBLOCK
                                                                              : errnoOf(error);
        });
        if (lock.outcome == LockOutcome::Unsupported)
            lock_.reset();
        return lock;
    }

    std::optional<std::string> realPath(const std::string& path, int& err) const override {
        return finalPath(widePath(path), err);
    }

    std::optional<std::string> writeProtection(const std::string& target,
                                               const PathNode& node) const override {
        return file_set::writeProtection(widePath(target), node);
    }

    int keepOld(std::size_t file, const std::string& target, const PathNode&) override {
        File& s = files_[file];
        OwnedHandle old = openExisting(widePath(target), FILE_READ_ATTRIBUTES);
        if (!old.valid() ||
            !::GetFileInformationByHandleEx(old.get(), FileBasicInfo, &s.old, sizeof s.old))
            return lastErrno();
        s.existed = true;
        return 0;
    }

    void removeStaleTemporaries(const std::string& setFolder,
                                const std::vector<Pending>& files) const override {
        std::vector<std::string> stems;
        for (const Pending& f : files)
            if (f.targetFolder == splitPath(f.path).first)
                stems.push_back(temporaryStem(f.targetName));
        const std::string folder = splitPath(joinPath(setFolder, "*")).first;
        WIN32_FIND_DATAW entry{};
        const HANDLE find = ::FindFirstFileExW(widePath(folder + "*").c_str(), FindExInfoBasic,
                                               &entry, FindExSearchNameMatch, nullptr, 0);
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

    bool isOpen(std::size_t file) const override { return files_[file].file.valid(); }
    bool hasTemporary(std::size_t file) const override {
        return files_[file].file.valid() || !files_[file].tempPath.empty();
    }

    // Windows has no unnamed files: the temporary file has its hidden-style name from the
    // start, and what a crash leaves of it the next run removes.
    std::optional<FileError> openTemporary(std::size_t file, const Pending& f) override {
        File& s = files_[file];
        if (const int err = injected(options_, WriteStage::Open, f))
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
                s.file = std::move(h);
                s.tempPath = std::move(candidate);
                return std::nullopt;
            }
            const DWORD error = ::GetLastError();
            if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
                return FileError{f.path, reasonOf(errnoOf(error))};
            // another file took that name: draw again
        }
    }

    int writeSome(std::size_t file, const char* bytes, std::size_t n, std::size_t& done) override {
        DWORD w = 0;
        if (!::WriteFile(files_[file].file.get(), bytes, static_cast<DWORD>(n), &w, nullptr))
            return lastErrno();
        done = w;
        return 0;
    }

    unsigned prepareMode(std::size_t) override { return 0666; }

    int applyMode(std::size_t file, unsigned) override {
        const File& s = files_[file];
        if (!s.existed)
            return 0;
        FILE_BASIC_INFO info{};
        info.CreationTime = s.old.CreationTime;
        info.FileAttributes = (s.old.FileAttributes & KeptAttributes) | FILE_ATTRIBUTE_NORMAL;
        if (info.FileAttributes != FILE_ATTRIBUTE_NORMAL)
            info.FileAttributes &= ~static_cast<DWORD>(FILE_ATTRIBUTE_NORMAL);
        if (!::SetFileInformationByHandle(s.file.get(), FileBasicInfo, &info, sizeof info))
            return lastErrno();
        return 0;
    }

    bool replacesOld(std::size_t file) const override { return files_[file].existed; }

    int sync(std::size_t file) override {
        return ::FlushFileBuffers(files_[file].file.get()) ? 0 : lastErrno();
    }

    int closeAfterSync(std::size_t file) override {
        return files_[file].file.reset() ? 0 : lastErrno();
    }

    // The temporary files have their names from the start.
    bool namesAfterSync() const override { return false; }
    int name(std::size_t, const Pending&) override { return 0; }

    // One rename, written through to the disk before it returns.
    int rename(std::size_t file, const Pending& f) override {
        const std::wstring target = widePath(f.target);
        for (int attempt = 1;; ++attempt) {
            if (::MoveFileExW(files_[file].tempPath.c_str(), target.c_str(),
                              MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
                return 0;
            const DWORD error = ::GetLastError();
            if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) ||
                attempt == RenameAttempts)
                return errnoOf(error);
            std::this_thread::sleep_for(RenamePause);
        }
    }

    // The renames were written through.
    void finish(const std::vector<Pending>&) override {}

    void discard(const std::vector<Pending>& files) override {
        for (std::size_t i = 0; i < files_.size(); ++i) {
            File& s = files_[i];
            s.file.reset();
            if (!files[i].placed && !s.tempPath.empty())
                ::DeleteFileW(s.tempPath.c_str());
        }
        lock_.reset();
    }

private:
    const WriteOptions& options_;
    std::vector<File> files_;
    std::minstd_rand random_;
    OwnedHandle lock_;
};

} // namespace

std::unique_ptr<SystemFiles> makeSystemFiles(const WriteOptions& options, std::size_t count) {
    return std::make_unique<WindowsFiles>(options, count);
}

} // namespace mirelle::file_set
