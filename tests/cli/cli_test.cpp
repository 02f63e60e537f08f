// mirelle-cli end to end: the binary on a hand-made project, and every way it must refuse.
#include "support/cli_run.h"
#include "support/fixture_files.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using mirelle::testsupport::CliRun;
using mirelle::testsupport::readBytes;
using mirelle::testsupport::runCli;
using mirelle::testsupport::TempFolder;
using mirelle::testsupport::writeBytes;

std::string fixture(const std::string& name) {
    return mirelle::testsupport::fixtureBytes("cli/" + name);
}

// The hand-made project with its root folder filled in.
std::string gameProject(const std::string& root) {
    std::string bytes = fixture("game.dvb");
    const auto at = bytes.find("@ROOT@");
    bytes.replace(at, 6, root);
    return bytes;
}

TEST(Cli, GeneratesTheElevenFilesByteForByte) {
    TempFolder dir;
    writeBytes(dir.file("game.dvb"), gameProject(""));
    const std::string outdir = dir.file("out");
    const CliRun r = runCli(dir, {"generate", dir.file("game.dvb"), outdir});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    for (const char* name : mirelle::testsupport::EngineFileNames) {
        SCOPED_TRACE(name);
        EXPECT_EQ(readBytes(outdir + "/" + name), fixture(std::string("expected/") + name));
    }
    // Nothing else in OUTDIR, and nothing beside it: the file's own output folder is ignored.
    EXPECT_EQ(std::distance(fs::directory_iterator(outdir), fs::directory_iterator{}), 11);
    EXPECT_EQ(dir.names(), (std::set<std::string>{"game.dvb", "out"}));
    EXPECT_FALSE(fs::exists("/never/written/here"));
}

