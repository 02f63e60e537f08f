// Projects as JSON: export then import gives the same project file byte for byte, for every
// project file the tests hold and for random projects; a damaged document is refused with the
// JSON path of every fault.
#include "dvb_fixtures.h"
#include "model/record_fields.h"
#include "projectfile/project_json.h"
#include "support/random_project.h"
#include "support/read_write.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace mirelle {
namespace {

namespace fs = std::filesystem;
using testsupport::readOk;
using testsupport::writeOk;

// A failed export is recorded as a test failure but does not stop the test, so the caller goes on
// with whatever bytes came back. The error is dereferenced only when the check fails, which is
// when there is one.
std::string exportOk(const Project& p) {
    SerializeResult s = projectToJson(p);
    EXPECT_FALSE(s.error) << *s.error;
    return s.bytes;
}

// Any problem reported by the import fails the test, and only the first is printed. The message
// after the check is evaluated only on failure, so front() is never called on an empty vector.
Project importOk(const std::string& json) {
    Project p;
    const std::vector<std::string> problems = projectFromJson(json, p);
    EXPECT_TRUE(problems.empty()) << problems.front();
    return p;
}

// Line breaks only where the editor keeps them, in a text's content: every other text is typed
// into a box of one line, and import refuses a line break there. The tests' projects hold them
// anywhere, so they are made blanks for the trip.
template <class Rec> void oneLine(Rec& r) {
    // The field table of the record type drives the loop, and f.text is a member pointer into the
    // record. Each CR and each LF becomes one blank, so "a\r\nb" turns into "a", two blanks and
    // "b", and the text keeps its length.
    for (const Field<Rec>& f : RecordFields<Rec>)
        if (f.kind == FieldKind::Text && !f.multiLine)
            std::replace_if((r.*f.text).begin(), (r.*f.text).end(),
                            [](char c) { return c == '\r' || c == '\n'; }, ' ');
}

// Works on its own copy and returns it. The caller must use that copy for both sides of a
// comparison, as expectRoundTrip does, since the original may still hold line breaks.
Project withOneLineTexts(Project p) {
    // These three texts are members of the project itself, not of a record that oneLine is run on,
    // so they are treated by hand.
    for (std::string* s : {&p.ProjectName, &p.ProjectPath, &p.OutputFolder}) {
        std::replace(s->begin(), s->end(), '\r', ' ');
        std::replace(s->begin(), s->end(), '\n', ' ');
    }
    oneLine(p.AppSettings);
    for (const Category c : AllCategories)
        visitTable(p, c, [&](auto& table) {
            // Only slots named by the category's list are cleaned, and an entry whose slot lies
            // outside the table is passed over, not used as an index.
            for (const ListEntry& e : p.list(c))
                if (e.slot >= 0 && e.slot < static_cast<int>(table.size()))
                    oneLine(table[static_cast<std::size_t>(e.slot)]);
        });
    // Cleaning a sprite's record covers its own text fields only. Its animations are records with
    // a field table of their own, so they need this second walk; the layers of a scene need the
    // same.
    for (const ListEntry& e : p.list(Category::Sprites))
        for (AnimationRec& a : p.Sprites[static_cast<std::size_t>(e.slot)].Animations)
            if (a.InUse)
                oneLine(a);
    for (const ListEntry& e : p.list(Category::Scenes))
        for (LayerRec& l : p.Scenes[static_cast<std::size_t>(e.slot)].Layers)
            if (l.InUse)
                oneLine(l);
    // Custom filters are cleaned whether they are in use or not, unlike animations and layers.
    for (CustomFilterRec& f : p.LogSettings.CustomFilter)
        oneLine(f);
    return p;
}

// The project file a project writes, again after a trip through JSON; and the document the
// imported project exports is the first one.
void expectRoundTrip(const Project& p) {
    // Expects a project that has already been through withOneLineTexts: with a line break in a
    // one-line text, the import would refuse the document.
    const std::string json = exportOk(p);
    const Project back = importOk(json);
    // Comparing inside EXPECT_TRUE keeps two whole files out of the failure message, where
    // EXPECT_EQ would print them.
    EXPECT_TRUE(writeOk(back) == writeOk(p)) << "the project file differs after the trip";
    // Catches a difference that shows in the document even when the project file's bytes agree.
    EXPECT_TRUE(exportOk(back) == json) << "the second export differs from the first";
}

TEST(ProjectJson, EveryProjectFileOfTheTestsSurvivesTheTrip) {
    // Counts only the files that made the trip, not those skipped along the way.
    int files = 0;
    for (const char* folder : {"fixtures", "fuzz_corpus"}) {
        const fs::path root = fs::path(MIRELLE_FIXTURES_DIR) / ".." / folder;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".dvb")
                continue;
            Project p;
            if (readProject(testsupport::readBytes(entry.path().string()), p).status !=
                ReadStatus::Ok)
                continue; // the damaged ones of the reader's tests
            SCOPED_TRACE(entry.path().string());
            if (serializeProject(p).error)
                continue; // a quote read from an unquoted field: no project file holds it
            expectRoundTrip(withOneLineTexts(p));
            ++files;
        }
    }
    // Without this lower bound the test would pass with nothing checked if the folders were empty
    // or every file were skipped.
    EXPECT_GT(files, 25);
}

