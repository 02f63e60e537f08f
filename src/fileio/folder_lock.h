#pragma once
// One writer per folder: an advisory lock on the folder itself (no lock file is left among the
// game's data), held for as long as the open folder is. Every safe write of Mirelle takes it,
// so two runs into one folder never mix their files and a run knows that the temporary files
// it finds there are stale.

#include "write_options.h"

namespace mirelle {

enum class LockOutcome {
    Held,        // the lock is ours until dirFd is closed
    Unsupported, // the file system has no locks (some network file systems): go on without
    Busy,        // another writer kept it for all of options.lockWait
    Stopped,     // options.stopRequested said so while waiting
    Failed,      // see err
};

struct FolderLock {
    LockOutcome outcome;
    int err = 0;
};

// Takes the lock on the open folder dirFd, trying again every few milliseconds while another
// writer holds it, for at most options.lockWait.
FolderLock lockFolder(int dirFd, const WriteOptions& options);

} // namespace mirelle
