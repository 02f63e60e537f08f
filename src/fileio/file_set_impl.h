#pragma once
// What FileSetWriter asks of the system: the steps of a set (naming, checks, the order of the
// commit, the wording of errors) are file_set.cpp's; opening, writing, syncing and renaming one
// file are each system's own (file_set_posix.cpp, file_set_windows.cpp).

#include "file_error.h"
#include "folder_lock.h"
#include "path_node.h"
#include "write_options.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace mirelle::file_set {

// One target of the set, as every system names it.
struct Pending {
    std::string name;
    std::string path;
    std::string target;       // path, or the file its link points to
    std::string targetFolder; // ends with a separator
    std::string targetName;
    int pieces = 0;
    int syncError = 0;
    bool placed = false;
};

// "0644": a mode as errors show it.
std::string modeText(unsigned mode);
// The fault the test hooks inject at this step, or 0.
int injected(const WriteOptions& options, WriteStage stage, const Pending& f, int n = 0);
std::minstd_rand seededRandom(unsigned processId);

// Errors are errno values, or FileErrors that already name the file. file is an index into the
// set; the system keeps its own state of each file.
class SystemFiles {
public:
    virtual ~SystemFiles() = default;

    // The folder is there and is one; from here on it may be locked.
    virtual int openFolder(const std::string& folder) = 0;
    virtual FolderLock lock(const std::string& folder, const WriteOptions& options) = 0;
    // The file the link at path leads to.
    virtual std::optional<std::string> realPath(const std::string& path, int& err) const = 0;
    virtual std::optional<std::string> writeProtection(const std::string& target,
                                                       const PathNode& node) const = 0;
    // What the new file takes over from the one it replaces.
    virtual int keepOld(std::size_t file, const std::string& target, const PathNode& node) = 0;
    // With the lock held: what an interrupted earlier run left for these names.
    virtual void removeStaleTemporaries(const std::string& folder,
                                        const std::vector<Pending>& files) const = 0;

    virtual bool isOpen(std::size_t file) const = 0;
    virtual bool hasTemporary(std::size_t file) const = 0;
    virtual std::optional<FileError> openTemporary(std::size_t file, const Pending& f) = 0;
    // Writes some of the bytes; done is how many.
    virtual int writeSome(std::size_t file, const char* bytes, std::size_t n,
                          std::size_t& done) = 0;
    // The mode the new file gets (and, where the system has one, the old file's owner).
    virtual unsigned prepareMode(std::size_t file) = 0;
    virtual int applyMode(std::size_t file, unsigned mode) = 0;
    virtual bool replacesOld(std::size_t file) const = 0;
    virtual int sync(std::size_t file) = 0;
    virtual int closeAfterSync(std::size_t file) = 0;
    // Whether temporary files are named only after the syncs (then by name()).
    virtual bool namesAfterSync() const = 0;
    virtual int name(std::size_t file, const Pending& f) = 0;
    virtual int rename(std::size_t file, const Pending& f) = 0;
    // After the renames: the folders to the disk.
    virtual void finish(const std::vector<Pending>& files) = 0;
    // The writer goes: files closed, temporaries not put in place removed, the lock ended.
    virtual void discard(const std::vector<Pending>& files) = 0;
};

std::unique_ptr<SystemFiles> makeSystemFiles(const WriteOptions& options, std::size_t count);

} // namespace mirelle::file_set
