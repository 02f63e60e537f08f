// mirelle-cli check, export and import end to end: the binary on the hand-made projects, its
// reports, its exit statuses, and a damaged document that writes nothing.
#include "support/check_fixtures.h"
#include "support/cli_run.h"
#include "support/fixture_files.h"
#include "support/read_write.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using mirelle::testsupport::checkFixture;
using mirelle::testsupport::CliRun;
using mirelle::testsupport::fixtureBytes;
using mirelle::testsupport::readBytes;
using mirelle::testsupport::runCli;
using mirelle::testsupport::TempFolder;
using mirelle::testsupport::writeBytes;

// Exit status 1 means that the check ran and found something. The report goes to standard output
// and must match the same fixture that the library's own test compares with.
TEST(CliCheck, ReportsEveryPlantedFaultAndExitsOne) {
    TempFolder dir;
    writeBytes(dir.file("planted.dvb"), checkFixture("planted", dir));
    const CliRun r = runCli(dir, {"check", dir.file("planted.dvb")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, fixtureBytes("check/planted_report.txt"));
    EXPECT_EQ(r.err, "");
}

TEST(CliCheck, ACleanProjectExitsZeroAndPrintsNothing) {
    TempFolder dir;
    writeBytes(dir.file("clean.dvb"), checkFixture("clean", dir));
    for (const char* format : {"text", "json"}) {
        SCOPED_TRACE(format);
        const CliRun r = runCli(dir, {"check", "--format", format, dir.file("clean.dvb")});
        EXPECT_EQ(r.exitCode, 0);
        // Text output is empty without findings, but JSON output still has to be a document that
        // can be parsed, hence the empty array and its newline.
        EXPECT_EQ(r.out, std::string(format) == "json" ? "[]\n" : "");
        EXPECT_EQ(r.err, "");
    }
}

TEST(CliCheck, TheJsonReportHoldsTheSameFindings) {
    TempFolder dir;
    writeBytes(dir.file("planted.dvb"), checkFixture("planted", dir));
    // The option follows the project here and precedes it in the clean project's test: both orders
    // must work.
    const CliRun r = runCli(dir, {"check", dir.file("planted.dvb"), "--format", "json"});
    EXPECT_EQ(r.exitCode, 1);
    const nlohmann::json doc = nlohmann::json::parse(r.out);
    // The text report is rebuilt from the JSON fields, so both formats are held to one fixture.
    // Section "Buttons", ID "Start" and Field "ID" give: Buttons "Start" ID: followed by the
    // problem.
    std::string lines;
    for (const nlohmann::json& f : doc) {
        lines += f.at("Section").get<std::string>();
        // Findings about settings have a null ID, which get<std::string>() would throw on; their
        // lines go straight from section to field.
        if (!f.at("ID").is_null())
            lines += " \"" + f.at("ID").get<std::string>() + "\"";
        lines += " " + f.at("Field").get<std::string>() + ": " +
                 f.at("Problem").get<std::string>() + "\n";
    }
    EXPECT_EQ(lines, fixtureBytes("check/planted_report.txt"));
}

TEST(CliCheck, SaysSoWhenTheRootFolderIsNotHere) {
    TempFolder dir;
    std::string bytes = checkFixture("clean", dir);
    const std::string root = dir.file("root");
    // The fixture carries the scratch folder's own root path. It has to be found in the bytes,
    // since replace() throws when find() returns npos.
    bytes.replace(bytes.find(root), root.size(), "C:\\Games\\Clean");
    writeBytes(dir.file("clean.dvb"), bytes);
    const CliRun r = runCli(dir, {"check", dir.file("clean.dvb")});
    // A note is not a finding: the status stays 0, and the text goes to standard error so that
    // standard output holds nothing but the report.
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "mirelle-cli: note: the root folder \"C:\\Games\\Clean\" is not a folder on "
                     "this machine, so the project's paths were not looked for\n");
}

TEST(CliJson, ExportThenImportGivesTheSameProjectFile) {
    TempFolder dir;
    std::string game = fixtureBytes("cli/game.dvb");
    // 6 is the length of the @ROOT@ mark.
    game.replace(game.find("@ROOT@"), 6, "/home/ann/pipeline");
    writeBytes(dir.file("game.dvb"), game);
    const CliRun out = runCli(dir, {"export", dir.file("game.dvb"), dir.file("game.json")});
    // The import below reads the exported file, so a failed export ends the test here and shows
    // its message.
    ASSERT_EQ(out.exitCode, 0) << out.err;
    // Joined, the two streams need one comparison to show that both are empty.
    EXPECT_EQ(out.out + out.err, "");
    EXPECT_TRUE(nlohmann::json::accept(readBytes(dir.file("game.json"))));
    const CliRun in = runCli(dir, {"import", dir.file("game.json"), dir.file("back.dvb")});
    ASSERT_EQ(in.exitCode, 0) << in.err;
    EXPECT_EQ(in.out + in.err, "");
    // What saving the project gives: the hot spot's cursor, for one, is written as "null".
    EXPECT_EQ(readBytes(dir.file("back.dvb")),
              mirelle::testsupport::writeOk(mirelle::testsupport::readOk(game)));
}

