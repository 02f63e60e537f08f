#pragma once
// Where a path stored in a project lies on this machine, for the windows that show the file:
// the stored-path rule with the project's root folder, and for a path that names no file a
// sentence saying why, with the place it was looked for.

#include "stored_path.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace mirelle {

struct LocatedFile {
    ResolvedPath resolved;
    // Where the file was looked for when it was not found (empty when that is not known).
    std::filesystem::path lookedFor;
    // Why no file is shown, 8-bit text like the stored path; empty when the file was found.
    std::string problem;

    bool found() const { return resolved.status == PathStatus::Found; }
};

LocatedFile locateStoredFile(std::string_view stored, std::string_view rootFolder);

} // namespace mirelle
