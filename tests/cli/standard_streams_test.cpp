// "-" for the document: export prints it, import reads it, and a pipe between them gives the
// project file back byte for byte.
#include "support/cli_run.h"
#include "support/fixture_files.h"
#include "support/temp_folder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace {

using mirelle::testsupport::CliRun;
using mirelle::testsupport::readBytes;
using mirelle::testsupport::runCli;
using mirelle::testsupport::shellQuoted;
using mirelle::testsupport::TempFolder;
using mirelle::testsupport::writeBytes;

std::string gameProject() {
    std::string bytes = mirelle::testsupport::fixtureBytes("cli/game.dvb");
    // Cuts the six characters of the placeholder out of the fixture. If the placeholder were gone,
    // find would return npos and replace would throw, so the test cannot run on with a wrong
    // project.
    bytes.replace(bytes.find("@ROOT@"), 6, "");
    return bytes;
}

std::string cli() {
    return shellQuoted(MIRELLE_CLI_PATH);
}

TEST(StandardStreams, ExportPrintsTheDocumentAndImportReadsIt) {
    TempFolder dir;
    writeBytes(dir.file("game.dvb"), gameProject());
    // The runs between named files come first; their document and project file are what the "-"
    // runs are measured against.
    ASSERT_EQ(runCli(dir, {"export", dir.file("game.dvb"), dir.file("game.json")}).exitCode, 0);
    const std::string document = readBytes(dir.file("game.json"));
    ASSERT_EQ(runCli(dir, {"import", dir.file("game.json"), dir.file("file.dvb")}).exitCode, 0);
    const std::string imported = readBytes(dir.file("file.dvb"));

    const CliRun printed = runCli(dir, {"export", dir.file("game.dvb"), "-"});
    EXPECT_EQ(printed.exitCode, 0) << printed.err;
    EXPECT_EQ(printed.err, "");
    // Compared inside EXPECT_TRUE, so a mismatch does not print two whole documents.
    EXPECT_TRUE(printed.out == document);
    // Has to come before the "./-" export at the end of the test, which does create a file named
    // "-".
    EXPECT_EQ(dir.names(), (std::set<std::string>{"file.dvb", "game.dvb", "game.json"}))
        << "no file named -";

    // The last argument is shell text put in front of the command, here a redirection; its
    // trailing space keeps it apart from the program's path.
    const CliRun read = runCli(dir, {"import", "-", dir.file("read.dvb")}, "",
                               "<" + shellQuoted(dir.file("game.json")) + " ");
    EXPECT_EQ(read.exitCode, 0) << read.err;
    EXPECT_EQ(read.out, "");
    EXPECT_TRUE(readBytes(dir.file("read.dvb")) == imported);

    // One into the other, through a pipe.
    const CliRun piped = runCli(dir, {"import", "-", dir.file("piped.dvb")}, "",
                                cli() + " export " + shellQuoted(dir.file("game.dvb")) + " - | ");
    EXPECT_EQ(piped.exitCode, 0) << piped.err;
    EXPECT_TRUE(readBytes(dir.file("piped.dvb")) == imported);

    // "./-" is a file of that name.
    ASSERT_EQ(runCli(dir, {"export", dir.file("game.dvb"), "./-"}, dir.path().string()).exitCode,
              0);
    // "./-" is relative, so that run was given the scratch folder to work in, and the file is
    // looked for there.
    EXPECT_TRUE(readBytes(dir.file("-")) == document);
}

TEST(StandardStreams, WhatIsWrongOnStandardInputIsNamedSo) {
    TempFolder dir;
    writeBytes(dir.file("bad.json"), "{\"Format\": \"Mirelle project\", \"Version\": 2}\n");
    const CliRun r = runCli(dir, {"import", "-", dir.file("new.dvb")}, "",
                            "<" + shellQuoted(dir.file("bad.json")) + " ");
    mirelle::testsupport::expectRefusal(r, 1, "standard input: /Version: expected 1");
    // The refusal must come before the output is created, so not even an empty project file may be
    // left.
    EXPECT_FALSE(std::filesystem::exists(dir.file("new.dvb")));

    // /dev/null ends at once: empty input is reported as not being JSON.
    const CliRun empty = runCli(dir, {"import", "-", dir.file("new.dvb")}, "", "</dev/null ");
    mirelle::testsupport::expectRefusal(empty, 1, "standard input: not JSON");
    EXPECT_FALSE(std::filesystem::exists(dir.file("new.dvb")));
}

TEST(StandardStreams, AnOutputThatCannotTakeTheDocumentIsAFailure) {
    TempFolder dir;
    writeBytes(dir.file("game.dvb"), gameProject());
    const std::string err = dir.file("err");
    // Builds its own command line because standard output has to go to /dev/full, where writes
    // fail for lack of space.
    const std::string cmd = cli() + " export " + shellQuoted(dir.file("game.dvb")) +
                            " - >/dev/full 2>" + shellQuoted(err);
    const int status = std::system(cmd.c_str());
    // std::system returns a wait status, and WEXITSTATUS means something only if the shell exited
    // normally.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(readBytes(err), "mirelle-cli: cannot write the document to standard output: No "
                              "space left on device\n");
}

} // namespace
