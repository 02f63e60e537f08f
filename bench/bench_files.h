#pragma once
// The plain file operations the benchmarks compare the core against: nothing but the system
// calls that any program needs to move the same bytes.

#include <string>
#include <string_view>

namespace mirelle::bench {

// open, read to the end into one buffer sized from fstat, close.
std::string readBytes(const std::string& path);

// open (create or truncate), write everything, close.
void writeBytes(const std::string& path, std::string_view bytes);

// A fresh folder under $TMPDIR (or /tmp), ending with "/".
std::string makeScratchFolder(const char* stem);

} // namespace mirelle::bench
