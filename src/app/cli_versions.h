#pragma once
// The commands of mirelle-cli for projects kept under version control: diff, show (git's
// textconv), merge (git's merge driver), and set and get of one field. Each returns the tool's
// exit status and says what went wrong on stderr, as the other commands do.

#include "versions/project_document.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace mirelle::cli {

// diff: 0 when the projects are the same, 1 when they differ.
inline constexpr int ExitDiffer = 1;
// merge: 1 when there were conflicts (ours kept for them) or the result could not be written.
inline constexpr int ExitConflict = 1;

// The project read from path ("-" for standard input) as its document, or nullopt once the
// failure is reported with failCode.
std::optional<Document> loadDocument(const std::string& path, int failCode, int& exitCode);

int diff(const std::string& oldPath, const std::string& newPath, bool asJson);
int show(const std::string& projectPath);
int merge(const std::string& basePath, const std::string& oursPath, const std::string& theirsPath,
          std::chrono::seconds wait);
int set(const std::string& projectPath, const std::vector<std::string>& edits,
        std::chrono::seconds wait);
int get(const std::string& projectPath, const std::string& path);

} // namespace mirelle::cli
