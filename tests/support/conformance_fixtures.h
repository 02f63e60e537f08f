#pragma once
// The hand-made projects of fixtures/conformance: one folder each, holding project.dvb, the
// eleven engine files derived from it, outdir.txt and, where the writer spells the file
// differently, expected_rewrite.dvb.

#include "support/temp_folder.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace mirelle::testsupport {

inline std::filesystem::path conformanceRoot() {
    return std::filesystem::path(MIRELLE_FIXTURES_DIR) / "conformance";
}

// The folder names, sorted, so that a new folder is checked without naming it anywhere.
inline std::vector<std::string> conformanceProjects() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(conformanceRoot()))
        if (std::filesystem::exists(e.path() / "project.dvb"))
            names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The bytes of one file of a project's folder; empty when it is missing.
inline std::string conformanceFile(const std::string& project, const std::string& file) {
    const auto path = conformanceRoot() / project / file;
    return std::filesystem::exists(path) ? readBytes(path.string()) : std::string();
}

} // namespace mirelle::testsupport