TEST(Cli, DataSubfolderIsOutdirBelowTheRootFolder) {
    TempFolder dir;
    fs::create_directory(dir.file("game"));
    writeBytes(dir.file("game.dvb"), gameProject(dir.file("game")));
    const std::string expected = fixture("expected/app.cfg");
    const std::string rest = expected.substr(expected.find('*')); // after "null"

    // A missing OUTDIR is created, with all its parents; a relative one counts from the
    // current folder, and a trailing separator makes no difference.
    const CliRun r = runCli(dir, {"generate", "../game.dvb", "levels/one/"}, dir.file("game"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(readBytes(dir.file("game/levels/one/app.cfg")), "levels/one/" + rest);

    // OUTDIR being the root folder itself gives an empty subfolder.
    ASSERT_EQ(runCli(dir, {"generate", dir.file("game.dvb"), dir.file("game")}).exitCode, 0);
    EXPECT_EQ(readBytes(dir.file("game/app.cfg")), rest);

    // Outside the root folder, the data folder is named by its full path.
    ASSERT_EQ(runCli(dir, {"generate", dir.file("game.dvb"), dir.file("elsewhere")}).exitCode, 0);
    EXPECT_EQ(readBytes(dir.file("elsewhere/app.cfg")), dir.file("elsewhere") + "/" + rest);
}

// Names are UTF-8 on the command line and in the engine's files, whatever the system's own
// code page (Windows gives a program its arguments and file names in one that holds few).
TEST(Cli, NamesBeyondASCIIAreKeptAsGiven) {
    TempFolder dir;
    const std::string folder = dir.file("Spiel-\xC3\xBC-\xE6\x97\xA5\xE6\x9C\xAC");
    const auto utf8Path = [](const std::string& s) {
        return fs::path(std::u8string(s.begin(), s.end()));
    };
    fs::create_directory(utf8Path(folder));
    { std::ofstream(utf8Path(folder + "/game.dvb"), std::ios::binary) << gameProject(folder); }
    const CliRun r = runCli(dir, {"generate", folder + "/game.dvb", folder + "/out"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::ifstream in(utf8Path(folder + "/out/app.cfg"), std::ios::binary);
    const std::string appCfg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(appCfg.substr(0, 4), "out/") << appCfg;
}

TEST(Cli, HelpAndVersion) {
    TempFolder dir;
    const CliRun version = runCli(dir, {"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "mirelle-cli 2.0.11\n");
    EXPECT_EQ(version.err, "");
    // The tool's page, and each command's after the command.
    const std::vector<std::vector<std::string>> asked = {{"--help"},
                                                         {"-h"},
                                                         {"generate", "--help"},
                                                         {"check", "-h"},
                                                         {"export", "--help"},
                                                         {"import", "--help"},
                                                         {"rename", "--help"},
                                                         {"where", "-h"}};
    for (const auto& args : asked) {
        SCOPED_TRACE(args.size() == 1 ? "the tool" : args[0]);
        const CliRun help = runCli(dir, args);
        EXPECT_EQ(help.exitCode, 0);
        const std::string usage = help.out.substr(0, help.out.find('\n') + 1);
        if (args.size() == 1)
            EXPECT_EQ(usage, "Usage: mirelle-cli [--wait SECONDS] generate PROJECT.dvb OUTDIR\n");
        else
            EXPECT_NE(usage.find(" " + args[0] + " "), std::string::npos) << usage;
        EXPECT_EQ(usage.rfind("Usage: mirelle-cli ", 0), 0u) << help.out;
        EXPECT_NE(help.out.find("\nExit status: "), std::string::npos);
        EXPECT_EQ(help.err, "");
    }
    // After a command, --version still shows the version.
    EXPECT_EQ(runCli(dir, {"generate", "a.dvb", "out", "--version"}).out, version.out);
}

TEST(Cli, FailuresExitWithOneLineAndWriteNothing) {
    TempFolder dir;
    std::string damaged = gameProject("");
    damaged.resize(damaged.find("\"_door\"") + 12); // ends inside the hot spot's line
    writeBytes(dir.file("damaged.dvb"), damaged);
    writeBytes(dir.file("letters.dvb"), "\"P\"\r\n\"a\",\"b\"\r\nmany\r\n");
    writeBytes(dir.file("empty.dvb"), "");
    writeBytes(dir.file("game.dvb"), gameProject(""));
    writeBytes(dir.file("plainfile"), "x");

    // Named pipes and devices: cli_posix_test.cpp.
    const mirelle::testsupport::Refusal cases[] = {
        {"damaged file", {"generate", "@/damaged.dvb", "@/out"}, 1, "damaged.dvb"},
        {"a count that is no number", {"generate", "@/letters.dvb", "@/out"}, 1, "letters.dvb"},
        {"empty file", {"generate", "@/empty.dvb", "@/out"}, 1, "empty"},
        {"missing file", {"generate", "@/none.dvb", "@/out"}, 1, "No such file"},
        {"project is a folder", {"generate", "@", "@/out"}, 1, "it is a folder"},
        {"OUTDIR cannot be created",
         {"generate", "@/game.dvb", "@/plainfile/out"},
         1,
         "plainfile/out"},
        {"OUTDIR is a file", {"generate", "@/game.dvb", "@/plainfile"}, 1, "plainfile"},
        {"unknown option", {"generate", "--force", "@/game.dvb", "@/out"}, 2, "--force"},
        {"unknown short option", {"-x"}, 2, "-x"},
        {"no command", {}, 2, "command"},
        {"unknown command", {"build", "@/game.dvb", "@/out"}, 2, "build"},
        {"missing OUTDIR", {"generate", "@/game.dvb"}, 2, "output folder"},
        {"one operand too many", {"generate", "@/game.dvb", "@/out", "@/more"}, 2, "generate"},
        {"--wait without seconds", {"--wait"}, 2, "--wait needs"},
        {"--wait not a number", {"--wait", "soon", "generate", "@/game.dvb", "@/out"}, 2, "soon"},
        {"--wait too long", {"--wait=3601", "generate", "@/game.dvb", "@/out"}, 2, "3601"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        mirelle::testsupport::expectRefusal(
            runCli(dir, mirelle::testsupport::inScratch(dir, c.args)), c.exitCode, c.inMessage);
        EXPECT_FALSE(fs::exists(dir.file("out")));
    }
    EXPECT_EQ(readBytes(dir.file("plainfile")), "x");
}

TEST(Cli, AFileThatCannotBeReplacedStopsTheRunBeforeAnythingIsWritten) {
    TempFolder dir;
    writeBytes(dir.file("game.dvb"), gameProject(""));
    const std::string outdir = dir.file("out");
    fs::create_directories(outdir + "/sprite.dat"); // a folder cannot be replaced by a file
    const CliRun r = runCli(dir, {"generate", dir.file("game.dvb"), outdir});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "mirelle-cli: cannot write " + outdir +
                         "/sprite.dat: Is a directory; no data file was changed\n");
    EXPECT_TRUE(fs::is_directory(outdir + "/sprite.dat"));
    // Nothing else was written, and no temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(outdir), fs::directory_iterator{}), 1);
}

} // namespace
