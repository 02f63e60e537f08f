#include "path_node.h"

#include <cerrno>

namespace mirelle {

PathNode lookAtPath(const std::string& path) {
    PathNode node;
    if (::lstat(path.c_str(), &node.st) != 0) {
        node.err = errno;
        return node;
    }
    if (!S_ISLNK(node.st.st_mode))
        return node;
    node.link = true;
    if (::stat(path.c_str(), &node.st) != 0)
        node.err = errno;
    return node;
}

std::string nodeKind(mode_t mode) {
    return S_ISDIR(mode)    ? "a folder"
           : S_ISFIFO(mode) ? "a named pipe"
           : S_ISCHR(mode)  ? "a character device"
           : S_ISBLK(mode)  ? "a block device"
           : S_ISSOCK(mode) ? "a socket"
                            : "a special file";
}

std::string notRegularReason(const PathNode& node) {
    const std::string kind = nodeKind(node.st.st_mode);
    return node.link ? "it is a link to " + kind + ", not to a regular file"
                     : "it is " + kind + ", not a regular file";
}

} // namespace mirelle