// Starts from the export of a clean project, so the two edits are its only faults. Both must be
// named in one run, which shows that the import does not stop at the first.
TEST(CliJson, ADamagedDocumentNamesEachFaultAndWritesNothing) {
    TempFolder dir;
    writeBytes(dir.file("game.dvb"), checkFixture("clean", dir));
    ASSERT_EQ(runCli(dir, {"export", dir.file("game.dvb"), dir.file("game.json")}).exitCode, 0);
    nlohmann::json doc = nlohmann::json::parse(readBytes(dir.file("game.json")));
    // A valid JSON number, but above 32767, the largest that a signed 16-bit field holds.
    doc["Buttons"][0]["X"] = 40000;
    // JSON can escape a quote inside a text; the project file cannot hold one.
    doc["Fonts"][0]["Path"] = "fonts/\"serif\".ttf";
    writeBytes(dir.file("bad.json"), doc.dump(2));
    // An existing target shows that a refused import leaves the old bytes alone; the second import
    // below, to a name not yet taken, shows that it creates no file either.
    writeBytes(dir.file("old.dvb"), "the old file");

    const std::string bad = dir.file("bad.json");
    const CliRun r = runCli(dir, {"import", bad, dir.file("old.dvb")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "mirelle-cli: " + bad +
                         ": /Buttons/0/X: expected a number from -32768 to 32767, found 40000\n"
                         "mirelle-cli: " +
                         bad +
                         ": /Fonts/0/Path: holds a double quote, which the project file cannot "
                         "hold\n");
    EXPECT_EQ(readBytes(dir.file("old.dvb")), "the old file");
    EXPECT_EQ(runCli(dir, {"import", bad, dir.file("new.dvb")}).exitCode, 1);
    EXPECT_FALSE(fs::exists(dir.file("new.dvb")));
}

// Each case gives a label, the arguments, the exit status and a piece of the expected message;
// inScratch() turns "@" into the scratch folder. For check, a project that cannot be read exits
// with 2, because 1 already means findings. Export and import use 1 for work that failed and keep
// 2 for a wrong command line.
TEST(CliCommands, RefusalsExitWithOneLineAndWriteNothing) {
    TempFolder dir;
    writeBytes(dir.file("empty.dvb"), "");
    // The word "many" stands where a count belongs, so reading fails after two good lines.
    writeBytes(dir.file("damaged.dvb"), "\"P\"\r\n\"a\",\"b\"\r\nmany\r\n");
    writeBytes(dir.file("game.dvb"), checkFixture("clean", dir));
    // The document breaks off after its first key, so it fails as JSON before any field is looked
    // at.
    writeBytes(dir.file("notjson.json"), "{\"Format\": ");
    const mirelle::testsupport::Refusal cases[] = {
        {"check: a damaged project", {"check", "@/damaged.dvb"}, 2, "damaged.dvb"},
        {"check: an empty project", {"check", "@/empty.dvb"}, 2, "empty"},
        {"check: a missing project", {"check", "@/none.dvb"}, 2, "No such file"},
        {"check: no project", {"check"}, 2, "check takes a project file"},
        {"check: an unknown format", {"check", "--format", "xml", "@/game.dvb"}, 2, "xml"},
        {"check: a format without its value", {"check", "@/game.dvb", "--format"}, 2, "--format"},
        {"export: a damaged project", {"export", "@/damaged.dvb", "@/out.json"}, 1, "damaged"},
        {"export: no JSON file", {"export", "@/game.dvb"}, 2, "export takes"},
        {"export: an unwritable place", {"export", "@/game.dvb", "@/none/out.json"}, 1, "none"},
        {"import: not JSON", {"import", "@/notjson.json", "@/out.dvb"}, 1, "not JSON"},
        {"import: a missing document", {"import", "@/none.json", "@/out.dvb"}, 1, "none.json"},
        {"import: one operand too many", {"import", "@/a.json", "@/b.dvb", "@/c"}, 2, "import"},
        {"import: an unknown option", {"import", "--force", "@/a.json", "@/b.dvb"}, 2, "--force"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        mirelle::testsupport::expectRefusal(
            runCli(dir, mirelle::testsupport::inScratch(dir, c.args)), c.exitCode, c.inMessage);
        // Looked for after each case rather than once at the end, so the trace names the case that
        // left a file behind.
        EXPECT_FALSE(fs::exists(dir.file("out.json")));
        EXPECT_FALSE(fs::exists(dir.file("out.dvb")));
    }
}

} // namespace
