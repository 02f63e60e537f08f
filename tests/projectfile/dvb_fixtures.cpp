#include "dvb_fixtures.h"

#include "fileio/safe_file.h"

#include <gtest/gtest.h>

namespace mirelle::test {

std::string fixture(const std::string& name) {
    const auto file = readWholeFile(std::string(MIRELLE_FIXTURES_DIR) + "/projectfile/" + name);
    EXPECT_FALSE(file.error) << file.error->message();
    return file.bytes;
}

Project newProject(const std::string& name, const std::string& path, const std::string& output) {
    Project p = testsupport::freshProject(name);
    p.ProjectPath = path;
    p.OutputFolder = output;
    return p;
}

} // namespace mirelle::test
