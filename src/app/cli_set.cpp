/*
 * Applies field edits to a project and writes the file only when setFields reports no problem, so
 * one bad edit keeps all the others out of the file too.
 */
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
    const int written = writeBytes(projectPath, result.bytes, wait);
    // fail serves here to print the notes; its result is dropped, and a failed write leaves them
    // unprinted.
    if (written == ExitOk)
        for (const std::string& note : result.notes)
            fail(ExitOk, "note: " + note);
    return written;
}

} // namespace mirelle::cli
