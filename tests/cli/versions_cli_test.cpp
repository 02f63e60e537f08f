// mirelle-cli diff, show, merge, set and get end to end, and a project kept in a git repository
// with the textconv and the merge driver of docs/version-control.md.
#include "support/cli_run.h"
#include "support/fixture_files.h"
#include "support/read_write.h"
#include "support/temp_folder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using mirelle::testsupport::CliRun;
using mirelle::testsupport::expectRefusal;
using mirelle::testsupport::fixtureBytes;
using mirelle::testsupport::readBytes;
using mirelle::testsupport::runCli;
using mirelle::testsupport::shellQuoted;
using mirelle::testsupport::TempFolder;
using mirelle::testsupport::writeBytes;

// The demo project at name in dir, with the edits made by mirelle-cli set.
std::string demoAt(const TempFolder& dir, const std::string& name,
                   const std::vector<std::string>& edits = {}) {
    const std::string path = dir.file(name);
    writeBytes(path, fixtureBytes("versions/demo.dvb"));
    // Without edits the file stays a byte-for-byte copy of the fixture. The set command is skipped
    // then because it refuses a call that has no PATH=VALUE.
    if (!edits.empty()) {
        std::vector<std::string> args = {"set", path};
        args.insert(args.end(), edits.begin(), edits.end());
        const CliRun r = runCli(dir, args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
    }
    return path;
}

// The exit codes keep "the projects differ" (1) apart from "no comparison was made" (2), so a
// script can tell the two without reading the output.
TEST(CliDiff, ExitsZeroForTheSameProjectOneForChangesTwoWhenUnreadable) {
    TempFolder dir;
    const std::string a = demoAt(dir, "a.dvb");
    const std::string b = demoAt(dir, "b.dvb", {"/Images/Logo/CellWidth=128"});
    CliRun r = runCli(dir, {"diff", a, a});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "");
    r = runCli(dir, {"diff", a, b});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "Images \"Logo\" CellWidth: 64 \u2192 128\n");
    EXPECT_EQ(r.err, "");
    writeBytes(dir.file("empty.dvb"), "");
    expectRefusal(runCli(dir, {"diff", a, dir.file("empty.dvb")}), 2, "the file is empty");
    expectRefusal(runCli(dir, {"diff", a, dir.file("missing.dvb")}), 2, "missing.dvb");
    // Standard input can be read only once, so "-" is refused when it stands for both sides.
    expectRefusal(runCli(dir, {"diff", "-", "-"}), 2, "standard input for one side only");
}

TEST(CliDiff, ReadsEitherSideFromStandardInputAndWritesJson) {
    TempFolder dir;
    const std::string a = demoAt(dir, "a.dvb");
    const std::string b = demoAt(dir, "b.dvb", {"/Images/Logo/CellWidth=128"});
    // The last argument goes in front of the command line, so the shell pipes a.dvb into the CLI.
    // The "-" comes first, which makes a.dvb the Before side: 64 before, 128 after.
    const CliRun r =
        runCli(dir, {"diff", "--format", "json", "-", b}, "", "cat " + shellQuoted(a) + " | ");
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out), nlohmann::json::parse(R"([{"Change": "changed",
        "Path": "/Images/Logo/CellWidth", "Before": 64, "After": 128}])"));
    expectRefusal(runCli(dir, {"diff", "--format", "yaml", a, b}), 2,
                  "--format takes text or json");
}

TEST(CliShow, PrintsTheProjectAsText) {
    TempFolder dir;
    const CliRun r = runCli(dir, {"show", demoAt(dir, "a.dvb")});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("\nImages \"Logo\"\n  Path: \"gfx/logo.png\"\n"), std::string::npos)
        << r.out;
}

