// mirelle-cli refuses a project that is no regular file at once, rather than waiting for a
// writer that never comes or reading forever.
#include "support/cli_run.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using mirelle::testsupport::runCli;
using mirelle::testsupport::TempFolder;

TEST(Cli, APipeOrADeviceIsRefusedAtOnce) {
    TempFolder dir;
    ASSERT_EQ(::mkfifo(dir.file("pipe.dvb").c_str(), 0600), 0); // with no writer, ever
    const mirelle::testsupport::Refusal cases[] = {
        {"project is a named pipe", {"generate", "@/pipe.dvb", "@/out"}, 1, "a named pipe"},
        {"project is a device", {"generate", "/dev/zero", "@/out"}, 1, "a character device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A read that blocks or never ends is cut short by timeout (exit 124).
        mirelle::testsupport::expectRefusal(
            runCli(dir, mirelle::testsupport::inScratch(dir, c.args), "", "timeout 20 "),
            c.exitCode, c.inMessage);
        EXPECT_FALSE(std::filesystem::exists(dir.file("out")));
    }
}

} // namespace
