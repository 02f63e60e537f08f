#include "recovery_store.h"

#include "recovery_store_impl.h"
#include "write_rules.h"

#include <charconv>
#include <random>
#include <utility>

namespace mirelle {

using namespace recovery;

namespace {

constexpr const char* InfoHeader = "Mirelle recovery copy 1\n";

// Returns the text from pos up to the next line break and moves pos past it. At the end of the
// text it returns an empty string, so a missing line fails the prefix checks in parseRecoveryInfo.
std::string line(const std::string& text, std::size_t& pos) {
    const std::size_t end = text.find('\n', pos);
    std::string out = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    pos = end == std::string::npos ? text.size() : end + 1;
    return out;
}

std::string newId() {
    std::random_device random;
    const auto value = (static_cast<std::uint64_t>(random()) << 32) ^ random();
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, 16).ptr;
    return "editor-" + std::to_string(processId()) + "-" + std::string(buffer, end);
}

// The ids of the files in folder named ID + ending.
std::vector<std::string> idsEndingWith(const std::string& folder, const std::string& ending) {
    std::vector<std::string> ids;
    for (const std::string& name : namesEndingWith(folder, ending))
        if (name.size() > ending.size() && name.ends_with(ending))
            ids.push_back(name.substr(0, name.size() - ending.size()));
    return ids;
}

} // namespace

std::string formatRecoveryInfo(const RecoveryInfo& info) {
    // Paths and names cannot hold a line break (the project file cannot either).
    return std::string(InfoHeader) + "saved " + std::to_string(info.savedAt) + "\nname " +
           info.projectName + "\npath " + info.projectPath + "\n";
}

std::optional<RecoveryInfo> parseRecoveryInfo(const std::string& text) {
    if (text.rfind(InfoHeader, 0) != 0)
        return std::nullopt;
    std::size_t pos = std::string(InfoHeader).size();
    RecoveryInfo info;
    const std::string saved = line(text, pos);
    const std::string name = line(text, pos);
    const std::string path = line(text, pos);
    if (saved.rfind("saved ", 0) != 0 || name.rfind("name ", 0) != 0 || path.rfind("path ", 0) != 0)
        return std::nullopt;
    // 6 is the length of "saved "; the 5 used below is that of "name " and "path ".
    const char* first = saved.data() + 6;
    if (std::from_chars(first, saved.data() + saved.size(), info.savedAt).ec != std::errc())
        return std::nullopt;
    info.projectName = name.substr(5);
    info.projectPath = path.substr(5);
    return info;
}

RecoveryStore::RecoveryStore(std::string folder, int folderFd, std::string id, int lockFd)
    : folder_(std::move(folder))
    , folderFd_(folderFd)
    , id_(std::move(id))
    , lockFd_(lockFd) {
    dvb_ = joinPath(folder_, id_ + ".dvb");
}

RecoveryStore::RecoveryStore(RecoveryStore&& other) noexcept
    : folder_(std::move(other.folder_))
    , folderFd_(std::exchange(other.folderFd_, -1))
    , id_(std::move(other.id_))
    , dvb_(std::move(other.dvb_))
    , lockFd_(std::exchange(other.lockFd_, -1))
    , info_(std::move(other.info_))
    , problem_(std::move(other.problem_)) {}

RecoveryStore& RecoveryStore::operator=(RecoveryStore&& other) noexcept {
    if (this != &other) {
        release();
        folder_ = std::move(other.folder_);
        folderFd_ = std::exchange(other.folderFd_, -1);
        id_ = std::move(other.id_);
        dvb_ = std::move(other.dvb_);
        lockFd_ = std::exchange(other.lockFd_, -1);
        info_ = std::move(other.info_);
        problem_ = std::move(other.problem_);
    }
    return *this;
}

RecoveryStore::~RecoveryStore() {
    release();
}

