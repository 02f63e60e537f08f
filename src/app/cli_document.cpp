/*
 * Turns a project path into the document that diff and get work on, passing failures on through
 * exitCode.
 */
#include "cli_commands.h"
#include "cli_versions.h"

namespace mirelle::cli {

std::optional<Document> loadDocument(const std::string& path, int failCode, int& exitCode) {
    const auto project = loadProject(path, failCode, exitCode);
    if (!project)
        return std::nullopt;
    DocumentResult d = projectDocument(*project);
    // A failed load was already reported by loadProject; this one was not.
    if (d.error) {
        exitCode = fail(failCode, "cannot read " + path + ": " + *d.error);
        return std::nullopt;
    }
    return std::move(d.document);
}

} // namespace mirelle::cli