TEST(ProjectJson, RandomProjectsSurviveTheTrip) {
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        // The trace puts the seed into each failure, so the project that caused it can be made
        // again.
        SCOPED_TRACE("seed " + std::to_string(seed));
        expectRoundTrip(withOneLineTexts(testsupport::RandomProject(seed).make()));
    }
}

// The layout itself, on a project with every category: what docs/project-json.md shows.
TEST(ProjectJson, TheLayoutOfAProjectWithEveryCategory) {
    // The comparison is of the whole text, so a change in key order, indentation or number style
    // fails here too, and all_categories.json has to change along with the exporter.
    EXPECT_EQ(exportOk(readOk(test::fixture("all_categories.dvb"))),
              test::fixture("all_categories.json"));
}

TEST(ProjectJson, ObjectsKeepTheirSlotsAndListOrder) {
    Project p = test::newProject("Order", "", "");
    // Slot 7 is filled before slot 2, so the order of placing runs against the order of the slots.
    // An import that sorted by slot would fail the list comparison below.
    test::place(p, Category::Fonts, p.Fonts, 7, "late").Path = "null";
    test::place(p, Category::Fonts, p.Fonts, 2, "early").Path = "null";
    const Project back = importOk(exportOk(p));
    EXPECT_EQ(back.list(Category::Fonts), p.list(Category::Fonts));
    EXPECT_TRUE(back.Fonts[7].InUse && back.Fonts[2].InUse);
    // An import that packed the objects into the first free slots would have put one of them here.
    EXPECT_FALSE(back.Fonts[0].InUse);
}

// One way to spoil a good document. The damage is done to the parsed JSON, and the problems are
// compared as a whole list, so a missing, extra or reordered message fails the case.
struct BadDocument {
    const char* what;
    std::function<void(nlohmann::json&)> damage;
    std::vector<std::string> problems;
};

