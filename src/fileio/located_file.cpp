/*
 * Turns a stored path into a file on this machine, or into a sentence telling the user why there
 * is none. A relative path needs the root folder resolved first, and a failure there ends the
 * search before the stored path is tried; absolute and drive paths skip that step.
 */
#include "located_file.h"

#include "model/text_codec.h"

namespace mirelle {

namespace fs = std::filesystem;

namespace {

// Absolute, or on a Windows drive (which the stored-path rule turns down whatever the root).
bool needsNoRoot(std::string_view stored) {
    return isDriveOrNetworkPath(stored) ||
           (!stored.empty() && (stored[0] == '/' || stored[0] == '\\'));
}

// The stored path written with this machine's separator, below `base`.
fs::path below(const fs::path& base, std::string_view stored) {
    std::string s(stored);
    for (char& c : s)
        if (c == '\\')
            c = '/';
    // Normalizing is purely lexical, so it also works for a file that does not exist: img\..\x.png
    // below /data gives /data/x.png. An absolute path replaces base.
    return (base / pathFromUtf8(bytesToUtf8(s))).lexically_normal();
}

std::string quoted(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    out += s;
    out += '"';
    return out; // built in place: GCC 12 warns of an overlap in "\"" + s + "\""
}

} // namespace

LocatedFile locateStoredFile(std::string_view stored, std::string_view rootFolder) {
    LocatedFile out;
    if (stored.empty() || stored == "null") {
        out.problem = "No file is named.";
        return out;
    }
    fs::path base = "/";
    if (!needsNoRoot(stored)) {
        const ResolvedPath root = resolveRootFolder(rootFolder);
        if (root.status == PathStatus::NoFile) {
            // The root's NoFile becomes Missing, since a file was named and only its root is
            // absent.
            out.resolved = {PathStatus::Missing, {}, std::string(stored)};
            out.problem = "The path " + quoted(stored) +
                          " is relative to the root folder, and the project names none (Root "
                          "Application Folder on the Application Data tab).";
            return out;
        }
        if (root.status != PathStatus::Found) {
            // Here resolved describes the root folder, not the stored file, and lookedFor stays
            // empty.
            out.resolved = root;
            out.problem = "The root folder " + quoted(rootFolder) + " " + unresolvedReason(root) +
                          ", so " + quoted(stored) + " cannot be found.";
            return out;
        }
        base = root.file;
    }
    out.resolved = resolveStoredPath(stored, base);
    if (out.resolved.status == PathStatus::Found)
        return out;
    if (out.resolved.status != PathStatus::Unresolvable)
        out.lookedFor = below(base, stored);
    out.problem = "The path " + quoted(stored) + " " + unresolvedReason(out.resolved) + ".";
    return out;
}

} // namespace mirelle
