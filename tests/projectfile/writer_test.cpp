// What the writer refuses rather than writing a file that reads back differently, and the
// progress both directions report.

#include "dvb_fixtures.h"
#include "fileio/read_file.h"
#include "model/scripted_prompts.h"
#include "projectfile/project_reader.h"
#include "projectfile/project_writer.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

using namespace mirelle;
using mirelle::test::fixture;
using mirelle::test::place;

namespace {

// One row of the refusal table. GoogleTest needs each name to be unique and made of letters,
// digits or underscores. change is a plain function pointer, so its lambdas capture nothing and
// work only on the project from sample(). error is the whole message, compared for equality.
struct Refusal {
    const char* name;
    void (*change)(Project&);
    std::string error;
};

// GoogleTest prints a parameter with this when a test fails; without it the row would show as raw
// bytes.
std::ostream& operator<<(std::ostream& os, const Refusal& r) {
    return os << r.name;
}

// One opened object of each kind the refusals touch.
Project sample() {
    // Each object is the first of its kind but lies in a slot whose number is not its place:
    // button 1 is in slot 2, animation 1 in slot 4, scene 1 in slot 7, layer 1 in slot 2 and
    // custom filter 1 in slot 3. A message that gave the slot instead of the place would fail the
    // comparison.
    Project p = test::newProject("Sample", "/p/sample.dvb", "/p/out");
    place(p, Category::Buttons, p.Buttons, 2, "Play").Caption = "txtPlay";
    SpriteRec& hero = place(p, Category::Sprites, p.Sprites, 0, "hero");
    hero.Animations[4].InUse = true;
    hero.Animations[4].ID = "walk";
    SceneRec& title = place(p, Category::Scenes, p.Scenes, 7, "title");
    title.Layers[2] = {true, 1, "txtPlay"};
    p.LogSettings.CustomFilter[3] = {true, "texture"};
    p.LogSettings.CustomFilterCount = 1;
    return p;
}

class WriterRefuses : public ::testing::TestWithParam<Refusal> {};

// The unchanged sample must serialise first, which pins the later error on the change alone. The
// bytes must be empty after a refusal, so that nobody can write half a project by overlooking the
// error.
TEST_P(WriterRefuses, NamingTheObjectAndField) {
    Project p = sample();
    ASSERT_FALSE(serializeProject(p).error);
    GetParam().change(p);
    const SerializeResult s = serializeProject(p);
    ASSERT_TRUE(s.error);
    EXPECT_EQ(*s.error, GetParam().error);
    EXPECT_TRUE(s.bytes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    ProjectFile, WriterRefuses,
    ::testing::Values(
        Refusal{"QuoteInProjectName", [](Project& p) { p.ProjectName = "The \"Best\" Game"; },
                "the project name contains a double quote, which the project file cannot hold"},
        Refusal{"QuoteInCaption", [](Project& p) { p.Buttons[2].Caption = "say \"hi\""; },
                "the Caption of button 1 (\"Play\") contains a double quote, which the project "
                "file cannot hold"},
        Refusal{"QuoteInAnimationID", [](Project& p) { p.Sprites[0].Animations[4].ID = "w\"k"; },
                "the ID of animation 1 (\"w\"k\") of sprite 1 (\"hero\") contains a double "
                "quote, which the project file cannot hold"},
        Refusal{"QuoteInLayer", [](Project& p) { p.Scenes[7].Layers[2].ObjectID = "\""; },
                "the ObjectID of layer 1 of scene 1 (\"title\") contains a double quote, which "
                "the project file cannot hold"},
        Refusal{"QuoteInCustomFilter",
                [](Project& p) { p.LogSettings.CustomFilter[3].Name = "\"texture\""; },
                "the Name of custom filter 1 contains a double quote, which the project file "
                "cannot hold"},
        Refusal{"QuoteInRootFolder", [](Project& p) { p.AppSettings.RootFolder = "C:\\\"x"; },
                "the RootFolder of the application settings contains a double quote, which the "
                "project file cannot hold"},
        Refusal{"SpriteWith101Animations",
                [](Project& p) {
                    // Animations has 101 elements, one more than a file can hold, so marking them
                    // all is enough to go over the limit.
                    for (auto& a : p.Sprites[0].Animations)
                        a.InUse = true;
                },
                "sprite 1 (\"hero\") has 101 animations, more than the 100 a project file can "
                "hold"},
        Refusal{"ListEntryOutsideTheTable",
                [](Project& p) {
                    // The title scene is already in the list, so this becomes entry 2. Only the
                    // list grows; no record is made for the ghost.
                    p.list(Category::Scenes).push_back({"ghost", 101});
                },
                "entry 2 of the scene list names slot 101, which does not exist"}),
    [](const auto& info) { return std::string(info.param.name); });

// A refused project never reaches the disk: the file there stays as it was.
TEST(ProjectFile, RefusedWriteLeavesTheOldFile) {
    const testsupport::TempFolder folder;
    const std::string path = folder.file("game.dvb");
    Project p = sample();
    ASSERT_FALSE(writeProjectFile(p, path));
    const std::string before = readWholeFile(path).bytes;
    // Ties the old file to the serialiser's output, so the last check compares with a complete
    // project and not with an empty or failed read.
    EXPECT_EQ(before, serializeProject(p).bytes);

    p.Buttons[2].Caption = "\"";
    const auto error = writeProjectFile(p, path);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->path, path);
    EXPECT_NE(error->reason.find("the Caption of button 1 (\"Play\")"), std::string::npos);
    EXPECT_EQ(readWholeFile(path).bytes, before);
}

// Labels in the order they were shown, and the bar's value whenever a label changed.
struct Steps {
    std::vector<std::string> labels;
    std::vector<int> valueAtLabel;
    int maximum = 0;
    int finalValue = 0;
};

Steps stepsOf(const ScriptedPrompts& prompts) {
    Steps s;
    for (const auto& e : prompts.progress) {
        // A label repeated by the following events counts once, at the value of its first event,
        // and an event without a label starts nothing. Events (A, 0), (A, 1), (empty, 2), (B, 3)
        // give labels A, B with values 0, 3.
        if (!e.label.empty() && (s.labels.empty() || s.labels.back() != e.label)) {
            s.labels.push_back(e.label);
            s.valueAtLabel.push_back(e.value);
        }
        // Taken from every event, labelled or not, so the last step shows even when no new label
        // comes with it.
        s.maximum = e.maximum;
        s.finalValue = e.value;
    }
    return s;
}

// Eleven labels, one for each section including the empty ones, which is why the expected values
// at the labels repeat.
std::vector<std::string> labels(const std::string& verb) {
    std::vector<std::string> l = {verb + " Application Data..."};
    for (const char* word :
         {"Button", "Image", "Cursor", "Text", "Font", "Music", "SFX", "Sprite", "Scene"})
        l.push_back(verb + " " + word + " Data...");
    l.push_back(verb + " Log Data...");
    return l;
}

TEST(ProjectFile, ProgressCountsOneStepPerRecordInBothDirections) {
    Project p = test::newProject("Three", "/p/three.dvb", "/p/out");
    for (int slot : {0, 1, 2})
        place(p, Category::Buttons, p.Buttons, slot, "b" + std::to_string(slot));
    place(p, Category::Cursors, p.Cursors, 0, "c");
    SpriteRec& s = place(p, Category::Sprites, p.Sprites, 0, "s");
    s.Animations[0].InUse = true; // nested groups are not steps of their own
    s.Animations[0].Frames[0].InUse = true;

    ScriptedPrompts saving;
    std::string bytes;
    {
        // The block ends the bar's life before its events are examined; bytes is declared outside
        // because the loading half reads it.
        const auto bar = saving.openProgress("Saving Data...");
        const SerializeResult out = serializeProject(p, bar.get());
        ASSERT_FALSE(out.error);
        bytes = out.bytes;
    }
    const Steps w = stepsOf(saving);
    EXPECT_EQ(w.labels, labels("Saving"));
    // One step for the application data, three buttons, one cursor, one sprite and one step for
    // the log make 7.
    EXPECT_EQ(w.maximum, 7);
    // Application 0 -> 1, buttons 1 -> 4, images none, cursor 4 -> 5, sprite 5 -> 6.
    EXPECT_EQ(w.valueAtLabel, (std::vector<int>{0, 1, 4, 4, 5, 5, 5, 5, 5, 6, 6}));
    EXPECT_EQ(w.finalValue, 7);

    ScriptedPrompts loading;
    {
        const auto bar = loading.openProgress("Loading Data...");
        Project r;
        ASSERT_EQ(readProject(bytes, r, bar.get()).status, ReadStatus::Ok);
    }
    const Steps rd = stepsOf(loading);
    EXPECT_EQ(rd.labels, labels("Loading"));
    EXPECT_EQ(rd.maximum, 7);
    EXPECT_EQ(rd.valueAtLabel, w.valueAtLabel);
    EXPECT_EQ(rd.finalValue, 7);
}

} // namespace
