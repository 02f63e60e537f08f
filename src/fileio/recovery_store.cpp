/*
 * Keeps recovery copies on disk and uses flock on a lock file to decide which editor owns each.
 * create() and takeOrphans() both lock first and then build a store from folder, id and
 * descriptor; the file paths follow from the id, so a store that takes over a copy goes on writing
 * to the same files. write() replaces the info and then the project bytes through writeFileSafely.
 * The descriptor travels with the store when it is moved, and release() closes it, which gives up
 * the lock.
 */
#include "recovery_store.h"

#include "read_file.h"
#include "safe_file.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace mirelle {

namespace fs = std::filesystem;

namespace {

constexpr const char* InfoHeader = "Mirelle recovery copy 1\n";
constexpr std::uint64_t MaxInfoBytes = 64 * 1024;

// Opens (creating) and locks the owner's lock file; -1 when another editor holds it.
int lockOwner(const std::string& path) {
    // O_CLOEXEC keeps the descriptor out of programs the editor starts; an inherited one would
    // hold the lock after the editor has ended.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    // flock belongs to the open file, not the process, so a second open within the same editor is
    // refused too.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Process ids are reused, so a random 64-bit number follows: process 42 with value 255 gives
// "editor-42-ff". In hexadecimal the value takes at most 16 of the 32 characters.
std::string newId() {
    std::random_device random;
    const auto value = (static_cast<std::uint64_t>(random()) << 32) ^ random();
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, 16).ptr;
    return "editor-" + std::to_string(::getpid()) + "-" + std::string(buffer, end);
}

// Returns the text from pos up to the next line break and moves pos past it. At the end of the
// text it returns an empty string, so a missing line fails the prefix checks in parseRecoveryInfo.
std::string line(const std::string& text, std::size_t& pos) {
    const std::size_t end = text.find('\n', pos);
    std::string out = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    pos = end == std::string::npos ? text.size() : end + 1;
    return out;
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

RecoveryStore::RecoveryStore(std::string folder, std::string id, int lockFd)
    : folder_(std::move(folder))
    , id_(std::move(id))
    , lockFd_(lockFd) {
    dvb_ = (fs::path(folder_) / (id_ + ".dvb")).string();
    infoPath_ = (fs::path(folder_) / (id_ + ".info")).string();
}

RecoveryStore RecoveryStore::create(const std::string& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    const std::string id = newId();
    const int fd = lockOwner((fs::path(folder) / (id + ".lock")).string());
    return RecoveryStore(folder, id, fd);
}

RecoveryStore::RecoveryStore(RecoveryStore&& other) noexcept
    : folder_(std::move(other.folder_))
    , id_(std::move(other.id_))
    , dvb_(std::move(other.dvb_))
    , infoPath_(std::move(other.infoPath_))
    , lockFd_(std::exchange(other.lockFd_, -1))
    , info_(std::move(other.info_)) {}

RecoveryStore& RecoveryStore::operator=(RecoveryStore&& other) noexcept {
    if (this != &other) {
        // Must come before the members are overwritten: it needs this store's own folder_, id_ and
        // dvb_ to tidy up its lock file.
        release();
        folder_ = std::move(other.folder_);
        id_ = std::move(other.id_);
        dvb_ = std::move(other.dvb_);
        infoPath_ = std::move(other.infoPath_);
        lockFd_ = std::exchange(other.lockFd_, -1);
        info_ = std::move(other.info_);
    }
    return *this;
}

RecoveryStore::~RecoveryStore() {
    release();
}

void RecoveryStore::release() {
    // True for a moved-from store, whose destructor therefore does nothing.
    if (lockFd_ < 0)
        return;
    // A lock file with no copy beside it is of no more use. It goes while still locked, so
    // nobody takes a lock on it in between.
    if (!holdsCopy()) {
        std::error_code ec;
        fs::remove(fs::path(folder_) / (id_ + ".lock"), ec);
    }
    ::close(std::exchange(lockFd_, -1));
}

std::optional<FileError> RecoveryStore::write(const std::string& projectBytes,
                                              const RecoveryInfo& info) {
    // The info first: a copy is found by its project bytes, so whenever they are there, the
    // info beside them is at least as new.
    if (auto error = writeFileSafely(infoPath_, formatRecoveryInfo(info)))
        return error;
    if (auto error = writeFileSafely(dvb_, projectBytes))
        return error;
    // Reached only when both files are written; after a failure info() still gives the earlier
    // value.
    info_ = info;
    return std::nullopt;
}

void RecoveryStore::remove() {
    std::error_code ec;
    fs::remove(infoPath_, ec);
    fs::remove(dvb_, ec);
    // The lock file stays while this editor runs: it may write a copy again.
}

bool RecoveryStore::holdsCopy() const {
    // The error_code form does not throw, which matters because the destructor and the noexcept
    // move assignment come through here.
    std::error_code ec;
    return fs::exists(dvb_, ec);
}

std::vector<RecoveryStore> RecoveryStore::takeOrphans(const std::string& folder) {
    std::vector<RecoveryStore> orphans;
    std::error_code ec;
    // With an error code, a folder that cannot be opened gives an empty loop and so no orphans.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const fs::path p = entry.path();
        if (p.extension() != ".dvb" || !entry.is_regular_file(ec))
            continue;
        const std::string id = p.stem().string();
        const int fd = lockOwner((fs::path(folder) / (id + ".lock")).string());
        if (fd < 0)
            continue; // its editor is running
        // The lock is already held here, so the info is read after ownership is settled.
        RecoveryStore store(folder, id, fd);
        const ReadFileResult text = readWholeFile(store.infoPath_, MaxInfoBytes);
        if (const auto info = text.error ? std::nullopt : parseRecoveryInfo(text.bytes))
            store.info_ = *info;
        // The move leaves -1 in the local store, so its destructor does not drop the lock just
        // taken.
        orphans.push_back(std::move(store));
    }
    return orphans;
}

} // namespace mirelle
