/*
 * Puts the kind of a node into words for error messages; each phrase brings its own article, so a
 * reason is made by joining them.
 */
#include "path_node.h"

namespace mirelle {

std::string nodeKind(NodeKind kind) {
    switch (kind) {
    case NodeKind::Folder:
        return "a folder";
    case NodeKind::NamedPipe:
        return "a named pipe";
    case NodeKind::CharacterDevice:
        return "a character device";
    case NodeKind::BlockDevice:
        return "a block device";
    case NodeKind::Socket:
        return "a socket";
    // Regular shares the fallback wording, so notRegularReason must only be given a node already
    // known not to be regular.
    case NodeKind::Regular:
    case NodeKind::Special:
        break;
    }
    return "a special file";
}

std::string notRegularReason(const PathNode& node) {
    const std::string kind = nodeKind(node.kind);
    return node.link ? "it is a link to " + kind + ", not to a regular file"
                     : "it is " + kind + ", not a regular file";
}

} // namespace mirelle
