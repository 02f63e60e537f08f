#pragma once
// What stands at a path, looked at before it is opened or replaced: opening a named pipe waits
// for its writer, opening a device may already do something, and putting a file in the place of
// either breaks whatever uses it. The one place that asks the system, so that another system
// has one function to answer it.

#include <string>
#include <sys/stat.h>

namespace mirelle {

struct PathNode {
    int err = 0;       // 0, or why the path cannot be looked at (ENOENT: nothing is there)
    bool link = false; // the path itself is a symbolic link; st is of what it points to
    struct stat st {};

    bool exists() const { return err == 0; }
    bool regular() const { return err == 0 && S_ISREG(st.st_mode); }
};

// lstat, and through a link stat. A link that points nowhere reads as nothing there (ENOENT)
// with link set.
PathNode lookAtPath(const std::string& path);

// "a named pipe", "a character device", "a folder": what a node that is not a regular file is.
std::string nodeKind(mode_t mode);

// Why a node that exists and is not a regular file is refused: "it is a named pipe, not a
// regular file", or "it is a link to a named pipe, not to a regular file".
std::string notRegularReason(const PathNode& node);

} // namespace mirelle
