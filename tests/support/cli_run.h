#pragma once
// Runs mirelle-cli (MIRELLE_CLI_PATH) and captures what it says (runCli, startCli: one
// cli_process.h per system), and checks its refusals.

#include "cli_process.h"
#include "support/engine_file_names.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mirelle::testsupport {

// A command line the tool must refuse, and how.
struct Refusal {
    const char* what;
    std::vector<std::string> args; // "@" stands for the scratch folder
    int exitCode;
    const char* inMessage;
};

// The arguments, each "@" at the start of one standing for the scratch folder.
inline std::vector<std::string> inScratch(const TempFolder& scratch,
                                          const std::vector<std::string>& args) {
    std::vector<std::string> out;
    for (std::string a : args) {
        if (!a.empty() && a[0] == '@')
            a = scratch.path().string() + a.substr(1);
        out.push_back(a);
    }
    return out;
}

// A refusal as the tool makes every one: the exit status, nothing on stdout, and one line on
// stderr, led by the tool's name, that holds inMessage.
inline void expectRefusal(const CliRun& r, int exitCode, const std::string& inMessage) {
    EXPECT_EQ(r.exitCode, exitCode);
    EXPECT_EQ(r.out, "");
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err; // exactly one line
    EXPECT_EQ(r.err.rfind("mirelle-cli: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(inMessage), std::string::npos) << r.err;
}

} // namespace mirelle::testsupport
