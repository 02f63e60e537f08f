#pragma once
// A failed file operation as the user is told it: which file or folder, and why.

#include "model/text_codec.h"

#include <string>

namespace mirelle {

struct FileError {
    std::string path;
    std::string reason;
    // The path escaped for a message line (a name may hold a line break or an escape).
    std::string message() const { return escapedForMessage(path) + ": " + reason; }
};

// The system's own words for an errno value: on every system the words of the C library of
// Linux, so that a message reads the same wherever it is made (file_error_posix.cpp,
// file_error_windows.cpp).
std::string reasonOf(int err);

} // namespace mirelle
