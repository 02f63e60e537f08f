#include "cli_commands.h"
#include "cli_versions.h"
#include "versions/field_path.h"

namespace mirelle::cli {

int set(const std::string& projectPath, const std::vector<std::string>& edits,
        std::chrono::seconds wait) {
    if (projectPath == "-")
        return fail(ExitUsage, "set writes the project file, so it cannot be standard input");
    int exitCode = ExitOk;
    const auto d = loadDocument(projectPath, ExitFailed, exitCode);
    if (!d)
        return exitCode;
    const SetResult result = setFields(*d, edits);
    if (!result.problems.empty()) {
        for (const std::string& problem : result.problems)
            fail(ExitFailed, problem);
        return fail(ExitFailed, projectPath + " was not changed");
    }
    return writeBytes(projectPath, result.bytes, wait);
}

} // namespace mirelle::cli
