// mirelle-cli: generates the engine data files from a project file, without a display, for
// build pipelines. It asks nothing, prints nothing on success, and writes only into OUTDIR.
#include "generate/gen_data.h"
#include "projectfile/project_reader.h"

#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int ExitOk = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

constexpr int MaxWaitSeconds = 3600;

constexpr const char* Usage =
    "Usage: mirelle-cli [--wait SECONDS] generate PROJECT.dvb OUTDIR\n"
    "       mirelle-cli --help | --version\n"
    "\n"
    "Writes the eleven engine data files of the project PROJECT.dvb (app.cfg, button.dat,\n"
    "image.dat, cursor.dat, text.dat, font.dat, music.dat, sfx.dat, sprite.dat, scene.dat and\n"
    "log.cfg) into the folder OUTDIR, which is created when missing. Existing files of these\n"
    "names are replaced. The data subfolder written to app.cfg is OUTDIR's path below the\n"
    "project's root folder, as Generate Data As in the editor computes it; the output folder\n"
    "stored in the project file is not used. Nothing is printed on success.\n"
    "\n"
    "The eleven files are replaced together: all are written and synced to the disk before\n"
    "the first one takes the old one's place, so a failure (a full disk, an interruption by\n"
    "SIGINT, SIGTERM or SIGHUP) leaves the old files as they were and no temporary file\n"
    "behind. A file that you could not write in place (write-protected, or another user's)\n"
    "is not replaced: the run stops and names it. Only one run at a time writes into a\n"
    "folder (it holds flock(2) on OUTDIR itself, which flock(1) takes too); a second run\n"
    "waits for it, 5 seconds unless --wait says otherwise, then gives up. PROJECT.dvb must\n"
    "be a regular file of at most 1 GiB.\n"
    "\n"
    "Options:\n"
    "      --wait SECONDS  how long to wait for another run writing into OUTDIR (0 to 3600)\n"
    "  -h, --help          show this help and exit\n"
    "      --version       show the version and exit\n"
    "  --                  end of options (for file names beginning with '-')\n"
    "\n"
    "Exit status: 0 on success, 1 when the project cannot be read or a file cannot be\n"
    "written, 2 when the command line is wrong. Stopped by a signal, it ends by that signal.\n";

// SIGINT, SIGTERM and SIGHUP end the tool at once, except while it writes the files: then the
// writer is asked to stop at its next step, removes what it wrote, and the tool ends by the
// same signal afterwards.
volatile std::sig_atomic_t deferStop = 0;
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void onStopSignal(int sig) {
    if (deferStop == 0) {
        std::signal(sig, SIG_DFL);
        std::raise(sig); // delivered once this handler returns
        return;
    }
    stopSignal = sig;
}

constexpr int StopSignals[] = {SIGINT, SIGTERM, SIGHUP};

void catchStopSignals() {
    for (const int sig : StopSignals) {
        struct sigaction old {};
        // A signal ignored on the way in (nohup, a background job) stays ignored.
        if (::sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
            continue;
        struct sigaction sa {};
        sa.sa_handler = onStopSignal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        ::sigaction(sig, &sa, nullptr);
    }
}

// Ends by the signal that asked the tool to stop, as the caller expects of it.
[[noreturn]] void endBy(int sig) {
    std::signal(sig, SIG_DFL);
    std::raise(sig);
    std::_Exit(128 + sig);
}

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
        const mirelle::ReadFileResult file = mirelle::readProjectFile(path);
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

int generate(const std::string& projectPath, const std::string& outdir, std::chrono::seconds wait) {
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

    mirelle::WriteOptions options;
    options.lockWait = wait;
    options.stopRequested = [] { return stopSignal != 0; };
    mirelle::SilentProgress progress;
    deferStop = 1;
    const auto error = mirelle::GenData(*project, progress, options);
    deferStop = 0;
    if (const int sig = stopSignal) {
        if (error)
            fail(ExitFailed, std::string("stopped by SIG") + sigabbrev_np(sig) + "; " +
                                 mirelle::changedFiles(*error));
        endBy(sig);
    }
    if (error)
        return fail(ExitFailed, "cannot write " + error->error.message() + "; " +
                                    mirelle::changedFiles(*error));
    return ExitOk;
}

// A whole number of seconds from 0 to MaxWaitSeconds.
std::optional<std::chrono::seconds> waitSeconds(std::string_view text) {
    int seconds = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (ec != std::errc() || end != text.data() + text.size() || seconds < 0 ||
        seconds > MaxWaitSeconds)
        return std::nullopt;
    return std::chrono::seconds(seconds);
}

} // namespace

int main(int argc, char** argv) {
    catchStopSignals();
    std::vector<std::string> operands;
    bool optionsEnded = false;
    std::chrono::seconds wait =
        std::chrono::duration_cast<std::chrono::seconds>(mirelle::DefaultLockWait);
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            operands.emplace_back(arg);
        } else if (arg == "--wait" || arg.starts_with("--wait=")) {
            const bool joined = arg != "--wait";
            if (!joined && i + 1 == argc)
                return usageError("--wait needs a number of seconds");
            const std::string_view value = joined ? arg.substr(7) : std::string_view(argv[++i]);
            const auto seconds = waitSeconds(value);
            if (!seconds)
                return usageError("--wait takes a whole number of seconds from 0 to " +
                                  std::to_string(MaxWaitSeconds) + ", not '" + std::string(value) +
                                  "'");
            wait = *seconds;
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
    try {
        return generate(operands[1], operands[2], wait);
    } catch (const std::bad_alloc&) {
        return fail(ExitFailed, "there is not enough memory; no data file was changed");
    }
}
