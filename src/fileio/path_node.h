#pragma once
// What stands at a path, looked at before it is opened or replaced: opening a named pipe waits
// for its writer, opening a device may already do something, and putting a file in the place of
// either breaks whatever uses it. The one place that asks the system (path_node_posix.cpp,
// path_node_windows.cpp), so that every caller decides alike.

#include <cstdint>
#include <string>
#include <sys/stat.h>

namespace mirelle {

enum class NodeKind { Regular, Folder, NamedPipe, CharacterDevice, BlockDevice, Socket, Special };

struct PathNode {
    int err = 0;       // 0, or why the path cannot be looked at (ENOENT: nothing is there)
    bool link = false; // the path itself is a link; kind and st are of what it points to
    NodeKind kind = NodeKind::Special;
    std::uint64_t size = 0;
    struct stat st {}; // the system's own view where it has one (POSIX: owner and mode)

    bool exists() const { return err == 0; }
    bool regular() const { return err == 0 && kind == NodeKind::Regular; }
    bool folder() const { return err == 0 && kind == NodeKind::Folder; }
};

// lstat, and through a link stat (on Windows: the attributes, through a reparse point the
// file it leads to, and what a device name such as NUL or CON is). A link that points nowhere
// reads as nothing there (ENOENT) with link set.
PathNode lookAtPath(const std::string& path);

// What a POSIX mode (st_mode) says the node is; POSIX only.
NodeKind nodeKindOfMode(mode_t mode);

// "a named pipe", "a character device", "a folder": what a node that is not a regular file is.
std::string nodeKind(NodeKind kind);

// Why a node that exists and is not a regular file is refused: "it is a named pipe, not a
// regular file", or "it is a link to a named pipe, not to a regular file".
std::string notRegularReason(const PathNode& node);

} // namespace mirelle
