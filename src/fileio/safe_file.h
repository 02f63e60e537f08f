#pragma once
// Writes a whole file so that nothing is lost: one file written as a set of one (file_set.h),
// under the lock of its folder. On any failure the old file is left as it was, no temporary
// file stays behind, and the error names the file and the reason.

#include "file_error.h"
#include "write_options.h"

#include <optional>
#include <string>
#include <string_view>

namespace mirelle {

std::optional<FileError> writeFileSafely(const std::string& path, std::string_view bytes,
                                         const WriteOptions& options = {});

} // namespace mirelle