RecoveryStore RecoveryStore::create(const std::string& folder) {
    std::optional<FileError> problem;
    const int folderFd = openOwnFolder(folder, true, problem);
    const std::string id = newId();
    const int lockFd = folderFd < 0 ? -1 : lockOwner(folderFd, folder, id + ".lock", LockFor::Own);
    RecoveryStore store(folder, folderFd, id, lockFd);
    if (!problem && lockFd < 0)
        problem = FileError{joined(folder, id + ".lock"), "it cannot be made or locked"};
    store.problem_ = std::move(problem);
    return store;
}

void RecoveryStore::release() {
    if (lockFd_ >= 0) {
        // A lock file with no copy beside it is of no more use. It goes while still locked,
        // so nobody takes a lock on it in between.
        if (!holdsCopy())
            removeFile(folderFd_, folder_, id_ + ".lock");
        closeDescriptor(std::exchange(lockFd_, -1));
    }
    if (folderFd_ >= 0)
        closeDescriptor(std::exchange(folderFd_, -1));
}

std::optional<FileError> RecoveryStore::write(const std::string& projectBytes,
                                              const RecoveryInfo& info) {
    if (problem_)
        return problem_;
    // The info first: a copy is found by its project bytes, so whenever they are there, the
    // info beside them is at least as new.
    if (auto error = writePrivate(folderFd_, folder_, id_ + ".info", formatRecoveryInfo(info)))
        return error;
    if (auto error = writePrivate(folderFd_, folder_, id_ + ".dvb", projectBytes))
        return error;
    info_ = info;
    return std::nullopt;
}

void RecoveryStore::remove() {
    if (folderFd_ < 0)
        return;
    // Only the store's own regular files go; a link planted in their place stays.
    for (const char* ext : {".info", ".dvb"})
        for (const std::string& name : {id_ + ext, id_ + ext + NewSuffix})
            if (isRegular(folderFd_, folder_, name))
                removeFile(folderFd_, folder_, name);
    // The lock file stays while this editor runs: it may write a copy again.
}

bool RecoveryStore::holdsCopy() const {
    return isRegular(folderFd_, folder_, id_ + ".dvb");
}

std::vector<RecoveryStore> RecoveryStore::takeOrphans(const std::string& folder) {
    std::vector<RecoveryStore> orphans;
    std::optional<FileError> problem;
    const int folderFd = openOwnFolder(folder, false, problem);
    if (folderFd < 0)
        return orphans;
    // An editor gone after its work was saved (killed, or crashed) leaves its lock alone, or
    // with the info of a first copy cut short: swept, under the lock, so that no other editor
    // sweeps or takes it meanwhile.
    for (const std::string& id : idsEndingWith(folder, ".lock")) {
        if (isRegular(folderFd, folder, id + ".dvb"))
            continue; // a copy: offered below
        const int lockFd = lockOwner(folderFd, folder, id + ".lock", LockFor::Stale);
        if (lockFd < 0)
            continue; // its editor is running
        RecoveryStore stale(folder, duplicateDescriptor(folderFd), id, lockFd);
        if (!stale.holdsCopy())
            stale.remove(); // and the lock goes as the store is let go
    }
    std::vector<std::string> copies;
    for (const std::string& id : idsEndingWith(folder, ".dvb"))
        if (isRegular(folderFd, folder, id + ".dvb"))
            copies.push_back(id);
    for (const std::string& id : copies) {
        const int lockFd = lockOwner(folderFd, folder, id + ".lock", LockFor::Orphan);
        if (lockFd < 0)
            continue; // its editor is running
        RecoveryStore store(folder, duplicateDescriptor(folderFd), id, lockFd);
        if (const auto text = readInfo(store.folderFd_, folder, id + ".info"))
            if (const auto info = parseRecoveryInfo(*text))
                store.info_ = *info;
        orphans.push_back(std::move(store));
    }
    closeDescriptor(folderFd);
    return orphans;
}

} // namespace mirelle
