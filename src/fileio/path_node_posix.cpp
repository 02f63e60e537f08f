/*
 * Asks POSIX what stands at a path, first with lstat and then, through a link, with stat, and
 * turns the mode into a NodeKind.
 */
#include "path_node.h"

#include <cerrno>

namespace mirelle {

NodeKind nodeKindOfMode(mode_t mode) {
    return S_ISREG(mode)    ? NodeKind::Regular
           : S_ISDIR(mode)  ? NodeKind::Folder
           : S_ISFIFO(mode) ? NodeKind::NamedPipe
           : S_ISCHR(mode)  ? NodeKind::CharacterDevice
           : S_ISBLK(mode)  ? NodeKind::BlockDevice
           : S_ISSOCK(mode) ? NodeKind::Socket
                            : NodeKind::Special;
}

PathNode lookAtPath(const std::string& path) {
    PathNode node;
    if (::lstat(path.c_str(), &node.st) != 0) {
        node.err = errno;
        return node;
    }
    if (S_ISLNK(node.st.st_mode)) {
        node.link = true;
        // This overwrites what lstat said, so kind and size are the target's; a link that leads
        // nowhere ends here with ENOENT and link still true.
        if (::stat(path.c_str(), &node.st) != 0) {
            node.err = errno;
            return node;
        }
    }
    node.kind = nodeKindOfMode(node.st.st_mode);
    node.size = static_cast<std::uint64_t>(node.st.st_size);
    return node;
}

} // namespace mirelle
