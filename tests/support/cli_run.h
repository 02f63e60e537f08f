#pragma once
// Runs mirelle-cli (MIRELLE_CLI_PATH) through the shell and captures what it says.

#include "support/engine_file_names.h"
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace mirelle::testsupport {

// The argument in single quotes, safe for the shell whatever it holds.
inline std::string shellQuoted(const std::string& arg) {
    std::string out = "'";
    for (char c : arg)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the tool with args, in inFolder when given; its output goes through scratch.
inline CliRun runCli(const TempFolder& scratch, const std::vector<std::string>& args,
                     const std::string& inFolder = "") {
    std::string cmd;
    if (!inFolder.empty())
        cmd = "cd " + shellQuoted(inFolder) + " && ";
    cmd += shellQuoted(MIRELLE_CLI_PATH);
    for (const auto& a : args)
        cmd += " " + shellQuoted(a);
    const std::string out = scratch.file(".stdout"), err = scratch.file(".stderr");
    cmd += " >" + shellQuoted(out) + " 2>" + shellQuoted(err);
    const int status = std::system(cmd.c_str());
    CliRun r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = readBytes(out);
    r.err = readBytes(err);
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return r;
}

} // namespace mirelle::testsupport
