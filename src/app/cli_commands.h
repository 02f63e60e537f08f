#pragma once
// The four commands of mirelle-cli. Each returns the tool's exit status and says what went
// wrong on stderr, one line per fault, led by "mirelle-cli: ".

#include "model/project_model.h"

#include <chrono>
#include <memory>
#include <string>

namespace mirelle::cli {

inline constexpr int ExitOk = 0;
inline constexpr int ExitFailed = 1; // also: check found something
inline constexpr int ExitUsage = 2;  // also: check could not read the project

// Prints "mirelle-cli: " and the message on stderr, escaped to stay one line; returns code.
int fail(int code, const std::string& message);

// The project read from path ("-" for standard input), or null once the failure is reported
// with failCode (into exitCode).
std::unique_ptr<Project> loadProject(const std::string& path, int failCode, int& exitCode);

// Writes UTF-8 text to standard output as it stands (its bytes unchanged on every system).
void print(const std::string& utf8);

// Writes bytes to path as every command writes a file: safely, under the folder's lock, and
// left as it was when a stop signal comes.
int writeBytes(const std::string& path, const std::string& bytes, std::chrono::seconds wait);

// Writes the project file the same way.
int writeProject(const Project& project, const std::string& path, std::chrono::seconds wait);

// The commands that write wait up to `wait` for another run writing into the same folder, and
// a stop signal leaves the old files as they were (see cli_signals.h).
int generate(const std::string& projectPath, const std::string& outdir, std::chrono::seconds wait);
int check(const std::string& projectPath, bool asJson);
int exportJson(const std::string& projectPath, const std::string& jsonPath,
               std::chrono::seconds wait);
int importJson(const std::string& jsonPath, const std::string& projectPath,
               std::chrono::seconds wait);

} // namespace mirelle::cli
