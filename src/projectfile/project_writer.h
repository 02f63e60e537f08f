#pragma once
// Writes a project as a .dvb project file.

#include "fileio/output_buffer.h"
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

// Prints the project file into the buffer, which hands it on as it fills. Records are written
// in list order. With a progress display, sets the bar's maximum (the nine list counts plus
// 2), the "Saving ... Data..." labels and one step per record. Returns why the project cannot
// be written (a text the format cannot hold, names the object); the bytes printed up to then
// are not a file. Never produces a file that would read back differently.
std::optional<std::string> writeProject(const Project& p, OutputBuffer& out,
                                        Progress* progress = nullptr);

// The whole file in memory, printed the same way (the recovery copy and the tests).
SerializeResult serializeProject(const Project& p, Progress* progress = nullptr);

// Writes safely to path as it is printed, through one reused buffer: no copy of the whole file
// is made. The old file stays intact on any failure, running out of memory included.
std::optional<FileError> writeProjectFile(const Project& p, const std::string& path,
                                          Progress* progress = nullptr,
                                          const WriteOptions& options = {});

} // namespace mirelle
