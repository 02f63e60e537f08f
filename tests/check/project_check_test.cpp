// The project check on hand-made projects: every kind of finding planted in one, none in the
// other, and the cases a project file cannot hold (unopened objects, a custom filter count
// that disagrees) made in memory.
#include "check/project_check.h"
#include "projectfile/project_reader.h"
#include "support/check_fixtures.h"
#include "support/project_fixtures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace mirelle {
namespace {

using testsupport::checkFixture;
using testsupport::TempFolder;

// Reads a fixture into a project. ASSERT cannot be used in a function that returns a value, so a
// failed read marks the test as failed and the project is still returned, however far it was
// filled.
Project readFixture(const std::string& name, const TempFolder& dir) {
    Project p;
    const ReadResult r = readProject(checkFixture(name, dir), p);
    EXPECT_EQ(r.status, ReadStatus::Ok) << (r.error ? r.error->message() : "");
    return p;
}

// The report as text, one finding to a line with a newline after each, so that no findings give an
// empty string. The order of the findings is kept and therefore compared too.
std::string lines(const CheckReport& report) {
    std::string out;
    for (const Finding& f : report.findings)
        out += f.line() + "\n";
    return out;
}

TEST(ProjectCheck, FindsEveryPlantedFaultAndNothingElse) {
    TempFolder dir;
    const CheckReport report = checkProject(readFixture("planted", dir));
    EXPECT_EQ(lines(report), testsupport::fixtureBytes("check/planted_report.txt"));
    // The message after << is evaluated only when the check fails, that is when there is a note,
    // so an empty one is not dereferenced.
    EXPECT_FALSE(report.note.has_value()) << *report.note;

    // Each finding leads to its object: the tab, the list entry and the slot behind it.
    const Finding& dup = report.findings.at(7);
    // The tab, entry and slot expected below belong to this finding alone, so the test stops here
    // if another one stands at index 7.
    ASSERT_EQ(dup.line(), "Buttons \"Start\" ID: entry 1 of the list has the same ID");
    EXPECT_EQ(dup.tab, tabOf(Category::Buttons));
    EXPECT_EQ(dup.entry, 1);
    EXPECT_EQ(dup.slot, 1);
    EXPECT_EQ(report.findings.front().tab, AppSettingsTab);
    EXPECT_EQ(report.findings.back().tab, LogSettingsTab);
    // A finding about settings has no list entry, which -1 marks.
    EXPECT_EQ(report.findings.back().entry, -1);
}

TEST(ProjectCheck, ACleanProjectHasNoFindings) {
    TempFolder dir;
    const CheckReport report = checkProject(readFixture("clean", dir));
    // Comparing the text rather than the number of findings makes a failure show what was found.
    EXPECT_EQ(lines(report), "");
    EXPECT_FALSE(report.note.has_value()) << *report.note;
}

TEST(ProjectCheck, TheJsonReportHoldsTheSameFindings) {
    TempFolder dir;
    const CheckReport report = checkProject(readFixture("planted", dir));
    const nlohmann::json doc = nlohmann::json::parse(findingsAsJson(report.findings));
    ASSERT_TRUE(doc.is_array());
    // The loop indexes the findings by the size of the document, so the two must agree before it
    // starts.
    ASSERT_EQ(doc.size(), report.findings.size());
    for (std::size_t i = 0; i < doc.size(); ++i) {
        SCOPED_TRACE(report.findings[i].line());
        const nlohmann::json& item = doc[i];
        const Finding& f = report.findings[i];
        EXPECT_EQ(item.at("Section"), f.section());
        EXPECT_EQ(item.at("Field"), f.field);
        EXPECT_EQ(item.at("Problem"), f.problem);
        // Without a list entry the three keys are still present, but null: at() throws on a key
        // that is not there.
        if (f.entry < 0) {
            EXPECT_TRUE(item.at("Entry").is_null() && item.at("Slot").is_null() &&
                        item.at("ID").is_null());
        } else {
            EXPECT_EQ(item.at("Entry"), f.entry);
            EXPECT_EQ(item.at("Slot"), f.slot);
            EXPECT_EQ(item.at("ID"), f.id);
        }
    }
    // No findings must give an empty array, not null.
    EXPECT_EQ(nlohmann::json::parse(findingsAsJson({})), nlohmann::json::array());
}

// A root folder that cannot be used gives one note for the whole project and no finding for the
// icon path. The last case has the same unusable root as the first, but a path of "null", so even
// the note is left out.
TEST(ProjectCheck, PathsAreOnlyLookedForBelowARootFolderThatIsHere) {
    struct Case {
        const char* root;
        const char* iconPath;
        std::optional<std::string> note;
    };
    const Case cases[] = {
        {"/no/such/folder", "gfx/icon.ico",
         "the root folder \"/no/such/folder\" is not a folder on this machine, so the project's "
         "paths were not looked for"},
        {"C:\\Games\\Demo", "gfx\\icon.ico",
         "the root folder \"C:\\Games\\Demo\" is not a folder on this machine, so the project's "
         "paths were not looked for"},
        {"", "gfx/icon.ico", "the project names no root folder, so its paths were not looked for"},
        {"/no/such/folder", "null", std::nullopt}, // nothing to look for, nothing to say
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        Project p = testsupport::freshProject();
        p.AppSettings.RootFolder = c.root;
        p.AppSettings.WindowPropsIcon = c.iconPath;
        const CheckReport report = checkProject(p);
        EXPECT_EQ(lines(report), "");
        // Both sides are optionals: nullopt equals only a missing note, so the last case also
        // fails on an empty text.
        EXPECT_EQ(report.note, c.note);
    }
}

// The button refers to a cursor whose ID is in the list but which is not in use. The reference
// must be reported as unknown, and the cursor's own missing image must not be reported at all.
TEST(ProjectCheck, UnopenedObjectsAreNeitherCheckedNorFound) {
    Project p = testsupport::freshProject();
    ButtonRec& b = testsupport::place(p, Category::Buttons, p.Buttons, 0, "Start");
    b.Cursor = "arrow";
    // With the other references set to "null", Cursor is the only one left to report.
    b.Template = b.Icon = b.Caption = "null";
    b.SoundUp = b.SoundDown = b.SoundOver = b.SoundDisabled = "null";
    // An added cursor never opened still holds what its slot held: it names nothing.
    CursorRec& unopened = testsupport::place(p, Category::Cursors, p.Cursors, 3, "arrow");
    unopened.InUse = false;
    unopened.IsNew = true;
    unopened.Image = "missing";
    // The log settings as the filter dialogs leave them, but for a count gone wrong.
    p.LogSettings.CustomFilter[4] = {true, "Loading"};
    // One slot was filled above, so a count of 2 disagrees with the slots by one.
    p.LogSettings.CustomFilterCount = 2;
    EXPECT_EQ(lines(checkProject(p)),
              "Buttons \"Start\" Cursor: no cursor has the ID \"arrow\"\n"
              "LogSettings CustomFilterCount: is 2, but 1 custom filter is in use\n");
}

// What a hand-edited file can hold and the editor cannot make: a line break in a text of one
// line, an empty ID, a path that leads away from the root folder by its words alone (found
// without looking for the file), a bound image on a scene layer. Names holding control
// characters are shown escaped.
TEST(ProjectCheck, WhatOnlyAHandEditedFileHolds) {
    Project p = testsupport::freshProject();
    p.AppSettings.RootFolder = "/no/such/folder";
    p.AppSettings.WindowPropsCaption = "Demo\r\nTwo";
    const auto image = [&](int slot, const std::string& id, const std::string& path, Int16 bound) {
        ImageRec& r = testsupport::place(p, Category::Images, p.Images, slot, id);
        r.Path = path;
        r.Bound = bound;
    };
    image(0, "logo", "/abs/logo.png", 1);
    image(1, "bg", "..\\..\\bg.png", 0);
    image(2, "tile", "gfx/../tile.png", 0); // stays below the root
    image(3, "far", "gfx/../../far.png", 0);
    image(4, "drive", "C:\\Games\\x.png", 0);
    testsupport::place(p, Category::Fonts, p.Fonts, 0, "").Path = "null";
    testsupport::place(p, Category::Cursors, p.Cursors, 0, "arr\now\x1b[31m").Image = "null";
    TextRec& t = testsupport::place(p, Category::Texts, p.Texts, 0, "hello");
    t.Content = "two\r\nlines"; // a text's content has lines
    t.FontID = t.Select = "null";
    SceneRec& s = testsupport::place(p, Category::Scenes, p.Scenes, 0, "intro");
    s.Layers[0] = {true, 3, "logo"};
    s.Layers[1] = {true, 3, ""};
    s.Layers[2] = {true, 3, "bg"};
    EXPECT_EQ(lines(checkProject(p)),
              "AppSettings WindowPropsCaption: holds a line break, which splits its line in the "
              "engine's files\n"
              "Cursors \"arr\\x0Aow\\x1B[31m\" ID: holds a line break, which splits its line in "
              "the engine's files\n"
              "Images \"logo\" Path: \"/abs/logo.png\" is an absolute path, not one below the root "
              "folder\n"
              "Images \"bg\" Path: \"..\\..\\bg.png\" climbs out of the root folder with \"..\"\n"
              "Images \"far\" Path: \"gfx/../../far.png\" climbs out of the root folder with "
              "\"..\"\n"
              "Images \"drive\" Path: \"C:\\Games\\x.png\" is an absolute path, not one below the "
              "root folder\n"
              "Fonts \"\" ID: is empty; every object needs an ID\n"
              "Scenes \"intro\" Layers(0).ObjectID: the image \"logo\" is bound (Bound is 1); a "
              "layer shows only images whose Bound is 0\n"
              "Scenes \"intro\" Layers(1).ObjectID: is empty; a layer names the object it shows\n");
}

} // namespace
} // namespace mirelle
