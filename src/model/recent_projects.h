#pragma once
// The File menu's recent projects: the last projects opened or saved, most recent first.

#include <cstddef>
#include <string>
#include <vector>

namespace mirelle {

inline constexpr std::size_t RecentProjectsLimit = 8;

// The list with path put first (once), cut to the limit.
std::vector<std::string> withRecentProject(std::vector<std::string> paths, const std::string& path,
                                           std::size_t limit = RecentProjectsLimit);

// What the menu shows for each path: the file's name, followed by its folder where another
// entry has the same name.
std::vector<std::string> recentProjectLabels(const std::vector<std::string>& paths);

} // namespace mirelle
