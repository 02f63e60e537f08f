// mirelle-cli rename and where end to end: the renamed project file against the expected one,
// the lines printed, and the refusals that leave the project file as it was.
#include "support/cli_run.h"
#include "support/fixture_files.h"
#include "support/read_write.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using mirelle::testsupport::CliRun;
using mirelle::testsupport::fixtureBytes;
using mirelle::testsupport::readBytes;
using mirelle::testsupport::runCli;
using mirelle::testsupport::TempFolder;
using mirelle::testsupport::writeBytes;

// The project file's lines, so that a difference names its line.
std::vector<std::string> linesOf(const std::string& bytes) {
    // Splits at "\r\n" only, so a lone "\n" stays inside its line and shows up as a difference.
    // "a\r\nb\r\n" gives "a", "b" and "".
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = bytes.find("\r\n", from)) != std::string::npos; from = at + 2)
        lines.push_back(bytes.substr(from, at - from));
    // The rest after the last break is kept even when empty: a file that lost its final line break
    // then has one line fewer, and empty input gives one empty line.
    lines.push_back(bytes.substr(from));
    return lines;
}

TEST(CliRename, UpdatesEveryPlaceAndPrintsEachChange) {
    TempFolder dir;
    const std::string project = dir.file("every.dvb");
    writeBytes(project, fixtureBytes("references/every_field.dvb"));
    const CliRun r = runCli(dir, {"rename", project, "Images", "logo", "title_logo"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // The object's own ID comes first, then each field that named it. The first line still calls
    // the image "logo", the ID it had before the change. Layers count from 0, so Layers(2) is the
    // scene's third layer.
    EXPECT_EQ(r.out, "Images \"logo\" ID: \"logo\" -> \"title_logo\"\n"
                     "Buttons \"Start\" Template: \"logo\" -> \"title_logo\"\n"
                     "Buttons \"Start\" Icon: \"logo\" -> \"title_logo\"\n"
                     "Cursors \"arrow\" Image: \"logo\" -> \"title_logo\"\n"
                     "Texts \"txtCap\" Select: \"logo\" -> \"title_logo\"\n"
                     "Sprites \"hero\" Image: \"logo\" -> \"title_logo\"\n"
                     "Scenes \"title\" Layers(2).ObjectID: \"logo\" -> \"title_logo\"\n");
    const auto got = linesOf(readBytes(project));
    const auto expected = linesOf(fixtureBytes("references/every_field_logo_renamed.dvb"));
    // Must stop the test on a mismatch, because the loop below indexes both lists by got's size.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i], expected[i]) << "line " << i + 1;

    // Renaming back gives the file it started from.
    ASSERT_EQ(runCli(dir, {"rename", project, "Images", "title_logo", "logo"}).exitCode, 0);
    // Compares whole files, so a byte changed outside the renamed fields by either run fails here
    // too.
    EXPECT_EQ(readBytes(project), fixtureBytes("references/every_field.dvb"));
}

TEST(CliRename, AnIdTakenAlreadyNeedsToBeAllowed) {
    TempFolder dir;
    const std::string project = dir.file("every.dvb");
    const std::string before = fixtureBytes("references/every_field.dvb");
    writeBytes(project, before);
    mirelle::testsupport::expectRefusal(
        runCli(dir, {"rename", project, "Images", "logo", "backdrop"}), 1,
        "another image has the ID \"backdrop\" already");
    // A refused rename must leave the file byte for byte as it was; the run below also relies on
    // starting from that state.
    EXPECT_EQ(readBytes(project), before);

    // The same rename with the option added, so the option alone accounts for the different
    // result.
    const CliRun r =
        runCli(dir, {"rename", "--allow-duplicate", project, "Images", "logo", "backdrop"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    mirelle::Project p = mirelle::testsupport::readOk(readBytes(project));
    // A reference holds nothing but the ID, so once both images share it, the cursor's field no
    // longer tells which of the two it meant.
    EXPECT_EQ(p.Cursors[0].Image, "backdrop");
    EXPECT_EQ(p.Images[0].ID, "backdrop"); // both images are "backdrop" now
    EXPECT_EQ(p.Images[1].ID, "backdrop");
}

// The new ID is of course in use, by the object itself; that must not count as a duplicate, so no
// --allow-duplicate is needed and the run succeeds.
TEST(CliRename, RenamingToItsOwnIdChangesNothing) {
    TempFolder dir;
    const std::string project = dir.file("every.dvb");
    writeBytes(project, fixtureBytes("references/every_field.dvb"));
    const CliRun r = runCli(dir, {"rename", project, "Fonts", "serif", "serif"});
    EXPECT_EQ(r.exitCode, 0);
    // Joined so that one check covers both streams: there is no change to list and nothing to
    // complain of.
    EXPECT_EQ(r.out + r.err, "");
    EXPECT_EQ(readBytes(project), fixtureBytes("references/every_field.dvb"));
}

TEST(CliWhere, PrintsThePlacesNamingTheObject) {
    TempFolder dir;
    const std::string project = dir.file("every.dvb");
    writeBytes(project, fixtureBytes("references/every_field.dvb"));
    struct Case {
        const char* category;
        const char* id;
        const char* out;
    };
    // "txtCap" is named in two places and gets a line for each. "txtBye" is named nowhere, and its
    // expected output is empty.
    const Case cases[] = {
        {"Fonts", "serif", "Texts \"txtCap\" FontID\n"},
        {"Texts", "txtCap", "Buttons \"Start\" Caption\nScenes \"title\" Layers(0).ObjectID\n"},
        {"Buttons", "Start", "Scenes \"title\" Layers(3).ObjectID\n"},
        {"Texts", "txtBye", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const CliRun r = runCli(dir, {"where", project, c.category, c.id});
        // An object that nothing names is an answer, not an error: exit code 0 and no output. An
        // ID that does not exist is refused with 1, as the "nosuch" row of the next test shows.
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
    }
}

TEST(CliReferences, RefusalsExitWithOneLineAndLeaveTheProject) {
    TempFolder dir;
    const std::string before = fixtureBytes("references/every_field.dvb");
    writeBytes(dir.file("every.dvb"), before);
    // Each row gives a label for the trace, the arguments, the exit code and a piece of the
    // message. Code 2 goes with arguments that are wrong in themselves, such as "images" for
    // "Images" or an ID with a blank; code 1 with a missing project, an absent object or a button
    // that would change kind. A leading "_" marks a hot spot among the buttons, so "Start" to
    // "_Start" and "_door" to "door" are both refused.
    const mirelle::testsupport::Refusal cases[] = {
        {"an unknown category", {"where", "@/every.dvb", "images", "logo"}, 2, "'images'"},
        {"no such object", {"where", "@/every.dvb", "Images", "nosuch"}, 1, "'nosuch'"},
        {"a missing project", {"where", "@/none.dvb", "Images", "logo"}, 1, "none.dvb"},
        {"where without an ID", {"where", "@/every.dvb", "Images"}, 2, "where takes"},
        {"rename from standard input", {"rename", "-", "Images", "logo", "x"}, 2, "standard input"},
        {"rename without NEW", {"rename", "@/every.dvb", "Images", "logo"}, 2, "rename takes"},
        {"no such object", {"rename", "@/every.dvb", "Images", "nosuch", "x"}, 1, "'nosuch'"},
        {"an empty ID", {"rename", "@/every.dvb", "Images", "logo", ""}, 2, "empty"},
        {"\"null\"", {"rename", "@/every.dvb", "Images", "logo", "null"}, 2, "null"},
        {"a blank", {"rename", "@/every.dvb", "Images", "logo", "my logo"}, 2, "blank"},
        {"a quote", {"rename", "@/every.dvb", "Images", "logo", "a\"b"}, 2, "double quote"},
        {"a line break", {"rename", "@/every.dvb", "Images", "logo", "a\nb"}, 2, "control"},
        {"not 8-bit", {"rename", "@/every.dvb", "Images", "logo", "logo\u4e00"}, 2, "cannot hold"},
        {"a button made a hot spot",
         {"rename", "@/every.dvb", "Buttons", "Start", "_Start"},
         1,
         "cannot begin with \"_\""},
        {"a hot spot made a button",
         {"rename", "@/every.dvb", "Buttons", "_door", "door"},
         1,
         "hot spot"},
        {"an unknown option",
         {"rename", "--force", "@/every.dvb", "Images", "a", "b"},
         2,
         "--force"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        mirelle::testsupport::expectRefusal(
            runCli(dir, mirelle::testsupport::inScratch(dir, c.args)), c.exitCode, c.inMessage);
        // Checked after every row, because the rows share one project file: a row that wrote to it
        // is then named by its own trace.
        EXPECT_EQ(readBytes(dir.file("every.dvb")), before);
    }
}

} // namespace
