// mirelle-cli under a hostile environment: stopped by SIGTERM, SIGINT or SIGKILL at any
// moment, sharing its output folder with another run, starved of memory. Whenever it is
// stopped, each engine file is the old or the new one and no temporary file outlives the next
// run; stopped by SIGTERM or SIGINT, the set is whole and nothing is left at all.
#include "projectfile/project_writer.h"
#include "support/cli_run.h"
#include "support/frames_project.h"
#include "support/project_fixtures.h"
#include "support/temp_folder.h"

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <sys/file.h>
#include <thread>

namespace mirelle {
namespace {

namespace fs = std::filesystem;
using testsupport::readBytes;
using testsupport::runCli;
using testsupport::TempFolder;
using testsupport::writeBytes;

using testsupport::Files;
using testsupport::filesIn;
using testsupport::framesProject;
using testsupport::oldSet;

class CliStop : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(writeProjectFile(framesProject(30), project));
        // The new set, and how long a whole run takes on this machine (sanitizers included).
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(runCli(dir, {"generate", project, dir.file("fresh")}).exitCode, 0);
        runTime = std::chrono::steady_clock::now() - start;
        fresh = filesIn(dir.file("fresh"));
    }

    // Runs into a folder holding the old set and sends sig after delay; returns the status.
    int stoppedRun(const std::string& out, int sig, std::chrono::nanoseconds delay) {
        fs::create_directory(out);
        for (const auto& [name, bytes] : oldSet())
            writeBytes(out + "/" + name, bytes);
        const pid_t pid = testsupport::startCli({"generate", project, out}, dir.file("err"));
        EXPECT_GT(pid, 0);
        std::this_thread::sleep_for(delay);
        ::kill(pid, sig);
        int status = 0;
        ::waitpid(pid, &status, 0);
        return status;
    }

    TempFolder dir;
    const std::string project = dir.file("frames.dvb");
    std::chrono::nanoseconds runTime{};
    Files fresh;
};

// Where in the run the signal lands depends on the machine; what must hold does not.
TEST_F(CliStop, ATerminatedRunLeavesAWholeSetAndNothingElse) {
    int run = 0;
    for (const int sig : {SIGTERM, SIGINT}) {
        for (const double at : {0.1, 0.4, 0.7, 0.95}) {
            SCOPED_TRACE(std::to_string(sig) + " at " + std::to_string(at));
            const std::string out = dir.file("out" + std::to_string(run++));
            const int status = stoppedRun(
                out, sig, std::chrono::duration_cast<std::chrono::nanoseconds>(runTime * at));

            ASSERT_TRUE(WIFEXITED(status) ? WEXITSTATUS(status) == 0
                                          : WIFSIGNALED(status) && WTERMSIG(status) == sig)
                << status;
            const Files after = filesIn(out);
            EXPECT_TRUE(after == oldSet() || after == fresh) << "a mixed set or a file left";
            const std::string err = readBytes(dir.file("err"));
            if (after == oldSet() && !err.empty()) {
                EXPECT_EQ(err.rfind("mirelle-cli: stopped by SIG", 0), 0u) << err;
            }
        }
    }
}

TEST_F(CliStop, AKilledRunIsMendedByTheNextRun) {
    int run = 0;
    for (const double at : {0.2, 0.6, 0.9}) {
        SCOPED_TRACE(at);
        const std::string out = dir.file("killed" + std::to_string(run++));
        stoppedRun(out, SIGKILL,
                   std::chrono::duration_cast<std::chrono::nanoseconds>(runTime * at));

        for (const auto& [name, bytes] : filesIn(out)) {
            if (name[0] == '.')
                continue; // a temporary file of the moment it died
            EXPECT_TRUE(bytes == oldSet().at(name) || bytes == fresh.at(name)) << name;
        }
        ASSERT_EQ(runCli(dir, {"generate", project, out}).exitCode, 0);
        EXPECT_TRUE(filesIn(out) == fresh);
    }
}

TEST(CliLock, ARunIntoABusyFolderGivesUpAfterItsWaitAndChangesNothing) {
    TempFolder dir;
    ASSERT_FALSE(writeProjectFile(framesProject(1), dir.file("a.dvb")));
    const std::string out = dir.file("out");
    ASSERT_EQ(runCli(dir, {"generate", dir.file("a.dvb"), out}).exitCode, 0);
    const Files before = filesIn(out);
    const int other = ::open(out.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    ASSERT_FALSE(writeProjectFile(framesProject(2), dir.file("b.dvb")));

    const auto r = runCli(dir, {"--wait", "0", "generate", dir.file("b.dvb"), out});
    ::close(other);

    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "mirelle-cli: cannot write " + out +
                         "/: another run of Mirelle is writing into this folder (waited 0 s for "
                         "it to finish); no data file was changed\n");
    EXPECT_TRUE(filesIn(out) == before);
}

// The project is refused once reading it would need more memory than the process may have.
TEST(CliMemory, RunningOutOfMemoryIsReportedNotAnAbort) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer cannot run under a memory limit";
#endif
    TempFolder dir;
    writeBytes(dir.file("big.dvb"), "");
    ASSERT_EQ(::truncate(dir.file("big.dvb").c_str(), 900 << 20), 0); // takes no disk room

    // The reader needs a few tens of megabytes to see that this is no project: within less, it
    // runs out of memory on the way.
    const auto r =
        runCli(dir, {"generate", dir.file("big.dvb"), dir.file("out")}, "", "ulimit -v 40000 && ");

    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "mirelle-cli: cannot read the project file " + dir.file("big.dvb") +
                         ": there is not enough memory to read it\n");
    EXPECT_FALSE(fs::exists(dir.file("out")));

    // Within what a project of any size needs, it is refused as the damaged file it is.
    const auto roomy =
        runCli(dir, {"generate", dir.file("big.dvb"), dir.file("out")}, "", "ulimit -v 400000 && ");
    EXPECT_EQ(roomy.exitCode, 1);
    EXPECT_EQ(roomy.err.rfind("mirelle-cli: cannot load " + dir.file("big.dvb") +
                                  ": the file is damaged at line 1: expected the project name, "
                                  "found a field longer than",
                              0),
              0u)
        << roomy.err;
    EXPECT_FALSE(fs::exists(dir.file("out")));
}

} // namespace
} // namespace mirelle
