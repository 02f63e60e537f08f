// mirelle-cli on the hand-made projects of fixtures/conformance: each folder holds project.dvb,
// the eleven engine files derived by hand from it, and outdir.txt, the output folder below a
// scratch folder (so that the project's root folder occurs in it and the data subfolder is
// known). Damaged variants of the same projects must fail with one line and write nothing.
#include "support/cli_run.h"
#include "support/conformance_fixtures.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using mirelle::testsupport::CliRun;
using mirelle::testsupport::readBytes;
using mirelle::testsupport::runCli;
using mirelle::testsupport::TempFolder;
using mirelle::testsupport::writeBytes;

// Two groups of tests drive the command line through generate. The parameterised runs compare
// output byte for byte with the fixtures, while damaged inputs, whether truncated or edited, all
// pass through expectRefused. Every run has its own scratch folder, so tests share only constants
// and fixture files. An edited case goes from a row of Damages through damaged, which returns the
// changed bytes, to expectRefused, which writes them to disk and runs the program on them.
const fs::path Root = mirelle::testsupport::conformanceRoot();

std::string fixture(const std::string& project, const std::string& file) {
    return mirelle::testsupport::conformanceFile(project, file);
}

// Line ends at the end of outdir.txt are stripped, however many there are, because they would
// otherwise become part of the folder name: "a/b\r\n" gives "a/b".
std::string outdirOf(const std::string& project) {
    std::string rel = fixture(project, "outdir.txt");
    while (!rel.empty() && (rel.back() == '\n' || rel.back() == '\r'))
        rel.pop_back();
    return rel;
}

CliRun generate(const TempFolder& scratch, const std::string& project, const std::string& outdir) {
    return runCli(scratch, {"generate", project, outdir});
}

// Compares bytes, so a changed line end counts as a difference. The trace names the engine file in
// a failure message.
void expectElevenFiles(const std::string& project, const std::string& outdir) {
    for (const char* name : mirelle::testsupport::EngineFileNames) {
        SCOPED_TRACE(name);
        EXPECT_EQ(readBytes(outdir + "/" + name), fixture(project, name));
    }
    // The loop above looks only at expected names; this count catches an extra entry, such as a
    // temporary file left behind. The iterator does not descend into subfolders and throws when
    // outdir does not exist, so the caller checks the exit code first.
    EXPECT_EQ(std::distance(fs::directory_iterator(outdir), fs::directory_iterator{}), 11);
}

class Conformance : public ::testing::TestWithParam<std::string> {};

// The project as written, and where the reader takes a looser spelling, the file the editor would
// save after opening it: both generate the same data.
TEST_P(Conformance, GeneratesTheElevenFilesDerivedByHand) {
    for (const char* file : {"project.dvb", "expected_rewrite.dvb"}) {
        const fs::path project = Root / GetParam() / file;
        // A folder may lack the rewritten file, in which case only the project as written is run.
        if (!fs::exists(project))
            continue;
        SCOPED_TRACE(file);
        // A new folder for each of the two inputs keeps the second run from passing on files that
        // the first one wrote.
        TempFolder dir;
        const std::string outdir = dir.file(outdirOf(GetParam()));
        const CliRun r = generate(dir, project.string(), outdir);
        // Must be fatal: after a failed run there may be no folder for expectElevenFiles to list.
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "");
        expectElevenFiles(GetParam(), outdir);
    }
}

// The fixture folder's name becomes the test's name, and GoogleTest accepts only letters, digits
// and underscores there, so a new folder must be named accordingly.
INSTANTIATE_TEST_SUITE_P(Cli, Conformance,
                         ::testing::ValuesIn(mirelle::testsupport::conformanceProjects()),
                         [](const auto& info) { return info.param; });

// A refusal: exit 1, exactly one non-empty line on stderr, nothing on stdout, and no engine
// file (nor a temporary one) in the fresh output folder.
void expectRefused(const std::string& bytes, const std::string& what) {
    SCOPED_TRACE(what);
    TempFolder dir;
    writeBytes(dir.file("damaged.dvb"), bytes);
    const std::string outdir = dir.file("out");
    const CliRun r = generate(dir, dir.file("damaged.dvb"), outdir);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    // A lone line end has size 1, so more than 1 means that there is some text before it.
    EXPECT_GT(r.err.size(), 1u);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.err.back(), '\n');
    // Both outcomes are accepted: refused before the folder was created, or created and left
    // empty.
    EXPECT_TRUE(!fs::exists(outdir) || fs::is_empty(outdir));
}

// Every proper prefix of a project file, cut at a line end, stops before the sequence ends.
TEST_P(Conformance, EveryTruncationAtALineEndIsRefused) {
    const std::string bytes = fixture(GetParam(), "project.dvb");
    // The bound leaves out the last line end, since cutting there gives the whole, valid file.
    // With "a\r\nb\r\n" (6 bytes) the first find gives 1 and cuts after byte 3; the next gives 4,
    // and 4 + 2 is not below 6, so the loop ends. This relies on the fixture ending in "\r\n".
    for (std::size_t at = bytes.find("\r\n"); at + 2 < bytes.size();
         at = bytes.find("\r\n", at + 2))
        expectRefused(bytes.substr(0, at + 2), "cut after byte " + std::to_string(at + 2));
    // The loop keeps at least one line, so the empty prefix needs its own call.
    expectRefused("", "empty file");
}

std::string times(int n, const std::string& s) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// Only the first occurrence of find is replaced, so it must hold enough context to be met first at
// the intended place.
struct Edit {
    std::string find, replace;
};

struct Damage {
    const char* name;
    const char* project;
    std::vector<Edit> edits;
};

