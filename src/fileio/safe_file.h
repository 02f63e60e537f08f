#pragma once
// Writes a whole file so that nothing is lost: one file written as a set of one (file_set.h),
// under the lock of its folder. On any failure the old file is left as it was, no temporary
// file stays behind, and the error names the file and the reason.

#include "file_error.h"
#include "output_buffer.h"
#include "write_options.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mirelle {

std::optional<FileError> writeFileSafely(const std::string& path, std::string_view bytes,
                                         const WriteOptions& options = {});

// Prints the file into the buffer, which hands it on as it fills; a reason it returns (the
// content cannot be written) stops the file, which is then left as it was.
using PrintFile = std::function<std::optional<std::string>(OutputBuffer& out)>;

// The same with the bytes printed as they are written, so that a file of any size costs no
// more memory than the buffer. Running out of memory fails with outOfMemory as the reason.
std::optional<FileError> writeFileSafely(const std::string& path, const PrintFile& print,
                                         const WriteOptions& options,
                                         const std::string& outOfMemory);

} // namespace mirelle
