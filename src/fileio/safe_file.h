#pragma once
// Writes a whole file so that nothing is lost: the bytes go to a temporary file in the same
// folder, which is then renamed over the target. On any failure the old file is left as it
// was, the temporary file is removed, and the error names the file and the system's reason.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mirelle {

struct FileError {
    std::string path;
    std::string reason;
    std::string message() const { return path + ": " + reason; }
};

// Points at which a write can be made to fail, for tests.
enum class WriteStage { Open, Write, Sync, Rename };

// Called before each stage (and before each chunk written, with its number from 0);
// returning an errno value makes that stage fail with it.
using FaultHook = std::function<int(WriteStage stage, int chunk)>;

std::optional<FileError> writeFileSafely(const std::string& path, std::string_view bytes,
                                         const FaultHook& fault = {});

// Reads a whole file; the error names the file and the reason.
struct ReadFileResult {
    std::string bytes;
    std::optional<FileError> error;
};
ReadFileResult readWholeFile(const std::string& path);

} // namespace mirelle
