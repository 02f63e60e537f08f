#pragma once
// Reads regular files, refusing at once what could block or never end (a named pipe, a
// device, a folder) and a file larger than the caller's limit, before reading it.

#include "file_error.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace mirelle {

// A file read front to back in pieces of the caller's choosing.
class FileReader {
public:
    FileReader(const std::string& path,
               std::uint64_t maxBytes = std::numeric_limits<std::uint64_t>::max());
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // Set when the file was refused or could not be opened or read; names it and says why.
    const std::optional<FileError>& error() const { return error_; }
    // The size the file had when it was opened.
    std::uint64_t size() const { return size_; }
    // Up to n bytes into `into`, as many as there are; 0 at the end of the file, or once
    // error() is set (a file that grows past the limit while it is read is refused too).
    std::size_t read(char* into, std::size_t n);

private:
    void fail(std::string reason);

    std::string path_;
    std::uint64_t maxBytes_;
    std::uint64_t size_ = 0;
    std::uint64_t done_ = 0;
    int fd_ = -1;
    std::optional<FileError> error_;
};

struct ReadFileResult {
    std::string bytes;
    std::optional<FileError> error; // names the file and the reason
};

// The whole file in one string, read straight into it.
ReadFileResult readWholeFile(const std::string& path,
                             std::uint64_t maxBytes = std::numeric_limits<std::uint64_t>::max());

inline constexpr const char* StandardInputName = "standard input";

// Standard input read to its end (a pipe, a terminal or a file, whatever the caller was given),
// refused once it holds more than maxBytes. Errors name it "standard input".
ReadFileResult readStandardInput(std::uint64_t maxBytes);

// "1 GiB", "300 MiB", "1234 bytes": a limit in words.
std::string sizeInWords(std::uint64_t bytes);

// Why a file larger than maxBytes is not read.
std::string tooLargeReason(std::uint64_t maxBytes);

} // namespace mirelle
