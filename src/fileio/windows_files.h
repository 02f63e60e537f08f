#pragma once
// What the Windows files of fileio share: paths given to the system in UTF-16 (the long form
// where they need it), the system's errors as errno values (so that a message reads as on
// every system), and handles that close themselves. Windows only.

#include <string>
#include <utility>
#include <windows.h>

namespace mirelle {

// The UTF-8 path as Windows takes it; empty when it is not UTF-8 (EILSEQ).
std::wstring widePath(const std::string& utf8);
std::string utf8Of(const std::wstring& wide);

// The errno value that says what the Windows error does.
int errnoOf(DWORD error);
inline int lastErrno() {
    return errnoOf(::GetLastError());
}

class OwnedHandle {
public:
    OwnedHandle() = default;
    explicit OwnedHandle(HANDLE h)
        : h_(h) {}
    ~OwnedHandle() { reset(); }
    OwnedHandle(OwnedHandle&& o) noexcept
        : h_(std::exchange(o.h_, INVALID_HANDLE_VALUE)) {}
    OwnedHandle& operator=(OwnedHandle&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, INVALID_HANDLE_VALUE);
        }
        return *this;
    }
    bool valid() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }
    HANDLE get() const { return h_; }
    HANDLE release() { return std::exchange(h_, INVALID_HANDLE_VALUE); }
    // Closes the handle; false (with the system's error) when closing failed.
    bool reset() {
        if (!valid())
            return true;
        return ::CloseHandle(std::exchange(h_, INVALID_HANDLE_VALUE)) != 0;
    }

private:
    HANDLE h_ = INVALID_HANDLE_VALUE;
};

// Opens an existing file or folder (a folder needs FILE_FLAG_BACKUP_SEMANTICS, which flags
// holds) with every kind of sharing, so that nobody else's work is in the way.
OwnedHandle openExisting(const std::wstring& path, DWORD access, DWORD flags = 0);

} // namespace mirelle
