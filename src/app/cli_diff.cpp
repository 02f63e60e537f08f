/*
 * Loads two documents, compares them and prints the changes; a failed load returns ExitUsage, so a
 * script can tell it from ExitDiffer.
 */
#include "cli_commands.h"
#include "cli_versions.h"
#include "versions/document_diff.h"

#include <cstdio>

namespace mirelle::cli {

int diff(const std::string& oldPath, const std::string& newPath, bool asJson) {
    // Standard input can be read to its end only once, so the second side would find nothing left.
    if (oldPath == "-" && newPath == "-")
        return fail(ExitUsage, "diff reads standard input for one side only");
    int exitCode = ExitOk;
    const auto before = loadDocument(oldPath, ExitUsage, exitCode);
    if (!before)
        return exitCode;
    const auto after = loadDocument(newPath, ExitUsage, exitCode);
    if (!after)
        return exitCode;
    const std::vector<Change> changes = diffDocuments(*before, *after);
    std::string out;
    if (asJson) {
        out = changesAsJson(changes);
    } else {
        // Without changes out stays empty and text form prints nothing.
        for (const Change& c : changes)
            out += c.line() + "\n";
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return changes.empty() ? ExitOk : ExitDiffer;
}

} // namespace mirelle::cli
