// mirelle-cli ended at any moment of a generation, as Windows ends a program (TerminateProcess,
// which leaves it no step of its own): each engine file is the old or the new one, and the
// next run replaces the set and leaves no temporary file behind.
#include "projectfile/project_writer.h"
#include "support/cli_run.h"
#include "support/frames_project.h"
#include "support/temp_folder.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace mirelle {
namespace {

using testsupport::CliProcess;
using testsupport::filesIn;
using testsupport::oldSet;
using testsupport::runCli;
using testsupport::TempFolder;

TEST(CliKill, AnEndedRunLeavesEachFileOldOrNewAndTheNextRunMendsTheSet) {
    TempFolder dir;
    const std::string project = dir.file("frames.dvb");
    ASSERT_FALSE(writeProjectFile(testsupport::framesProject(30), project));
    // The new set, and how long a whole run takes on this machine.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(runCli(dir, {"generate", project, dir.file("fresh")}).exitCode, 0);
    const auto runTime = std::chrono::steady_clock::now() - start;
    const testsupport::Files fresh = filesIn(dir.file("fresh"));

    int run = 0;
    for (const double at : {0.2, 0.6, 0.9}) {
        SCOPED_TRACE(at);
        const std::string out = dir.file("ended" + std::to_string(run++));
        std::filesystem::create_directory(out);
        for (const auto& [name, bytes] : oldSet())
            testsupport::writeBytes(out + "/" + name, bytes);
        {
            CliProcess cli({"generate", project, out}, dir.file("out.txt"), dir.file("err.txt"));
            ASSERT_TRUE(cli.started()) << cli.error();
            std::this_thread::sleep_for(
                std::chrono::duration_cast<std::chrono::nanoseconds>(runTime * at));
            cli.kill();
            cli.wait();
        }
        for (const auto& [name, bytes] : filesIn(out)) {
            if (name[0] == '.')
                continue; // a temporary file of the moment it ended
            EXPECT_TRUE(bytes == oldSet().at(name) || bytes == fresh.at(name)) << name;
        }
        ASSERT_EQ(runCli(dir, {"generate", project, out}).exitCode, 0);
        EXPECT_TRUE(filesIn(out) == fresh);
    }
}

} // namespace
} // namespace mirelle
