#pragma once
// Files of one folder replaced as one change, so that nothing is lost and no set is mixed.
//
// begin() takes the folder's lock (waiting at most lockWait for another writer), checks that
// every target may be replaced, and removes the temporary files that an interrupted earlier
// run left for these names. write() sends a file's bytes, in as many pieces as the caller
// likes, to a temporary file in the target's folder: an unnamed one where the file system
// has them (Linux), so that a crash leaves nothing behind, else a hidden ".NAME.mirelle-XXXXXX".
// commit() syncs every file (all at once), names them, renames them over their targets in
// order, and syncs the folder once. Until the first rename every target is as it was; whatever has
// not been put in place when the writer goes is removed, and the lock ends with it.
//
// A target is not replaced behind its owner's back: a file the user could not write in place
// (write-protected, or another user's) stops the whole set before anything is written, and so
// does a target that is not a regular file (a folder, a named pipe, a device, a socket, or a
// link to one), which is left as it is. Symbolic links stay links: the file they point to is
// replaced.

#include "file_error.h"
#include "write_options.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirelle {

struct SetError {
    FileError error;
    std::size_t replaced = 0; // files already in place, from the first; 0: the old set is whole
};

class FileSetWriter;

// Where one file's bytes go, in pieces.
class FileSink {
public:
    std::optional<FileError> write(std::string_view bytes);

private:
    friend class FileSetWriter;
    FileSink(FileSetWriter& set, std::size_t file)
        : set_(&set)
        , file_(file) {}
    FileSetWriter* set_;
    std::size_t file_;
};

class FileSetWriter {
public:
    // folder as the user named it ("" is the current folder); names are the targets in it.
    FileSetWriter(std::string folder, std::vector<std::string> names, WriteOptions options = {});
    ~FileSetWriter();
    FileSetWriter(const FileSetWriter&) = delete;
    FileSetWriter& operator=(const FileSetWriter&) = delete;

    // Errors about the folder name the folder; those about a target name the target.
    std::optional<FileError> begin();
    // Appends bytes to the new content of file (its index in names).
    std::optional<FileError> write(std::size_t file, std::string_view bytes);
    FileSink sink(std::size_t file) { return FileSink(*this, file); }
    // A file never written becomes empty.
    std::optional<SetError> commit();

    // The target as errors name it: the folder followed by the name.
    const std::string& path(std::size_t file) const;

private:
    class Impl; // each system's own (file_set_posix.cpp, file_set_windows.cpp)
    std::unique_ptr<Impl> impl_;
};

} // namespace mirelle
