#pragma once
// The plain file operations the benchmarks compare the core against: nothing but the system
// calls that any program needs to move the same bytes.

#include <string>
#include <string_view>
#include <vector>

namespace mirelle::bench {

// open, read to the end into one buffer sized from fstat, close.
std::string readBytes(const std::string& path);

// open (create or truncate), write everything, close.
void writeBytes(const std::string& path, std::string_view bytes);

struct NamedBytes {
    std::string name;
    std::string_view bytes;
};

// What a plain program does to replace files so that a crash loses none of them: each written
// to a temporary file beside it, all synced side by side (as the project's set writer does),
// each renamed over its target; then one sync of the folder. folder ends with "/".
void writeDurably(const std::string& folder, const std::vector<NamedBytes>& files);

// A fresh folder under $TMPDIR (or /tmp), ending with "/".
std::string makeScratchFolder(const char* stem);

} // namespace mirelle::bench
