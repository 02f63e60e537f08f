/*
 * Carries out the command line's work: loads a project from a file or standard input, then checks
 * it, generates its data files, or converts it to or from JSON. Each command loads its input in
 * full before it writes, so input that cannot be read leaves the output untouched. Errors go to
 * standard error through one function that hands back the exit code, and results meant for other
 * programs go to standard output. File writes hold back stop signals while they run and act on a
 * pending one only afterwards, so deferring, writing, releasing and then looking for a stop must
 * keep that order.
 */
#include "cli_commands.h"

#include "check/project_check.h"
#include "cli_signals.h"
#include "fileio/read_file.h"
#include "fileio/safe_file.h"
#include "fileio/stored_path.h"
#include "generate/gen_data.h"
#include "model/text_codec.h"
#include "projectfile/project_json.h"
#include "projectfile/project_reader.h"
#include "projectfile/project_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace mirelle::cli {

namespace {

namespace fs = std::filesystem;

} // namespace

// Returns null on failure, with the message already printed and exitCode set to failCode; on
// success exitCode is left as it was, so callers start it at ExitOk. The caller picks failCode
// because check() needs a code of its own for a project that does not load.
std::unique_ptr<Project> loadProject(const std::string& path, int failCode, int& exitCode) {
    auto project = std::make_unique<Project>();
    if (path == "-") {
        const ReadFileResult input = readStandardInput(MaxProjectFileBytes);
        if (input.error) {
            exitCode = fail(failCode,
                            "cannot read the project from standard input: " + input.error->reason);
            return nullptr;
        }
        const ReadResult read = readProject(input.bytes, *project);
        if (read.status == ReadStatus::Ok)
            return project;
        exitCode = fail(
            failCode, "cannot load the project from standard input: " +
                          (read.status == ReadStatus::Empty
                               ? std::string("it is empty")
                               : "it is damaged at " + (read.error ? read.error->message() : "?")));
        return nullptr;
    }
    // Read through a window, so that the file's bytes never take the memory of a copy.
    FileReader file = projectFileReader(path);
    const auto cannotRead = [&](const FileError& error) {
        exitCode = fail(failCode, "cannot read the project file " + error.message());
        return nullptr;
    };
    if (file.error())
        return cannotRead(*file.error());
    ReadResult read;
    try {
        read = readProject(file, *project);
    } catch (const std::bad_alloc&) {
        // A field longer than the memory there is, such as a file of one huge line.
        return cannotRead({path, "there is not enough memory to read it"});
    }
    // Asked before the read's status, so that a file that failed partway is reported as unreadable
    // and not as empty or damaged.
    if (file.error())
        return cannotRead(*file.error());
    if (read.status == ReadStatus::Empty) {
        exitCode = fail(failCode, "cannot load " + path + ": the file is empty");
        return nullptr;
    }
    if (read.status == ReadStatus::Damaged) {
        exitCode = fail(failCode, "cannot load " + path + ": the file is damaged at " +
                                      (read.error ? read.error->message() : std::string("?")));
        return nullptr;
    }
    return project;
}