TEST(CliSetGet, GetPrintsTheValueAloneAndSetRefusesWithoutWriting) {
    TempFolder dir;
    const std::string a = demoAt(dir, "a.dvb");
    CliRun r = runCli(dir, {"get", a, "/AppSettings/WindowPropsCaption"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "Demo Game\n");
    expectRefusal(runCli(dir, {"get", a, "/Images/Sky/Path"}), 1, "no object has the ID \"Sky\"");
    expectRefusal(runCli(dir, {"set", a}), 2,
                  "set takes a project file and one or more PATH=VALUE");

    // Red=1 is valid and Green=300000 is out of range, so this checks that set applies all its
    // edits or none: the good edit must not reach the file either.
    r = runCli(dir, {"set", a, "/Images/Logo/Red=1", "/Images/Logo/Green=300000"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "mirelle-cli: /Images/Logo/Green: expected a number from -32768 to 32767, "
                     "found 300000\nmirelle-cli: " +
                         a + " was not changed\n");
    EXPECT_EQ(readBytes(a), fixtureBytes("versions/demo.dvb"));

    r = runCli(dir, {"set", a, "/Images/Logo/Red=1", "/Scenes/Intro/Layers/1/ObjectID=Logo"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(runCli(dir, {"get", a, "/Images/Logo/Red"}).out, "1\n");
    EXPECT_EQ(runCli(dir, {"get", a, "/Scenes/Intro/Layers/1"}).out,
              "{\"ObjectID\":\"Logo\",\"ObjectType\":2}\n");
}

TEST(CliMerge, ConflictsKeepOursAreListedAndTheResultReads) {
    TempFolder dir;
    const std::string base = demoAt(dir, "base.dvb");
    // Each side makes two edits. CellWidth goes from 64 to 128 here and to 256 in theirs, which
    // conflicts; Red changes in Back here and in Tiles there, which merges.
    const std::string ours =
        demoAt(dir, "ours.dvb", {"/Images/Logo/CellWidth=128", "/Images/Back/Red=7"});
    const std::string theirs =
        demoAt(dir, "theirs.dvb", {"/Images/Logo/CellWidth=256", "/Images/Tiles/Red=9"});
    const CliRun r = runCli(dir, {"merge", base, ours, theirs});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "mirelle-cli: conflict: Images \"Logo\" CellWidth: 128 in ours, 256 in "
                     "theirs (64 before); kept ours\n");
    // The expected file gets the same edits through set, with 128 for the conflict, so the merge
    // must write exactly the bytes that set writes for that project.
    const std::string expected = readBytes(
        demoAt(dir, "expected.dvb",
               {"/Images/Logo/CellWidth=128", "/Images/Back/Red=7", "/Images/Tiles/Red=9"}));
    EXPECT_EQ(readBytes(ours), expected);
}

// The demo project with cursors added up to count, the last one named last.
std::string demoWithCursors(std::size_t count, const std::string& last) {
    mirelle::Project p = mirelle::testsupport::readOk(fixtureBytes("versions/demo.dvb"));
    mirelle::ObjectList& list = p.list(mirelle::Category::Cursors);
    // The list size serves as the next free slot, which holds as long as the demo's own cursors
    // fill the slots from 0 without gaps.
    while (list.size() < count) {
        const int slot = static_cast<int>(list.size());
        mirelle::CursorRec& c = p.Cursors[list.size()];
        c.InUse = true;
        // The size is read before push_back, so size + 1 == count marks the last cursor. With
        // count 25 and last "mine", slot 24 becomes "mine" and an added slot 23 "c23".
        c.ID = list.size() + 1 == count ? last : "c" + std::to_string(slot);
        c.Image = "null";
        list.push_back({c.ID, slot});
    }
    return mirelle::testsupport::writeOk(p);
}

TEST(CliMerge, AResultBeyondACategorysCapacityLeavesOursAsItWas) {
    TempFolder dir;
    // "c23" is also the name that slot 23 gets in the other two files, so the 24 cursors here are
    // common to all three. Ours and theirs add one each, which fits alone, but the merge needs 24
    // + 1 + 1 = 26 of 25 places.
    writeBytes(dir.file("base.dvb"), demoWithCursors(24, "c23"));
    const std::string ours = demoWithCursors(25, "mine");
    writeBytes(dir.file("ours.dvb"), ours);
    writeBytes(dir.file("theirs.dvb"), demoWithCursors(25, "yours"));
    const CliRun r =
        runCli(dir, {"merge", dir.file("base.dvb"), dir.file("ours.dvb"), dir.file("theirs.dvb")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("conflict: the merged project cannot be kept, /Cursors: holds 26 "
                         "entries, more than the 25 a project holds"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(readBytes(dir.file("ours.dvb")), ours);
}

// Runs a shell command in the repository, with no configuration but the repository's own.
int shell(const TempFolder& home, const std::string& repo, const std::string& command,
          std::string* output = nullptr) {
    // The output file lies in home, beside the repository and not in it, so git add -A does not
    // pick it up. Each call overwrites it.
    const std::string out = home.file(".shell-output");
    const std::string cmd =
        "cd " + shellQuoted(repo) + " && HOME=" + shellQuoted(home.path()) +
        " GIT_CONFIG_NOSYSTEM=1 GIT_AUTHOR_NAME=Ann GIT_AUTHOR_EMAIL=ann@example.org "
        "GIT_COMMITTER_NAME=Ann GIT_COMMITTER_EMAIL=ann@example.org " +
        command + " >" + shellQuoted(out) + " 2>&1";
    const int status = std::system(cmd.c_str());
    if (output != nullptr)
        *output = readBytes(out);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class GitRepository : public ::testing::Test {
protected:
    void SetUp() override {
        repo = home.file("game");
        std::filesystem::create_directory(repo);
        // Quoted here for the shell in which git runs the textconv and the driver. The settings
        // below are quoted once more as a whole, for the shell that runs git config and strips the
        // outer quotes.
        const std::string cli = shellQuoted(MIRELLE_CLI_PATH);
        writeBytes(repo + "/.gitattributes", "*.dvb -text diff=mirelle merge=mirelle\n");
        // git init has to come first, as git config writes into the repository it creates. Git
        // replaces %O, %A and %B by the files of the ancestor, ours and theirs, the order merge
        // takes, and picks up the result from %A, where merge writes it.
        for (const std::string& setting :
             {std::string("git init -q -b main"),
              "git config diff.mirelle.textconv " + shellQuoted(cli + " show"),
              "git config merge.mirelle.name " + shellQuoted("Mirelle project merge"),
              "git config merge.mirelle.driver " + shellQuoted(cli + " merge %O %A %B")})
            ASSERT_EQ(shell(home, repo, setting), 0) << setting;
        writeBytes(repo + "/demo.dvb", fixtureBytes("versions/demo.dvb"));
        ASSERT_EQ(shell(home, repo, "git add -A && git commit -q -m base"), 0);
    }

    // A commit on a new branch from main with the edits made by set.
    void branch(const std::string& name, const std::vector<std::string>& edits) {
        // main is named as the start because the branch made before is still checked out. Without
        // it bob would build on ann's commit, and the merge would be a fast-forward that never
        // calls the driver.
        ASSERT_EQ(shell(home, repo, "git checkout -q -b " + name + " main"), 0);
        std::vector<std::string> args = {"set", repo + "/demo.dvb"};
        args.insert(args.end(), edits.begin(), edits.end());
        ASSERT_EQ(runCli(home, args).exitCode, 0);
        ASSERT_EQ(shell(home, repo, "git commit -q -am " + name), 0);
    }

    TempFolder home;
    std::string repo;
};

TEST_F(GitRepository, BranchesEditingDifferentObjectsMergeThroughTheDriver) {
    branch("ann", {"/Images/Logo/CellWidth=128"});
    branch("bob", {"/Sprites/Hero/Animations/run/DelaysFrame=70", "/AppSettings/ScreenFPS=30"});
    std::string said;
    ASSERT_EQ(shell(home, repo, "git checkout -q ann && git merge -q --no-edit bob", &said), 0)
        << said;
    TempFolder scratch;
    const std::string expected = readBytes(
        demoAt(scratch, "expected.dvb",
               {"/Images/Logo/CellWidth=128", "/Sprites/Hero/Animations/run/DelaysFrame=70",
                "/AppSettings/ScreenFPS=30"}));
    EXPECT_EQ(readBytes(repo + "/demo.dvb"), expected);

    // git log -p shows the change through the textconv, in the object's block.
    ASSERT_EQ(shell(home, repo, "git log -p -1 ann~1 -- demo.dvb", &said), 0);
    // After the merge, ann is the merge commit and ann~1 its first parent, the commit that set
    // CellWidth. The two spaces after the diff sign are the indent that show gives a field.
    EXPECT_NE(said.find("-  CellWidth: 64\n+  CellWidth: 128\n"), std::string::npos) << said;
}

TEST_F(GitRepository, AConflictStopsTheMergeAndListsIt) {
    branch("ann", {"/Images/Logo/CellWidth=128", "/Images/Back/Red=1"});
    branch("bob", {"/Images/Logo/CellWidth=256", "/Images/Tiles/Red=2"});
    std::string said;
    EXPECT_NE(shell(home, repo, "git checkout -q ann && git merge --no-edit bob", &said), 0);
    EXPECT_NE(said.find("mirelle-cli: conflict: Images \"Logo\" CellWidth: 128 in ours, 256 in "
                        "theirs (64 before); kept ours"),
              std::string::npos)
        << said;
    ASSERT_EQ(shell(home, repo, "git diff --name-only --diff-filter=U", &said), 0);
    EXPECT_EQ(said, "demo.dvb\n");
    // The file in the work tree is a project, with ours for the conflict and both other edits.
    const mirelle::Project merged = mirelle::testsupport::readOk(readBytes(repo + "/demo.dvb"));
    // Images 0, 1 and 2 are Logo, Back and Tiles. ann was checked out for the merge, so ours is
    // 128, while Red 1 from ann and Red 2 from bob both survive.
    EXPECT_EQ(merged.Images[0].CellWidth, 128);
    EXPECT_EQ(merged.Images[1].Red, 1);
    EXPECT_EQ(merged.Images[2].Red, 2);
}

} // namespace