// Edits apply in order, each to the result of the one before. A find text that is absent fails the
// test, so a changed fixture cannot quietly turn a damage into no damage.
std::string damaged(const Damage& d) {
    std::string bytes = fixture(d.project, "project.dvb");
    for (const Edit& e : d.edits) {
        const auto at = bytes.find(e.find);
        EXPECT_NE(at, std::string::npos) << d.name << ": " << e.find;
        if (at != std::string::npos)
            bytes.replace(at, e.find.size(), e.replace);
    }
    return bytes;
}

// Serves both as the text to find and as the row to repeat, so it must match the fixture exactly.
const std::string CursorLine = "\"arrow\",\"\",1\r\n";
const std::string FilterLine = "\"Loading\"\r\n";

// Rows about slots raise the count and the number of lines together, so that only the limit can be
// the reason for refusal. For cursors, 2 becomes 27 and one line becomes 26: 2 - 1 + 26 = 27. For
// custom filters, 4 becomes 52 and one line becomes 49: 4 - 1 + 49 = 52. The NUL row passes its
// length, 14, because a plain literal would end at the NUL.
const Damage Damages[] = {
    {"letter in a coordinate", "buttons_splash", {{"\"Start\",10,", "\"Start\",1O,"}}},
    {"letter in a header count", "texts_audio", {{"\r\n5\r\n3\r\n", "\r\n5x\r\n3\r\n"}}},
    {"screen width beyond 16 bits", "buttons_splash", {{"32767,-32768,32,", "32768,-32768,32,"}}},
    {"frame below 16 bits", "sprites_scenes", {{"\r\n-32768\r\n", "\r\n-32769\r\n"}}},
    {"SoundMix beyond 32 bits", "buttons_splash", {{"2147483647,", "2147483648,"}}},
    {"SoundMix below 32 bits", "texts_audio", {{"-2147483648,", "-2147483649,"}}},
    {"32-bit value in SoundChannels", "buttons_splash", {{"2147483647,16,", "0,2147483647,"}}},
    {"word where a number belongs",
     "texts_audio",
     {{"\"m1\",\"null\",0,", "\"m1\",\"null\",zero,"}}},
    {"missing closing quote at the end",
     "sprites_scenes",
     {{"\"comma, inside\"\r\n\"\"\r\n", "\"comma, inside\"\r\n\"\r\n"}}},
    {"file ends inside a quoted text",
     "sprites_scenes",
     {{"\"Level 2 load\"\r\n\"comma, inside\"\r\n\"\"\r\n", "\"Level 2 lo"}}},
    {"missing comma between fields",
     "buttons_splash",
     {{"\"hand, pointer\",\"alpha\"", "\"hand, pointer\"\"alpha\""}}},
    {"one more text than there are",
     "buttons_splash",
     {{"\r\n3\r\n1\r\n0\r\n", "\r\n3\r\n2\r\n0\r\n"}}},
    {"one more custom filter than there are",
     "sprites_scenes",
     {{"\r\n4\r\n\"Loading\"", "\r\n5\r\n\"Loading\""}}},
    {"one more frame than there are", "sprites_scenes", {{"\"walk\",3\r\n", "\"walk\",4\r\n"}}},
    {"one more layer than there are", "sprites_scenes", {{"\"void\",1,0,0", "\"void\",1,0,1"}}},
    {"negative animation count",
     "sprites_scenes",
     {{"\"empty sprite\",\"\",\"null\",-32768,32767,0,0",
       "\"empty sprite\",\"\",\"null\",-32768,32767,0,-1"}}},
    {"more cursors than slots",
     "buttons_splash",
     {{"\r\n7\r\n2\r\n", "\r\n7\r\n27\r\n"}, {CursorLine, times(26, CursorLine)}}},
    {"more buttons than slots",
     "texts_audio",
     {{"\"Texts & Audio\"\r\n\"/srv/qa1tx/texts audio.dvb\",\"/srv/qa1tx/out/\"\r\n1\r\n",
       "\"Texts & Audio\"\r\n\"/srv/qa1tx/texts audio.dvb\",\"/srv/qa1tx/out/\"\r\n102\r\n"},
      {"\"_hot\",-7,-8,\"null\",-1,-32768,-1\r\n",
       times(102, "\"_hot\",-7,-8,\"null\",-1,-32768,-1\r\n")}}},
    {"more frames than slots",
     "sprites_scenes",
     {{"\"idle\",0\r\n", "\"idle\",102\r\n" + times(102, "1\r\n")}}},
    {"more layers than slots",
     "sprites_scenes",
     {{"\"void\",1,0,0\r\n", "\"void\",1,0,102\r\n" + times(102, "\"x\",1\r\n")}}},
    {"more custom filters than slots",
     "sprites_scenes",
     {{"\r\n4\r\n\"Loading\"\r\n", "\r\n52\r\n" + times(49, FilterLine)}}},
    {"splash flag set without line B", "sprites_scenes", {{",60,0\r\n44100,", ",60,1\r\n44100,"}}},
    {"splash flag cleared before line B",
     "texts_audio",
     {{",0,1,0,1\r\n800,", ",0,1,0,0\r\n800,"}}},
    {"hot spot ID on a button line", "buttons_splash", {{"\"Start\",", "\"_Start\","}}},
    {"button ID on a hot spot line", "buttons_splash", {{"\"_exit\",", "\"exit\","}}},
    {"NUL byte in a number",
     "empty_null_root",
     {{"\"null\",0,0,0,1", std::string("\"null\",0,0,\0,1", 14)}}},
};

// The checks inside are not fatal, so one run reports every row that fails, each under its name.
TEST(CliConformance, DamagedProjectsAreRefused) {
    for (const Damage& d : Damages)
        expectRefused(damaged(d), d.name);
}

} // namespace
