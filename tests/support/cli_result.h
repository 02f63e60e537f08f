#pragma once

#include <string>

namespace mirelle::testsupport {

// What a run of mirelle-cli ended with and said.
struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

} // namespace mirelle::testsupport
