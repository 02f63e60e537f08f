#pragma once
// What a caller may set for a safe write: how long to wait for another writer of the folder,
// when to give up because the program is being stopped, and (for tests) where to fail.

#include <chrono>
#include <functional>
#include <string_view>

namespace mirelle {

// The steps of a write, in the order they happen to each file.
enum class WriteStage {
    Lock,    // taking the folder's lock, once per attempt (n counts them from 0); EWOULDBLOCK
             // acts as another writer holding it
    Unnamed, // opening an unnamed temporary file; EOPNOTSUPP acts as a file system without them
    Open,    // creating a named temporary file instead
    Write,   // writing one piece of the bytes (n counts them from 0 within the file)
    Chmod,   // giving the new file the permissions of the one it replaces
    Sync,    // syncing the new file
    Link,    // naming the unnamed temporary file in the target's folder
    Rename,  // putting the new file in place of the target
};

struct WriteStep {
    WriteStage stage;
    std::string_view file; // the target's name as given; empty for the folder's lock
    int n = 0;
};

// Called before each step; returning an errno value makes that step fail with it.
using FaultHook = std::function<int(const WriteStep& step)>;

// Long enough for another generation of a full project to finish, short enough that a
// second run into a busy folder soon says why it cannot go on.
inline constexpr std::chrono::milliseconds DefaultLockWait{5000};

struct WriteOptions {
    FaultHook fault;
    // Asked between the steps until the first file is put in place: true ends the write as
    // failed ("interrupted"), leaving the old files and no temporary file.
    std::function<bool()> stopRequested;
    std::chrono::milliseconds lockWait = DefaultLockWait;
};

} // namespace mirelle