namespace {

// OUTDIR as an absolute folder name without a trailing separator (but "/" for the root), with
// "/" between its folders on every system, as the engine's files name their data folder.
std::string absoluteFolder(const std::string& outdir) {
    // UTF-8 both ways: a std::string path is in the ANSI code page on Windows.
    const std::u8string name =
        fs::absolute(pathFromUtf8(outdir)).lexically_normal().generic_u8string();
    std::string folder(name.begin(), name.end());
    // Normalizing keeps a final separator, so "/tmp/out/" loses it here and becomes "/tmp/out";
    // the size test stops "/" from becoming an empty name.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

// The operand that stands for standard input or output.
bool isStandardStream(const std::string& operand) {
    return operand == "-";
}

// A document printed on standard output whole, or the reason it could not be.
std::optional<std::string> writeStandardOutput(std::string_view bytes) {
    // The loop below writes to the descriptor directly, past stdio's buffer; text still buffered
    // would otherwise come out after the document.
    std::fflush(stdout);
    while (!bytes.empty()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return reasonOf(errno);
        // A pipe may take only part of the bytes: if 4 of 10 are written, the next round starts at
        // the fifth. A call interrupted by a signal is repeated with nothing dropped.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return std::nullopt;
}

WriteOptions writeOptions(std::chrono::seconds wait) {
    WriteOptions options;
    options.lockWait = wait;
    // Polled by the writer, as a deferred stop only leaves a pending signal number and does not
    // itself end the work.
    options.stopRequested = [] { return pendingStop() != 0; };
    return options;
}

// One file written by write(options), which a stop signal interrupts without a trace.
template <class Write>
int writeOne(const std::string& path, std::chrono::seconds wait, Write write) {
    deferStops(true);
    const std::optional<FileError> error = write(writeOptions(wait));
    deferStops(false);
    // With an error the target is reported as unchanged. A stop that arrives when the write has
    // already succeeded prints nothing, but the program still ends by that signal and not with
    // ExitOk.
    if (const int sig = pendingStop()) {
        if (error)
            fail(ExitFailed, "stopped by " + stopName(sig) + "; " + path + " was not changed");
        endBy(sig);
    }
    if (error)
        return fail(ExitFailed, "cannot write " + error->message());
    return ExitOk;
}

} // namespace

void print(const std::string& utf8) {
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
}

// Only prints and returns the code it was given, so that callers can write "return fail(...)"; it
// does not end the program. It may be called several times, once for each problem.
int fail(int code, const std::string& message) {
    // Whatever a name in it holds, the message stays one line that cannot drive the terminal.
    const std::string line = "mirelle-cli: " + escapedForMessage(message) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    return code;
}

int writeBytes(const std::string& path, const std::string& bytes, std::chrono::seconds wait) {
    return writeOne(path, wait, [&](const WriteOptions& options) {
        return writeFileSafely(path, bytes, options);
    });
}

int writeProject(const Project& project, const std::string& path, std::chrono::seconds wait) {
    return writeOne(path, wait, [&](const WriteOptions& options) {
        return writeProjectFile(project, path, nullptr, options);
    });
}

int generate(const std::string& projectPath, const std::string& outdir, std::chrono::seconds wait) {
    int exitCode = ExitOk;
    const auto project = loadProject(projectPath, ExitFailed, exitCode);
    if (!project)
        return exitCode;

    // Without its final slash the name suits the messages and the folder test; the slash is added
    // back for the output location, except for "/", which would become "//".
    const std::string folder = absoluteFolder(outdir);
    std::error_code ec;
    fs::create_directories(pathFromUtf8(folder), ec);
    // create_directories can succeed without a folder being there to use, hence the second look.
    // The last !ec keeps an error from is_directory itself from being replaced by not_a_directory.
    if (!ec && !fs::is_directory(pathFromUtf8(folder), ec) && !ec)
        ec = std::make_error_code(std::errc::not_a_directory);
    if (ec)
        return fail(ExitFailed, "cannot create the output folder " + folder + ": " + ec.message());

    // As if OUTDIR had been chosen in Generate Data As's dialog; whatever output folder the
    // project file names is never written to.
    OutputLocation loc =
        outputLocationFor(project->AppSettings.RootFolder, folder == "/" ? folder : folder + "/");
    // Changes only the project in memory; the project file is not written back.
    project->OutputFolder = std::move(loc.outputFolder);
    project->DataSubfolder = std::move(loc.dataSubfolder);

    SilentProgress progress;
    // The same order as in writeOne, but several files are involved, so a stop or an error reports
    // which of them changed instead of saying that nothing did.
    deferStops(true);
    const auto error = GenData(*project, progress, writeOptions(wait));
    deferStops(false);
    if (const int sig = pendingStop()) {
        if (error)
            fail(ExitFailed, "stopped by " + stopName(sig) + "; " + changedFiles(*error));
        endBy(sig);
    }
    if (error)
        return fail(ExitFailed,
                    "cannot write " + error->error.message() + "; " + changedFiles(*error));
    return ExitOk;
}

// Three outcomes for scripts: ExitOk without findings, ExitFailed with at least one, ExitUsage
// when the project could not be loaded.
int check(const std::string& projectPath, bool asJson) {
    int exitCode = ExitOk;
    const auto project = loadProject(projectPath, ExitUsage, exitCode);
    if (!project)
        return exitCode;
    const CheckReport report = checkProject(*project);
    if (asJson) {
        print(findingsAsJson(report.findings));
    } else {
        std::string lines;
        for (const Finding& f : report.findings)
            lines += bytesToUtf8(f.line()) + "\n";
        print(lines);
    }
    // Goes to standard error, so it never mixes with the JSON on standard output. The code fail()
    // returns is dropped: a note alone leaves the result at ExitOk.
    if (report.note)
        fail(ExitOk, "note: " + bytesToUtf8(*report.note));
    return report.findings.empty() ? ExitOk : ExitFailed;
}

int exportJson(const std::string& projectPath, const std::string& jsonPath,
               std::chrono::seconds wait) {
    int exitCode = ExitOk;
    const auto project = loadProject(projectPath, ExitFailed, exitCode);
    if (!project)
        return exitCode;
    const SerializeResult json = projectToJson(*project);
    if (json.error)
        return fail(ExitFailed, "cannot export " + projectPath + ": " + *json.error);
    // Standard output has no old content to protect, so this path takes no lock wait and does not
    // defer stops.
    if (isStandardStream(jsonPath)) {
        if (const auto reason = writeStandardOutput(json.bytes))
            return fail(ExitFailed, "cannot write the document to standard output: " + *reason);
        return ExitOk;
    }
    return writeOne(jsonPath, wait, [&](const WriteOptions& options) {
        return writeFileSafely(jsonPath, json.bytes, options);
    });
}

int importJson(const std::string& jsonPath, const std::string& projectPath,
               std::chrono::seconds wait) {
    // A document of the largest project is several times smaller than this.
    const bool fromInput = isStandardStream(jsonPath);
    const ReadFileResult file = fromInput ? readStandardInput(MaxProjectFileBytes)
                                          : readWholeFile(jsonPath, MaxProjectFileBytes);
    if (file.error)
        return fail(ExitFailed, std::string(fromInput ? "cannot read the document from "
                                                      : "cannot read the document ") +
                                    file.error->message());
    auto project = std::make_unique<Project>();
    const std::vector<std::string> problems = projectFromJson(file.bytes, *project);
    // All the problems are printed, each with its source in front, before giving up; the project
    // file is written only from a document that had none.
    if (!problems.empty()) {
        const std::string source = fromInput ? StandardInputName : jsonPath;
        for (const std::string& problem : problems)
            fail(ExitFailed, source + ": " + problem);
        return ExitFailed;
    }
    return writeOne(projectPath, wait, [&](const WriteOptions& options) {
        return writeProjectFile(*project, projectPath, nullptr, options);
    });
}

} // namespace mirelle::cli
