#pragma once
// The check's fixture projects (tests/fixtures/check/<name>.dvb) with their root folder made:
// <name>.files lists what the root folder holds, one path a line, folders ending with "/". A file
// holds "x", or with " < " and a fixture's name after its path (gfx/a.png < check/pictures/
// 32x16.png) that fixture's bytes.

#include "support/fixture_files.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <sstream>
#include <string>

namespace mirelle::testsupport {

// Makes dir/root with the listed files and returns the project's bytes naming it.
inline std::string checkFixture(const std::string& name, const TempFolder& dir) {
    const std::filesystem::path root = dir.file("root");
    std::filesystem::create_directories(root);
    std::istringstream files(fixtureBytes("check/" + name + ".files"));
    for (std::string line; std::getline(files, line);) {
        if (line.empty())
            continue;
        std::string bytes = "x";
        if (const auto from = line.find(" < "); from != std::string::npos) {
            bytes = fixtureBytes(line.substr(from + 3));
            line.erase(from);
        }
        const std::filesystem::path p = root / line;
        std::filesystem::create_directories(line.back() == '/' ? p : p.parent_path());
        if (line.back() != '/')
            writeBytes(p.string(), bytes);
    }
    std::string bytes = fixtureBytes("check/" + name + ".dvb");
    const auto at = bytes.find("@ROOT@");
    if (at != std::string::npos)
        bytes.replace(at, 6, root.string());
    return bytes;
}

} // namespace mirelle::testsupport
