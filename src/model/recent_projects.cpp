/*
 * Maintains the list of recent paths and derives menu labels that tell equal file names apart.
 */
#include "recent_projects.h"

#include <algorithm>
#include <filesystem>

namespace mirelle {

std::vector<std::string> withRecentProject(std::vector<std::string> paths, const std::string& path,
                                           std::size_t limit) {
    // Paths are compared as exact text, so two spellings of one file stay two entries.
    paths.erase(std::remove(paths.begin(), paths.end(), path), paths.end());
    paths.insert(paths.begin(), path);
    if (paths.size() > limit)
        paths.resize(limit);
    return paths;
}

std::vector<std::string> recentProjectLabels(const std::vector<std::string>& paths) {
    std::vector<std::string> names;
    for (const std::string& p : paths)
        names.push_back(std::filesystem::path(p).filename().string());
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // The count includes the entry itself, hence more than 1: a/x.dvb and b/x.dvb become
        // "x.dvb (a)" and "x.dvb (b)", while a lone y.dvb stays as it is.
        const bool repeated = std::count(names.begin(), names.end(), names[i]) > 1;
        labels.push_back(repeated ? names[i] + " (" +
                                        std::filesystem::path(paths[i]).parent_path().string() + ")"
                                  : names[i]);
    }
    return labels;
}

} // namespace mirelle
