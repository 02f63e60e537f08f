/*
 * Prints a project as text on standard output, for git to compare.
 */
#include "cli_commands.h"
#include "cli_versions.h"
#include "versions/project_text.h"

#include <cstdio>

namespace mirelle::cli {

int show(const std::string& projectPath) {
    int exitCode = ExitOk;
    const auto d = loadDocument(projectPath, ExitFailed, exitCode);
    if (!d)
        return exitCode;
    const std::string text = projectText(*d);
    // Written by length, so a zero byte would not cut it.
    std::fwrite(text.data(), 1, text.size(), stdout);
    return ExitOk;
}

} // namespace mirelle::cli
