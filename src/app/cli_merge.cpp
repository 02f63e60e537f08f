/*
 * Merges three project files for git and writes the result over ours. The merged document is
 * turned back into a project and serialized in memory, so a failure on the way returns before ours
 * is touched. Conflicts do not stop the write; they only change the exit status.
 */
#include "cli_commands.h"
#include "cli_versions.h"
#include "fileio/stored_path.h"
#include "projectfile/project_writer.h"
#include "versions/document_merge.h"

#include <filesystem>

namespace mirelle::cli {

int merge(const std::string& basePath, const std::string& oursPath, const std::string& theirsPath,
          std::chrono::seconds wait) {
    int exitCode = ExitOk;
    // Git gives an empty base when both sides added the project.
    std::error_code ec;
    const std::filesystem::path basePathName = pathFromUtf8(basePath);
    // symlink_status does not follow links, so just a regular file of 0 bytes counts as no base. A
    // missing file goes on to loadDocument, which reports it.
    const bool noBase = std::filesystem::symlink_status(basePathName, ec).type() ==
                            std::filesystem::file_type::regular &&
                        std::filesystem::file_size(basePathName, ec) == 0 && !ec;
    std::optional<Document> base;
    if (!noBase && !(base = loadDocument(basePath, ExitUsage, exitCode)))
        return exitCode;
    const auto ours = loadDocument(oursPath, ExitUsage, exitCode);
    if (!ours)
        return exitCode;
    const auto theirs = loadDocument(theirsPath, ExitUsage, exitCode);
    if (!theirs)
        return exitCode;

    // A null base tells the merge that both sides added the project.
    const MergeResult merged = mergeDocuments(base ? &*base : nullptr, *ours, *theirs);
    for (const Conflict& c : merged.conflicts)
        fail(ExitConflict, "conflict: " + c.line());
    auto project = std::make_unique<Project>();
    const std::vector<std::string> problems = documentProject(merged.merged, *project);
    if (!problems.empty()) {
        // Such as more objects together than a category holds: ours stays as it is.
        for (const std::string& problem : problems)
            fail(ExitConflict, "conflict: the merged project cannot be kept, " + problem);
        return fail(ExitConflict, oursPath + " was left as ours");
    }
    const SerializeResult bytes = serializeProject(*project);
    if (bytes.error)
        return fail(ExitConflict,
                    "cannot merge: " + *bytes.error + "; " + oursPath + " was left as ours");
    if (const int written = writeBytes(oursPath, bytes.bytes, wait); written != ExitOk)
        return written;
    // Ours holds the merged project by now, but git still has to see a nonzero status while
    // conflicts remain.
    return merged.conflicts.empty() ? ExitOk : ExitConflict;
}

} // namespace mirelle::cli
