#pragma once
// The bytes of a file below tests/fixtures; a missing or unreadable one fails the test.

#include "fileio/read_file.h"

#include <gtest/gtest.h>
#include <string>

namespace mirelle::testsupport {

inline std::string fixtureBytes(const std::string& relativePath) {
    const auto file = readWholeFile(std::string(MIRELLE_FIXTURES_DIR) + "/" + relativePath);
    EXPECT_FALSE(file.error) << file.error->message();
    return file.bytes;
}

} // namespace mirelle::testsupport
