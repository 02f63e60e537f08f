#pragma once
// One writer per folder: every safe write of Mirelle holds the folder's lock while it writes,
// so two runs into one folder never mix their files and a run knows that the temporary files
// it finds there are stale. Each system takes the lock its own way (on POSIX an advisory lock
// on the folder itself, on Windows a byte-range lock on a hidden file of the folder that goes
// with its holder); the waiting for it is the same everywhere.

#include "write_options.h"

#include <functional>
#include <string_view>

namespace mirelle {

enum class LockOutcome {
    Held,        // the lock is ours until its holder lets go
    Unsupported, // the file system has no locks (some network file systems): go on without
    Busy,        // another writer kept it for all of options.lockWait
    Stopped,     // options.stopRequested said so while waiting
    Failed,      // see err
};

struct FolderLock {
    LockOutcome outcome;
    int err = 0;
};

// Where Windows takes the lock: a file of this name, hidden, removed when its holder ends.
inline constexpr std::string_view WindowsLockName = ".mirelle-lock";

// Tries tryLock (0: taken; EWOULDBLOCK: another writer holds it; another errno value: why it
// cannot be) every few milliseconds while another writer holds the lock, for at most
// options.lockWait.
FolderLock waitForFolderLock(const WriteOptions& options, const std::function<int()>& tryLock);

} // namespace mirelle
