#pragma once
// Reads a whole regular file, refusing at once what could block or never end (a named pipe,
// a device, a folder) and a file larger than the caller's limit, before reading it.

#include "file_error.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace mirelle {

struct ReadFileResult {
    std::string bytes;
    std::optional<FileError> error; // names the file and the reason
};

ReadFileResult readWholeFile(const std::string& path,
                             std::uint64_t maxBytes = std::numeric_limits<std::uint64_t>::max());

// "1 GiB", "300 MiB", "1234 bytes": a limit in words.
std::string sizeInWords(std::uint64_t bytes);

} // namespace mirelle
