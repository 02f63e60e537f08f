#pragma once
// What FileReader asks of the system (read_file_posix.cpp, read_file_windows.cpp): the checks
// and the limits are read_file.cpp's.

#include "path_node.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace mirelle::reading {

// Why a file that is not a regular one is refused.
std::string notRegular(NodeKind kind);

// Opens a regular file no larger than maxBytes: fd and size, or the reason it is not read
// (fd may then be open, for the caller to close). Looked at before it is opened, since opening
// a device may already do something and opening a pipe waits for its writer, and again once
// open, since it may have been swapped for something else in between.
std::optional<std::string> openRegular(const std::string& path, std::uint64_t maxBytes, int& fd,
                                       std::uint64_t& size);
// Up to n bytes; -1 with err set when the read fails.
long long readSome(int fd, char* into, std::size_t n, int& err);
void closeDescriptor(int fd);
// Standard input as bytes, for readSome on descriptor 0; 0 from it once it has ended.
void binaryStandardInput();
long long readStandardInputSome(char* into, std::size_t n, int& err);

} // namespace mirelle::reading
