#pragma once
// Reads a .dvb project file into a project.

#include "fileio/read_file.h"
#include "model/project_model.h"
#include "model/prompts.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mirelle {

struct ReadError {
    int line = 0;                // line (from 1) at which reading stopped
    std::string expected;        // what was expected there, e.g. "the number of button records"
    std::string message() const; // "line 12: expected the number of button records"
};

enum class ReadStatus { Ok, Empty, Damaged };

struct ReadResult {
    ReadStatus status = ReadStatus::Ok;
    std::optional<ReadError> error; // set when Damaged
};

// Reads into a project whose tables InitData has emptied (or that is fresh) and appends every
// record's ID to its category's list. On Damaged, what was read before the fault stays in the
// project; the caller decides what to keep. With a progress display, sets the bar's maximum
// (the nine counts plus 2), the "Loading ... Data..." labels and one step per record.
//
// A UTF-8 byte-order mark before the first line is skipped.
// Damaged: the file ends before the sequence does (also inside a quoted text), a text without
// quotes holds a double quote (no writer could write it again), an integer field is not plain
// decimal (quoted, empty, with a decimal point or other characters), a value is beyond its type
// (16 bits, SoundMix 32 bits), a count is negative or beyond its list limit, or anything but
// blank lines follows the last custom filter. Taken as they come: CR LF, LF or CR line ends,
// blanks before a field or after a number, a missing line end at the very end.
ReadResult readProject(std::string_view bytes, Project& into, Progress* progress = nullptr);

// Where the bytes come from when they are read as they go: fills up to n bytes at `into` and
// returns how many, 0 at the end.
using ByteSource = std::function<std::size_t(char* into, std::size_t n)>;

// Enough that a file costs few reads, small enough to stay in the caches.
inline constexpr std::size_t DefaultReadWindow = std::size_t{1} << 20;

// The same, reading the bytes through a window that is refilled as it goes, so that a file of
// any size costs no more memory than the window (or its longest field, which the window grows
// to hold).
ReadResult readProject(const ByteSource& source, Project& into, Progress* progress = nullptr,
                       std::size_t window = DefaultReadWindow);

// The same from an open file. A file that cannot be read to its end reads as ending early:
// the caller looks at file.error() first.
ReadResult readProject(FileReader& file, Project& into, Progress* progress = nullptr);

// Far above the largest project file the editor writes (a project at every capacity with long
// texts stays well below 100 MB), and low enough that something that is no project is refused
// before it fills the memory.
inline constexpr std::uint64_t MaxProjectFileBytes = std::uint64_t{1} << 30;

// A project file opened for reading, refused at once unless it is a regular file of at most
// MaxProjectFileBytes.
FileReader projectFileReader(const std::string& path);

} // namespace mirelle
