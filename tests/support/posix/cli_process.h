#pragma once
// Runs mirelle-cli (MIRELLE_CLI_PATH) through the shell and captures what it says, or starts
// it in the background to be stopped.

#include "support/cli_result.h"
#include "support/temp_folder.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace mirelle::testsupport {

// The argument in single quotes, safe for the shell whatever it holds.
inline std::string shellQuoted(const std::string& arg) {
    std::string out = "'";
    for (char c : arg)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Runs the tool with args, in inFolder when given, after the shell words in before (a limit,
// say); its output goes through scratch.
inline CliRun runCli(const TempFolder& scratch, const std::vector<std::string>& args,
                     const std::string& inFolder = "", const std::string& before = "") {
    std::string cmd;
    if (!inFolder.empty())
        cmd = "cd " + shellQuoted(inFolder) + " && ";
    cmd += before + shellQuoted(MIRELLE_CLI_PATH);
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

// Starts the tool with args without waiting for it, its stderr going to errPath, with the
// default action for every signal it is sent.
inline pid_t startCli(const std::vector<std::string>& args, const std::string& errPath) {
    std::vector<std::string> words = {MIRELLE_CLI_PATH};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &files, &attr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

} // namespace mirelle::testsupport
