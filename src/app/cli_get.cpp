/*
 * Prints one field, named by path, alone on a line; a bad path gives the same status as an
 * unreadable project.
 */
#include "cli_commands.h"
#include "cli_versions.h"
#include "versions/field_path.h"

#include <cstdio>

namespace mirelle::cli {

int get(const std::string& projectPath, const std::string& path) {
    int exitCode = ExitOk;
    const auto d = loadDocument(projectPath, ExitFailed, exitCode);
    if (!d)
        return exitCode;
    const FieldValue v = getField(*d, path);
    if (v.problem)
        return fail(ExitFailed, path + ": " + *v.problem);
    // An empty value still prints its line break.
    const std::string line = v.text + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    return ExitOk;
}

} // namespace mirelle::cli
