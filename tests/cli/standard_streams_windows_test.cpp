// On Windows, "-" prints the document and reads it with its bytes as they are: the C runtime's
// text streams would add a "\r" before each "\n" and end the input at a Ctrl+Z.
#include "support/cli_run.h"
#include "support/fixture_files.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using mirelle::testsupport::CliProcess;
using mirelle::testsupport::readBytes;
using mirelle::testsupport::runCli;
using mirelle::testsupport::TempFolder;
using mirelle::testsupport::writeBytes;

TEST(StandardStreams, ExportPrintsAndImportReadsTheDocumentsBytes) {
    TempFolder dir;
    std::string game = mirelle::testsupport::fixtureBytes("cli/game.dvb");
    game.replace(game.find("@ROOT@"), 6, "C:/Games/Pipeline");
    writeBytes(dir.file("game.dvb"), game);
    ASSERT_EQ(runCli(dir, {"export", dir.file("game.dvb"), dir.file("game.json")}).exitCode, 0);
    const std::string document = readBytes(dir.file("game.json"));
    ASSERT_NE(document.find('\n'), std::string::npos);

    const auto printed = runCli(dir, {"export", dir.file("game.dvb"), "-"});
    EXPECT_EQ(printed.exitCode, 0) << printed.err;
    EXPECT_TRUE(printed.out == document) << "the printed document differs from the file";

    // Read from standard input, the document makes the same project file.
    ASSERT_EQ(runCli(dir, {"import", dir.file("game.json"), dir.file("file.dvb")}).exitCode, 0);
    {
        CliProcess cli({"import", "-", dir.file("read.dvb")}, dir.file("out.txt"),
                       dir.file("err.txt"), "", dir.file("game.json"));
        ASSERT_TRUE(cli.started()) << cli.error();
        EXPECT_EQ(cli.wait(), 0u) << readBytes(dir.file("err.txt"));
    }
    EXPECT_TRUE(readBytes(dir.file("read.dvb")) == readBytes(dir.file("file.dvb")));
}

} // namespace
