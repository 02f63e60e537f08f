#pragma once
// Recovery copies of unsaved work, kept in the user's state folder, never beside the project.
// Each running editor owns the copies it writes by holding a lock on them for its lifetime,
// so a copy whose lock can be taken was left by an editor that did not end cleanly, and two
// editors never take the same copy.
//
// A copy is two files named after its owner: "<id>.dvb" (the bytes Save would write) and
// "<id>.info" (the project file it belongs to, its name and when the copy was made), plus the
// owner's lock "<id>.lock".
//
// The folder holds unsaved work, so it is the user's alone: made 0700, refused when it is a
// link or belongs to someone else, and every file in it is reached through the opened folder
// without following links, created 0600, and refused when it is anything but a regular file.

#include "file_error.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mirelle {

struct RecoveryInfo {
    std::string projectPath; // empty for a project never saved
    std::string projectName;
    std::int64_t savedAt = 0; // seconds since the epoch
};

class RecoveryStore {
public:
    // A store of this editor's own in folder (created when missing); writes nothing yet.
    // A folder that cannot be the user's own leaves the store unable to write (problem()).
    static RecoveryStore create(const std::string& folder);

    RecoveryStore(RecoveryStore&& other) noexcept;
    RecoveryStore& operator=(RecoveryStore&& other) noexcept;
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;
    ~RecoveryStore(); // releases the lock; the copy stays unless removed

    // Writes the copy safely (the info, then the project bytes). Safe to call from a worker
    // thread, one call at a time.
    std::optional<FileError> write(const std::string& projectBytes, const RecoveryInfo& info);
    // Removes the copy: the work it held is saved or given up.
    void remove();

    const std::string& dvbPath() const { return dvb_; }
    const RecoveryInfo& info() const { return info_; }
    bool holdsCopy() const;
    // Why nothing can be written, when the folder is not the user's own.
    const std::optional<FileError>& problem() const { return problem_; }

    // Copies in folder whose editor is gone, each taken over (locked) by the returned store:
    // recovering one continues it as this editor's own. A copy whose info cannot be read
    // comes back with an empty projectName and savedAt 0. A folder that is not the user's
    // own offers nothing. What an editor gone without a copy left (its lock, an info file)
    // is removed.
    static std::vector<RecoveryStore> takeOrphans(const std::string& folder);

private:
    RecoveryStore(std::string folder, int folderFd, std::string id, int lockFd);
    void release();

    std::string folder_;
    int folderFd_ = -1; // every file is opened relative to it, never through a link
    std::string id_;
    std::string dvb_;
    int lockFd_ = -1;
    RecoveryInfo info_;
    std::optional<FileError> problem_;
};

// The info file's text and its reading, exposed for tests.
std::string formatRecoveryInfo(const RecoveryInfo& info);
std::optional<RecoveryInfo> parseRecoveryInfo(const std::string& text);

} // namespace mirelle
