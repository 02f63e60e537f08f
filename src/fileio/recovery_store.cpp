#include "recovery_store.h"

#include "write_rules.h"

#include <charconv>
#include <utility>

namespace mirelle {

namespace {

constexpr const char* InfoHeader = "Mirelle recovery copy 1\n";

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

} // namespace mirelle