TEST(ProjectJson, ADamagedDocumentIsRefusedWithThePathOfEachFault) {
    const nlohmann::json good =
        nlohmann::json::parse(exportOk(readOk(test::fixture("all_categories.dvb"))));
    const std::string many(101, 'x');
    // The indices rely on what all_categories.dvb holds: a second button, a second layer in the
    // first scene and exactly one cursor, for example. Changing that fixture can break these
    // cases.
    const BadDocument cases[] = {
        {"wrong type",
         [](auto& d) { d["Buttons"][1]["X"] = "12"; },
         {"/Buttons/1/X: expected a number from -32768 to 32767, found \"12\""}},
        {"out of range",
         [](auto& d) { d["Buttons"][1]["X"] = 40000; },
         {"/Buttons/1/X: expected a number from -32768 to 32767, found 40000"}},
        {"a fraction",
         [](auto& d) { d["Images"][0]["Alpha"] = 2.5; },
         {"/Images/0/Alpha: expected a number from -32768 to 32767, found 2.5"}},
        {"SoundMix is 32 bits",
         [](auto& d) { d["AppSettings"]["SoundMix"] = 2147483648; },
         {"/AppSettings/SoundMix: expected a number from -2147483648 to 2147483647, found "
          "2147483648"}},
        {"a text that is not one",
         [](auto& d) { d["Fonts"][0]["Path"] = nullptr; },
         {"/Fonts/0/Path: expected a text, found null"}},
        {"too many entries",
         [](auto& d) {
             // One cursor plus 25 copies makes 26, one over the limit. The copies also repeat the
             // first one's slot, yet only the count is expected as a problem.
             for (int i = 0; i < 25; ++i)
                 d["Cursors"].push_back(d["Cursors"][0]);
         },
         {"/Cursors: holds 26 entries, more than the 25 a project holds"}},
        {"too many frames",
         [](auto& d) { d["Sprites"][0]["Animations"][0]["Frames"] = std::vector<int>(101, 3); },
         {"/Sprites/0/Animations/0/Frames: holds 101 frame entries, more than the 100 a project "
          "holds"}},
        {"a slot beyond the table",
         [](auto& d) { d["Fonts"][0]["Slot"] = 26; },
         {"/Fonts/0/Slot: expected a slot number from 0 to 25, found 26"}},
        {"a slot taken twice",
         [](auto& d) { d["Buttons"][1]["Slot"] = 0; },
         {"/Buttons/1/Slot: slot 0 is already taken by /Buttons/0"}},
        {"a line break in an ID",
         [](auto& d) { d["Sprites"][0]["Animations"][0]["ID"] = "walk\r\nleft"; },
         {"/Sprites/0/Animations/0/ID: holds a line break, which a text of one line cannot hold"}},
        {"line breaks in every kind of one-line text",
         [](auto& d) {
             d["ProjectName"] = "a\nb";
             // A CR alone counts as a line break, just as the LF in the other texts does.
             d["AppSettings"]["WindowPropsCaption"] = "a\rb";
             d["Images"][0]["Path"] = "gfx/\na.png";
             // The break stands at the very end here and at the very start in the filter's name
             // below, so both edges of a text are covered.
             d["Scenes"][0]["Layers"][0]["ObjectID"] = "x\n";
             d["LogSettings"]["CustomFilter"][0]["Name"] = "\nfilter";
             // No expected problem names this field, so the same comparison also proves that its
             // line break is accepted.
             d["Texts"][0]["Content"] = "two\r\nlines"; // a text's content may
         },
         {"/ProjectName: holds a line break, which a text of one line cannot hold",
          "/AppSettings/WindowPropsCaption: holds a line break, which a text of one line cannot "
          "hold",
          "/Images/0/Path: holds a line break, which a text of one line cannot hold",
          "/Scenes/0/Layers/0/ObjectID: holds a line break, which a text of one line cannot hold",
          "/LogSettings/CustomFilter/0/Name: holds a line break, which a text of one line cannot "
          "hold"}},
        {"a double quote in a text",
         [](auto& d) { d["Texts"][0]["Content"] = "Say \"hi\""; },
         {"/Texts/0/Content: holds a double quote, which the project file cannot hold"}},
        {"a character beyond the 8-bit set",
         [](auto& d) { d["ProjectName"] = "Snow \xE2\x98\x83"; },
         {"/ProjectName: holds a character outside the 8-bit set (Windows-1252) that the project "
          "file holds"}},
        {"unknown version",
         [](auto& d) { d["Version"] = 2; },
         {"/Version: expected 1, the version this program reads, found 2"}},
        {"another kind of document",
         [](auto& d) { d["Format"] = "something else"; },
         {"/Format: expected \"Mirelle project\""}},
        {"a missing field and an unknown one",
         [](auto& d) {
             // A misspelt key is two faults: the real field is missing and the new one is unknown.
             // The missing one is expected first.
             d["Sprites"][0]["Animations"][0].erase("Play");
             d["Sprites"][0]["Animations"][0]["Plays"] = 1;
         },
         {"/Sprites/0/Animations/0/Play: missing", "/Sprites/0/Animations/0/Plays: unknown field"}},
        {"filters of the wrong length",
         [](auto& d) {
             // The braces make a JSON array of two numbers, where seven are wanted.
             d["LogSettings"]["TypeFilter"] = {1, 0};
         },
         {"/LogSettings/TypeFilter: expected an array of 7 numbers"}},
        {"faults in several places",
         [](auto& d) {
             // Two faults far apart must both be reported, so the import may not stop at the
             // first. The boolean also shows that true is not taken for the number 1.
             d["Scenes"][0]["Layers"][1]["ObjectType"] = true;
             d["LogSettings"]["CustomFilter"][0]["Name"] = 5;
         },
         {"/Scenes/0/Layers/1/ObjectType: expected a number from -32768 to 32767, found true",
          "/LogSettings/CustomFilter/0/Name: expected a text, found 5"}},
    };
    for (const BadDocument& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case damages a fresh copy, so the faults of one case do not carry over into the
        // next.
        nlohmann::json doc = good;
        c.damage(doc);
        Project p;
        EXPECT_EQ(projectFromJson(doc.dump(2), p), c.problems);
    }

    Project p;
    const std::vector<std::string> notJson = projectFromJson("{\"Format\": ", p);
    // Stops the test if there is no message, since the next line reads the first one.
    ASSERT_EQ(notJson.size(), 1u);
    // The input is 11 characters long, so the parser fails at column 12, just past its end.
    // Searching with rfind from position 0 tests only how the message starts, leaving the rest of
    // the parser's wording open.
    EXPECT_EQ(notJson[0].rfind("not JSON: parse error at line 1, column 12", 0), 0u) << notJson[0];
    // This is valid JSON, but its root is an array, so the fault is reported at the root path.
    EXPECT_EQ(projectFromJson("[1, 2]", p),
              std::vector<std::string>{"/: expected an object holding a project"});
}

// The project file cannot hold a double quote; a project read with one in it exports, so that
// the quote can be mended in the document, and comes back only once it is.
TEST(ProjectJson, AQuoteGoesOutToBeMendedButNotBackIn) {
    Project p = test::newProject("Quote", "", "");
    // The text sits in slot 4 but is entry 0 of the document's array, which lists only the objects
    // present. Hence the index 0 in the document and 4 in the project below.
    test::place(p, Category::Texts, p.Texts, 4, "greeting").Content = "Say \"hi\"";
    nlohmann::json doc = nlohmann::json::parse(exportOk(p));
    EXPECT_EQ(doc["Texts"][0]["Content"], "Say \"hi\"");
    Project back;
    EXPECT_EQ(projectFromJson(doc.dump(), back),
              std::vector<std::string>{
                  "/Texts/0/Content: holds a double quote, which the project file cannot hold"});
    doc["Texts"][0]["Content"] = "Say hi";
    // The mended text must come back in slot 4, the slot it left from.
    EXPECT_EQ(importOk(doc.dump()).Texts[4].Content, "Say hi");
}

} // namespace
} // namespace mirelle
