// mirelle-cli: generates the engine data files from a project file, without a display, for
// build pipelines. It asks nothing, prints nothing on success, and writes only into OUTDIR.
#include "fileio/safe_file.h"
#include "generate/gen_data.h"
#include "projectfile/project_reader.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int ExitOk = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

constexpr const char* Usage =
    "Usage: mirelle-cli generate PROJECT.dvb OUTDIR\n"
    "       mirelle-cli --help | --version\n"
    "\n"
    "Writes the eleven engine data files of the project PROJECT.dvb (app.cfg, button.dat,\n"
    "image.dat, cursor.dat, text.dat, font.dat, music.dat, sfx.dat, sprite.dat, scene.dat and\n"
    "log.cfg) into the folder OUTDIR, which is created when missing. Existing files of these\n"
    "names are replaced. The data subfolder written to app.cfg is OUTDIR's path below the\n"
    "project's root folder, as Generate Data As in the editor computes it; the output folder\n"
    "stored in the project file is not used. Nothing is printed on success.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "  --             end of options (for file names beginning with '-')\n"
    "\n"
    "Exit status: 0 on success, 1 when the project cannot be read or a file cannot be\n"
    "written, 2 when the command line is wrong.\n";

// Every failure is one line on stderr.
int fail(int code, const std::string& message) {
    std::fprintf(stderr, "mirelle-cli: %s\n", message.c_str());
    return code;
}

int usageError(const std::string& message) {
    return fail(ExitUsage, message + " (see 'mirelle-cli --help')");
}

// The project read from path, or the failure already reported.
std::unique_ptr<mirelle::Project> loadProject(const std::string& path, int& exitCode) {
    auto project = std::make_unique<mirelle::Project>();
    {
        // The file's bytes are dropped as soon as they are read, before generation needs
        // its memory.
        const mirelle::ReadFileResult file = mirelle::readWholeFile(path);
        if (file.error) {
            exitCode = fail(ExitFailed, "cannot read the project file " + file.error->message());
            return nullptr;
        }
        const mirelle::ReadResult read = mirelle::readProject(file.bytes, *project);
        if (read.status == mirelle::ReadStatus::Empty) {
            exitCode = fail(ExitFailed, "cannot load " + path + ": the file is empty");
            return nullptr;
        }
        if (read.status == mirelle::ReadStatus::Damaged) {
            exitCode =
                fail(ExitFailed, "cannot load " + path + ": the file is damaged at " +
                                     (read.error ? read.error->message() : std::string("?")));
            return nullptr;
        }
    }
    return project;
}

// OUTDIR as an absolute folder name without a trailing separator (but "/" for the root).
std::string absoluteFolder(const std::string& outdir) {
    std::string folder = fs::absolute(fs::path(outdir)).lexically_normal().string();
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

int generate(const std::string& projectPath, const std::string& outdir) {
    int exitCode = ExitOk;
    const auto project = loadProject(projectPath, exitCode);
    if (!project)
        return exitCode;

    const std::string folder = absoluteFolder(outdir);
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!ec && !fs::is_directory(folder, ec) && !ec)
        ec = std::make_error_code(std::errc::not_a_directory);
    if (ec)
        return fail(ExitFailed, "cannot create the output folder " + folder + ": " + ec.message());

    // As if OUTDIR had been chosen in Generate Data As's dialog; whatever output folder the
    // project file names is never written to.
    mirelle::OutputLocation loc = mirelle::outputLocationFor(project->AppSettings.RootFolder,
                                                             folder == "/" ? folder : folder + "/");
    project->OutputFolder = std::move(loc.outputFolder);
    project->DataSubfolder = std::move(loc.dataSubfolder);

    mirelle::SilentProgress progress;
    if (const auto error = mirelle::GenData(*project, progress))
        return fail(ExitFailed, "cannot write " + error->message());
    return ExitOk;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> operands;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            operands.emplace_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(Usage, stdout);
            return ExitOk;
        } else if (arg == "--version") {
            std::printf("mirelle-cli %s\n", MIRELLE_VERSION);
            return ExitOk;
        } else {
            return usageError("unknown option '" + std::string(arg) + "'");
        }
    }
    if (operands.empty())
        return usageError("no command given");
    if (operands[0] != "generate")
        return usageError("unknown command '" + operands[0] + "'");
    if (operands.size() != 3)
        return usageError("generate takes a project file and an output folder");
    return generate(operands[1], operands[2]);
}
