#pragma once
// Writes a project as a .dvb project file.

#include "fileio/safe_file.h"
#include "model/project_model.h"
#include "model/prompts.h"

#include <optional>
#include <string>

namespace mirelle {

struct SerializeResult {
    std::string bytes;
    std::optional<std::string> error; // a text the format cannot hold (names the object)
};

// The whole file in memory. Records are written in list order. With a progress display, sets
// the bar's maximum (the nine list counts plus 2), the "Saving ... Data..." labels and one
// step per record. Never produces a file that would read back differently.
SerializeResult serializeProject(const Project& p, Progress* progress = nullptr);

// Serialises and writes safely to path; the old file stays intact on any failure, running out
// of memory included.
std::optional<FileError> writeProjectFile(const Project& p, const std::string& path,
                                          Progress* progress = nullptr,
                                          const WriteOptions& options = {});

} // namespace mirelle
