#pragma once
// A failed file operation as the user is told it: which file or folder, and why.

#include <cstring>
#include <string>

namespace mirelle {

struct FileError {
    std::string path;
    std::string reason;
    std::string message() const { return path + ": " + reason; }
};

// The system's own words for an errno value.
inline std::string reasonOf(int err) {
    return std::strerror(err);
}

} // namespace mirelle
