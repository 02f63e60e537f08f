#pragma once
// How a path stored in a project is found on this machine. Projects are made on Windows and
// moved about, so a stored path may use "\" or "/", be relative to the root folder or absolute,
// and differ in case from the file's name. Each part of the path is taken as it stands when that
// exists, otherwise as the one entry of its folder whose name differs only in case. Nothing is
// guessed: a path that cannot be followed says why.

#include <filesystem>
#include <string>
#include <string_view>

namespace mirelle {

enum class PathStatus {
    NoFile,       // "null" or empty: the project names no file here
    Found,        // file holds the file on this machine
    Missing,      // no such file; missingPart names the first part that is not there
    Ambiguous,    // a part matches several entries that differ only in case; missingPart names it
    NotAFile,     // the path names a folder
    Unresolvable, // a Windows drive or network path, which this machine cannot follow (Windows
                  // follows them)
};

struct ResolvedPath {
    PathStatus status = PathStatus::NoFile;
    std::filesystem::path file;
    std::string missingPart; // as stored, 8-bit
};

// "C:..." or "\\server\...": a place only Windows can follow, whatever the root folder.
bool isDriveOrNetworkPath(std::string_view stored);

// A path from UTF-8 text and back, on every system (a narrow path is not UTF-8 on Windows).
std::filesystem::path pathFromUtf8(std::string_view utf8);
std::string utf8OfPath(const std::filesystem::path& path);

// The root folder as stored, followed like any stored path (a relative one from the current
// folder). Found only when it is a folder on this machine; NotAFile when it names a file.
ResolvedPath resolveRootFolder(std::string_view stored);

// Where a stored path leads from the root folder, by its words alone: below it, or away from it
// as an absolute path (a drive or network path among them) or one whose ".." climb above it.
enum class PathPlace { BelowRoot, Absolute, ClimbsOut };
PathPlace placeOfStoredPath(std::string_view stored);

// A stored path: a relative one below root (the resolved root folder), an absolute one as it
// stands.
ResolvedPath resolveStoredPath(std::string_view stored, const std::filesystem::path& root);

// A file chosen on this machine as a project stores it: relative to the root folder (with "/")
// when it lies below it, else its absolute path. 8-bit, like the stored root folder.
std::string pathToStore(const std::filesystem::path& chosen, std::string_view storedRoot);

// What keeps a path from naming a file, to follow the quoted path in a message: names no file:
// "gfx" is not there. Empty for NoFile and Found. 8-bit text, like the stored path.
std::string unresolvedReason(const ResolvedPath& r);

} // namespace mirelle
