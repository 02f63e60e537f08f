#pragma once
// Recovery copies of unsaved work, kept in the user's state folder, never beside the project.
// Each running editor owns the copies it writes by holding a lock on them for its lifetime,
// so a copy whose lock can be taken was left by an editor that did not end cleanly, and two
// editors never take the same copy.
//
// A copy is two files named after its owner: "<id>.dvb" (the bytes Save would write) and
// "<id>.info" (the project file it belongs to, its name and when the copy was made), plus the
// owner's lock "<id>.lock".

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

    // Copies in folder whose editor is gone, each taken over (locked) by the returned store:
    // recovering one continues it as this editor's own. A copy whose info cannot be read
    // comes back with an empty projectName and savedAt 0.
    static std::vector<RecoveryStore> takeOrphans(const std::string& folder);

private:
    RecoveryStore(std::string folder, std::string id, int lockFd);
    void release();

    std::string folder_;
    std::string id_;
    std::string dvb_;
    std::string infoPath_;
    int lockFd_ = -1;
    RecoveryInfo info_;
};

// The info file's text and its reading, exposed for tests.
std::string formatRecoveryInfo(const RecoveryInfo& info);
std::optional<RecoveryInfo> parseRecoveryInfo(const std::string& text);

} // namespace mirelle
