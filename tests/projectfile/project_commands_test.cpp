/*
 * Runs the New, Open, Save and Save As commands with scripted answers in place of dialogs, then
 * checks what was asked, which files exist, what the project holds and which window changes were
 * reported. Answers are queued by kind of dialog before a command runs, and an empty queue acts as
 * a cancel or a No, so a test queues just the answers it needs. The prompts also record the
 * dialogs and progress steps in order, which is how the tests prove that one step comes before
 * another. ProjectPath links the commands: Save writes to it, Open and Save As set it, and New
 * clears it.
 */
#include "fileio/safe_file.h"
#include "model/defaults.h"
#include "model/object_lists.h"
#include "model/scripted_prompts.h"
#include "projectfile/project_commands.h"
#include "support/temp_folder.h"
#include "support/watching_prompts.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace mirelle;
using mirelle::testsupport::TempFolder;
using mirelle::testsupport::WatchingPrompts;
using mirelle::testsupport::writeBytes;
namespace fs = std::filesystem;

namespace {

// Compared word for word by several tests below, so a change to the question's wording is made
// here once.
const std::string RemovalQuestion =
    "Any new objects not opened in an editor window will be removed. Continue?";

// GoogleTest builds a new fixture object for each test, so two tests do not share the same dir_.
class ProjectCommands : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return dir_.file(name); }

    // A new project named name, as New makes it.
    Project newProjectNamed(const std::string& name) {
        // A default Project is not open, so newProject goes straight to the name dialog and one
        // queued name is enough.
        Project p;
        ScriptedPrompts s;
        s.names.push_back(name);
        newProject(p, s);
        return p;
    }

    // Adds n buttons; the first `opened` of them are opened in the editor.
    static void addButtons(Project& p, int n, int opened) {
        // Objects that are not opened keep their IsNew mark, and these are what a save asks to
        // remove. The optional from addNewObject is dereferenced unchecked, so n must fit the free
        // button slots.
        for (int i = 0; i < n; ++i) {
            const int row = *addNewObject(p, Category::Buttons);
            if (i < opened) {
                // addNewObject gives a row of the list, while openForEditing and the record array
                // work by slot.
                const int slot = p.list(Category::Buttons)[row].slot;
                openForEditing(p, Category::Buttons, slot);
                // The ID is held twice, in the record and as the text of the list entry, so both
                // are set. With n = 3 and opened = 1 the first button is btn0 and the others keep
                // the names they were created with.
                p.Buttons[slot].ID = "btn" + std::to_string(i);
                renameEntry(p, Category::Buttons, row, p.Buttons[slot].ID);
            }
        }
    }

    // Reads in binary so that the carriage return stays on every platform and is removed here by
    // hand. A file that cannot be opened gives no lines, so callers check the size before
    // indexing.
    static std::vector<std::string> fileLines(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

    TempFolder dir_;
};

// A first project switches on the menus and pages, which is why the update is checked here flag by
// flag; a later Open leaves them alone.
TEST_F(ProjectCommands, NewRightAfterStartUp) {
    Project p;
    ScriptedPrompts s;
    s.names.push_back("My Project");
    const WindowUpdate u = newProject(p, s);

    ASSERT_EQ(s.asked.size(), 1u); // no save question without an open project
    EXPECT_EQ(s.asked[0].kind, "name");
    EXPECT_EQ(s.asked[0].text, "My Project");
    EXPECT_TRUE(p.ProjectOpen);
    EXPECT_EQ(windowCaption(p), "Mirelle - My Project");
    EXPECT_EQ(p.AppSettings.WindowPropsCaption, "CVN Application");
    EXPECT_EQ(p.AppSettings.ScreenType, 1);
    EXPECT_EQ(p.NewObjectCounter, 0);
    EXPECT_TRUE(u.enableSaveAs && u.enableGenDataAs && u.showProjectPages && u.selectFirstTab);
    EXPECT_TRUE(u.enableSave); // Save runs Save As until there is a file
    for (const auto& list : p.Lists)
        EXPECT_TRUE(list.empty());

    // Save As proposes the project's name.
    saveProjectAs(p, s);
    // No file is queued, so the dialog is cancelled, but the request is still recorded and shows
    // the proposed name: the project's name with .dvb added.
    EXPECT_EQ(s.asked.back().kind, "save");
    EXPECT_EQ(s.asked.back().text, "My Project.dvb");
    EXPECT_EQ(s.asked.back().title, "Data Files(*.dvb)|*.dvb");
}

// Covers both points where New can be abandoned: at the name dialog after declining the save, and
// at the save question itself.
TEST_F(ProjectCommands, NewOnAnOpenProjectAsksToSaveAndCancelKeepsIt) {
    Project p = newProjectNamed("Old");
    addButtons(p, 2, 2);
    ScriptedPrompts s;
    s.yesNoCancel.push_back(Answer::No); // do not save
    s.names.push_back(std::nullopt);     // cancel the name dialog
    const WindowUpdate u = newProject(p, s);

    ASSERT_EQ(s.asked.size(), 2u);
    EXPECT_EQ(s.asked[0].kind, "choice");
    EXPECT_EQ(s.asked[0].text, "Save your data? Any unsaved data will be lost!");
    EXPECT_EQ(s.asked[0].title, "Save Data");
    EXPECT_EQ(s.asked[0].icon, MessageIcon::Question);
    // The user has already given up the old data by answering No, yet the project must stay until
    // a new name is accepted.
    EXPECT_EQ(p.ProjectName, "Old");
    EXPECT_EQ(p.list(Category::Buttons).size(), 2u);
    EXPECT_FALSE(u.captionChanged);

    // Cancel goes back before the name dialog.
    ScriptedPrompts c;
    // A name is queued although it must not be used: a single recorded dialog proves that Cancel
    // ended the command first.
    c.yesNoCancel.push_back(Answer::Cancel);
    c.names.push_back("Other");
    newProject(p, c);
    EXPECT_EQ(c.asked.size(), 1u);
    EXPECT_EQ(p.ProjectName, "Old");
}

// The old project has a file, so Yes writes there without a file dialog. The path must then be
// emptied, or the next Save would write the new project over old.dvb.
TEST_F(ProjectCommands, NewFromAProjectWithAFileSavesItThenClearsThePath) {
    Project p = newProjectNamed("Old");
    addButtons(p, 1, 1);
    p.ProjectPath = path("old.dvb");
    ScriptedPrompts s;
    s.yesNoCancel.push_back(Answer::Yes);
    s.names.push_back("Fresh");
    newProject(p, s);

    EXPECT_TRUE(fs::exists(path("old.dvb")));
    EXPECT_EQ(p.ProjectName, "Fresh");
    EXPECT_TRUE(p.ProjectPath.empty());
    EXPECT_TRUE(p.list(Category::Buttons).empty());
}

// The bar counts one step for the removal, one for each button and one to finish, so three buttons
// give a maximum of 1 + 3 + 1 = 5. Button saving starts at 1 and image saving at 1 + 3 = 4.
TEST_F(ProjectCommands, SaveShowsTheBarAtOneFourFiveForThreeButtons) {
    Project p = newProjectNamed("Bar");
    addButtons(p, 3, 3);
    p.ProjectPath = path("bar.dvb");
    ScriptedPrompts s;
    WindowUpdate u;
    ASSERT_EQ(saveProject(p, s, u), SaveOutcome::Written);

    ASSERT_FALSE(s.progress.empty());
    EXPECT_EQ(s.progress.front().caption, "Saving Data...");
    // Finds the bar's value when a label first appears. A label that was not shown gives -1, which
    // cannot be confused with the real value 0 of the first step.
    const auto valueWhenLabel = [&](const std::string& label) {
        const auto it = std::find_if(s.progress.begin(), s.progress.end(),
                                     [&](const auto& e) { return e.label == label; });
        return it == s.progress.end() ? -1 : it->value;
    };
    EXPECT_EQ(valueWhenLabel("Removing New Objects..."), 0);
    EXPECT_EQ(valueWhenLabel("Saving Button Data..."), 1);
    EXPECT_EQ(valueWhenLabel("Saving Image Data..."), 4);
    EXPECT_EQ(s.progress.back().maximum, 5);
    EXPECT_EQ(s.progress.back().value, 5);
    // Each progress window that was opened must have been closed again by the time the command
    // returns.
    EXPECT_EQ(s.openProgressWindows, 0);
}

// Only btn0 was opened, so accepting the removal must shrink both the list in memory and the count
// written to the file.
TEST_F(ProjectCommands, SaveDropsTwoUnopenedButtonsAndCountsTheRest) {
    Project p = newProjectNamed("Drop");
    addButtons(p, 3, 1); // btn0 opened, two never opened
    p.ProjectPath = path("drop.dvb");
    ScriptedPrompts s;
    s.yesNo.push_back(true);
    const WindowUpdate u = saveCommand(p, s);

    EXPECT_EQ(s.asked.front().text, RemovalQuestion);
    EXPECT_EQ(s.asked.front().title, "Warning!");
    EXPECT_TRUE(u.listsChanged);
    // btn0 stays in slot 0, so the dropped buttons free slots 1 and 2, and the next new object
    // claims slot 1.
    ASSERT_EQ(p.list(Category::Buttons).size(), 1u);
    EXPECT_EQ(p.list(Category::Buttons)[0].text, "btn0");
    const auto lines = fileLines(path("drop.dvb"));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2], "1"); // the header's button count

    // The two freed slots are the next ones claimed.
    EXPECT_EQ(p.list(Category::Buttons)[*addNewObject(p, Category::Buttons)].slot, 1);
}

// Declining is not a failure: Save As has already taken the chosen path, so it stays set, unlike
// after a write that fails.
TEST_F(ProjectCommands, NoToTheRemovalQuestionWritesNothing) {
    Project p = newProjectNamed("Keep");
    addButtons(p, 2, 0);
    ScriptedPrompts s;
    s.files.push_back(path("keep.dvb"));
    s.yesNo.push_back(false);
    const WindowUpdate u = saveProjectAs(p, s);

    EXPECT_FALSE(fs::exists(path("keep.dvb")));
    EXPECT_EQ(p.list(Category::Buttons).size(), 2u);
    // The mark must survive the No, or the next save would keep these objects without asking.
    EXPECT_TRUE(headerOf(p, Category::Buttons, 0).IsNew);
    // Save As still takes the file and enables Save.
    EXPECT_EQ(p.ProjectPath, path("keep.dvb"));
    EXPECT_TRUE(u.enableSave);
    // The question comes before the progress window, so declining leaves no progress recorded at
    // all.
    EXPECT_TRUE(s.progress.empty());
}

TEST_F(ProjectCommands, CancelledDialogsChangeNothing) {
    Project p = newProjectNamed("Same");
    ScriptedPrompts s; // cancels every dialog
    EXPECT_FALSE(saveProjectAs(p, s).enableSave);
    EXPECT_FALSE(openProject(p, s).captionChanged);
    EXPECT_EQ(p.ProjectName, "Same");
    EXPECT_TRUE(p.ProjectPath.empty());
}

// A failed write must leave the project untied to the chosen path and the menu unchanged, so that
// Save does not later aim at a file that was not written.
TEST_F(ProjectCommands, AFailedWriteIsReportedAfterTheProgressClosesAndKeepsTheOldFile) {
    Project p = newProjectNamed("Fail");
    addButtons(p, 1, 1);
    const std::string blocked = path("blocked.dvb");
    fs::create_directories(blocked); // a folder where the file should go: rename must fail
    // These prompts also note how many progress windows are open whenever a message is shown.
    WatchingPrompts w;
    w.script.files.push_back(blocked);
    const WindowUpdate u = saveProjectAs(p, w);

    ASSERT_EQ(w.script.asked.back().kind, "message");
    EXPECT_EQ(w.script.asked.back().title, "Save Error");
    EXPECT_EQ(w.script.asked.back().icon, MessageIcon::Critical);
    EXPECT_NE(w.script.asked.back().text.find(blocked), std::string::npos);
    // One entry with the value 0 means that exactly one message was shown and the progress window
    // had closed before it.
    EXPECT_EQ(w.progressOpenAtMessage, std::vector<int>{0});
    EXPECT_TRUE(u.saveFailed);
    EXPECT_FALSE(u.enableSave);
    EXPECT_TRUE(p.ProjectPath.empty()); // not tied to the file it could not write
    EXPECT_TRUE(fs::is_directory(blocked));
}

// Copying the file makes the path it was saved under differ from the path it is opened from, so
// the test can tell which of the two the project keeps.
TEST_F(ProjectCommands, OpenReadsTheFileAndSavesBackToTheFileOpened) {
    Project saved = newProjectNamed("Round");
    addButtons(saved, 2, 2);
    saved.ProjectPath = path("original.dvb");
    ScriptedPrompts s;
    saveCommand(saved, s);
    fs::copy_file(path("original.dvb"), path("copy.dvb"));

    // Nothing is open in this project, so the first dialog is the file dialog and not the save
    // question.
    Project p;
    ScriptedPrompts o;
    o.files.push_back(path("copy.dvb"));
    const WindowUpdate u = openProject(p, o);

    EXPECT_EQ(o.asked.front().kind, "open");
    EXPECT_TRUE(p.ProjectOpen);
    EXPECT_EQ(windowCaption(p), "Mirelle - Round");
    EXPECT_TRUE(u.enableSave && u.enableSaveAs && u.enableGenDataAs && u.showProjectPages);
    EXPECT_TRUE(u.updateAppStats && u.selectFirstTab && u.rootFolderChanged);
    ASSERT_EQ(p.list(Category::Buttons).size(), 2u);
    EXPECT_EQ(p.list(Category::Buttons)[1].text, "btn1");
    EXPECT_EQ(p.ProjectPath, path("copy.dvb")); // never the original it was copied from
    EXPECT_EQ(o.progress.front().caption, "Loading Data...");
    EXPECT_EQ(o.openProgressWindows, 0);
}

// The file opened holds no buttons, so any of the three from the first project that remained would
// show up.
TEST_F(ProjectCommands, OpenWhileAProjectIsOpenAsksThenReplacesIt) {
    Project other = newProjectNamed("Second");
    other.ProjectPath = path("second.dvb");
    ScriptedPrompts s;
    saveCommand(other, s);

    Project p = newProjectNamed("First");
    addButtons(p, 3, 3);
    ScriptedPrompts o;
    o.yesNoCancel.push_back(Answer::No);
    o.files.push_back(path("second.dvb"));
    const WindowUpdate u = openProject(p, o);

    ASSERT_EQ(o.asked.size(), 2u); // the question, then the file dialog
    EXPECT_EQ(o.asked[0].text, "Save your data? Any unsaved data will be lost!");
    EXPECT_EQ(o.asked[1].kind, "open");
    EXPECT_EQ(windowCaption(p), "Mirelle - Second");
    // The list and the slots are checked separately, since a slot still marked InUse would be lost
    // to new objects even with an empty list.
    EXPECT_TRUE(p.list(Category::Buttons).empty());
    EXPECT_FALSE(headerOf(p, Category::Buttons, 0).InUse);
    EXPECT_EQ(o.progress.at(1).label, "Preparing to load data...");
    // Menus are only enabled by the first project opened.
    EXPECT_FALSE(u.enableSave);
    EXPECT_FALSE(u.showProjectPages);
    EXPECT_TRUE(u.captionChanged);
}

// The dialogs are cancelled throughout; what counts is the start folder each one was given, taken
// from the project's path.
TEST_F(ProjectCommands, DialogsOpenInTheProjectsFolder) {
    Project p = newProjectNamed("Here");
    ScriptedPrompts s;
    saveProjectAs(p, s);
    EXPECT_EQ(s.asked.back().startFolder, ""); // no file yet: the dialog chooses
    p.ProjectPath = path("here.dvb");
    saveProjectAs(p, s);
    EXPECT_EQ(s.asked.back().startFolder, dir_.file(""));
    // A project is open, so the save question has to be answered No before Open gets to its file
    // dialog.
    s.yesNoCancel.push_back(Answer::No);
    openProject(p, s);
    EXPECT_EQ(s.asked.back().kind, "open");
    EXPECT_EQ(s.asked.back().startFolder, dir_.file(""));
}

// One damaged file and the message it must give. The name becomes part of the test's name, so it
// may hold only letters and digits and must be unique. A plain literal given for bytes ends at its
// first zero byte; content with one needs an explicit length.
struct BadFile {
    const char* name;
    std::string bytes;
    const char* expected; // part of the message
};

// Joins the fixture's folder and helpers with the parameter, so TEST_P can use both.
class OpenBadFile : public ProjectCommands, public ::testing::WithParamInterface<BadFile> {};

// The open project has a name, a path and two buttons, so a load that failed after replacing part
// of it would be noticed.
TEST_P(OpenBadFile, IsReportedAndLeavesTheOpenProjectAsItWas) {
    Project p = newProjectNamed("Untouched");
    addButtons(p, 2, 2);
    p.ProjectPath = path("mine.dvb");
    const std::string bad = path("bad.dvb");
    writeBytes(bad, GetParam().bytes);

    WatchingPrompts w;
    // Declining the save means mine.dvb is not written, and the bad file is then the next thing
    // asked for.
    w.script.yesNoCancel.push_back(Answer::No);
    w.script.files.push_back(bad);
    const WindowUpdate u = openProject(p, w);

    const auto& message = w.script.asked.back();
    EXPECT_EQ(message.kind, "message");
    EXPECT_EQ(message.title, "Load Error");
    EXPECT_EQ(message.icon, MessageIcon::Exclamation);
    EXPECT_NE(message.text.find(GetParam().expected), std::string::npos) << message.text;
    // Whatever the number of messages, none may appear while a progress window is still open.
    for (const int open : w.progressOpenAtMessage)
        EXPECT_EQ(open, 0);
    EXPECT_FALSE(u.captionChanged || u.listsChanged);
    EXPECT_EQ(p.ProjectName, "Untouched");
    EXPECT_EQ(p.ProjectPath, path("mine.dvb")); // a later Save never touches the bad file
    ASSERT_EQ(p.list(Category::Buttons).size(), 2u);
    EXPECT_TRUE(p.Buttons[1].InUse);
}

// The cases stop the reader at different depths: no content, a byte-order mark with nothing after
// it, a bad first line, an end right after the count of 3, and a third line that is not a number.
// Where the exact wording does not matter, just a fragment such as "line" is expected.
INSTANTIATE_TEST_SUITE_P(
    Files, OpenBadFile,
    ::testing::Values(BadFile{"Empty", "", "Could not load data - file empty!"},
                      BadFile{"OnlyAByteOrderMark", "\xEF\xBB\xBF",
                              "Could not load data - file empty!"},
                      BadFile{"QuoteInUnquotedName", "My \"Big\" Game\r\n\"x.dvb\",\"\"\r\n",
                              "line 1: expected the project name (a text cannot hold a double "
                              "quote)"},
                      BadFile{"Truncated", "\"Cut\"\r\n\"x.dvb\",\"\"\r\n3\r\n", "line"},
                      BadFile{"NotANumber", "\"Bad\"\r\n\"x.dvb\",\"\"\r\nabc\r\n", "line 3"}),
    [](const auto& info) { return std::string(info.param.name); });

// openProjectFile is given its path directly, so the error message is the one dialog recorded. The
// project starts closed and must stay closed, without a path.
TEST_F(ProjectCommands, OpenReportsTheDamagedFixtureWithWhereReadingStopped) {
    Project p;
    ScriptedPrompts s;
    const WindowUpdate u =
        openProjectFile(p, s, std::string(MIRELLE_FIXTURES_DIR) + "/ui/damaged.dvb");
    ASSERT_EQ(s.asked.size(), 1u);
    EXPECT_EQ(s.asked[0].title, "Load Error");
    EXPECT_NE(s.asked[0].text.find("damaged.dvb"), std::string::npos);
    EXPECT_NE(s.asked[0].text.find("line"), std::string::npos);
    EXPECT_FALSE(p.ProjectOpen);
    EXPECT_TRUE(p.ProjectPath.empty()); // closing will not offer to save over it
    EXPECT_TRUE(p.list(Category::Buttons).empty());
    EXPECT_FALSE(u.enableSave);
}

// Open reads into a project of its own and puts it in place of the open one: what the file
// does not hold stays as it was, the free slots are a new project's, and opening the same file
// again gives the same project.
TEST_F(ProjectCommands, OpenKeepsWhatTheFileDoesNotHold) {
    // Three opened buttons save without a question, as the empty record below confirms.
    Project saved = newProjectNamed("Saved");
    addButtons(saved, 3, 3);
    saved.ProjectPath = path("saved.dvb");
    ScriptedPrompts quiet;
    saveCommand(saved, quiet);
    ASSERT_TRUE(quiet.asked.empty());

    Project p = newProjectNamed("Open");
    addButtons(p, 5, 5);
    // Slot 4 lies beyond the three saved buttons, so this caption shows whether a slot the file
    // does not fill goes back to a default record.
    p.Buttons[4].Caption = "left behind";
    p.NewObjectCounter = 9;
    p.DataSubfolder = "data/";
    p.UnsavedChanges = false;
    ScriptedPrompts s;
    openProjectFile(p, s, path("saved.dvb"));
    ASSERT_TRUE(s.asked.empty());
    EXPECT_EQ(p.ProjectName, "Saved");
    EXPECT_EQ(p.list(Category::Buttons).size(), 3u);
    // The counter and the subfolder are not in the file, so the values set above must be carried
    // over from the open project.
    EXPECT_EQ(p.NewObjectCounter, 9);
    EXPECT_EQ(p.DataSubfolder, "data/");
    EXPECT_FALSE(p.Buttons[4].InUse);
    EXPECT_EQ(p.Buttons[4].Caption, ButtonRec{}.Caption);

    // Comparing whole projects catches anything that a repeated load would add to or carry over.
    const Project first = p;
    openProjectFile(p, s, path("saved.dvb"));
    EXPECT_TRUE(p == first);
}

// Yes promises that the old data is saved first. When the write fails, New must stop there, or the
// only copy of the project would be lost.
TEST_F(ProjectCommands, NewStopsWhenTheSaveItOfferedFails) {
    Project p = newProjectNamed("Precious");
    addButtons(p, 1, 1);
    const std::string blocked = path("blocked.dvb");
    fs::create_directories(blocked);
    // The project's own path is a folder, so the write behind Yes fails without a file dialog.
    p.ProjectPath = blocked;
    ScriptedPrompts s;
    s.yesNoCancel.push_back(Answer::Yes);
    s.names.push_back("Fresh");
    newProject(p, s);

    EXPECT_EQ(s.asked.back().title, "Save Error");
    // Answers leave the queue as they are used, so the name still waiting there proves the point.
    EXPECT_EQ(s.names.size(), 1u); // the name dialog was not shown
    EXPECT_EQ(p.ProjectName, "Precious");
    EXPECT_EQ(p.list(Category::Buttons).size(), 1u);
}

// Yes to "Save your data?" and then No to the removal question writes nothing: the project
// must not be left behind.
TEST_F(ProjectCommands, LeavingStaysWhenItsSaveIsDeclined) {
    // One of the two buttons was not opened, which is what brings up the second question after
    // Yes.
    Project p = newProjectNamed("Half");
    addButtons(p, 2, 1);
    p.ProjectPath = path("half.dvb");
    ScriptedPrompts s;
    s.yesNoCancel.push_back(Answer::Yes);
    s.yesNo.push_back(false);
    WindowUpdate u;
    // The result must be false although the user agreed to save: leaving depends on the file
    // having been written, not on the answer to the first question.
    EXPECT_FALSE(mayLeaveProject(p, s, Leaving::Exit, u));
    ASSERT_EQ(s.asked.size(), 2u);
    EXPECT_EQ(s.asked[1].text, RemovalQuestion);
    EXPECT_FALSE(fs::exists(path("half.dvb")));
    EXPECT_EQ(p.list(Category::Buttons).size(), 2u);
}

// A file a text editor saved with a byte-order mark opens, and saves back without it.
TEST_F(ProjectCommands, AFileWithAByteOrderMarkOpensAndSavesBack) {
    // The first save gives the reference bytes, and the same content with the mark in front stands
    // in for the text editor's file.
    Project saved = newProjectNamed("Marked");
    addButtons(saved, 1, 1);
    saved.ProjectPath = path("marked.dvb");
    ScriptedPrompts s;
    saveCommand(saved, s);
    const std::string canonical = testsupport::readBytes(path("marked.dvb"));
    writeBytes(path("marked.dvb"), "\xEF\xBB\xBF" + canonical);

    Project p;
    ScriptedPrompts o;
    openProjectFile(p, o, path("marked.dvb"));
    EXPECT_TRUE(o.asked.empty()); // nothing to report
    EXPECT_EQ(p.ProjectName, "Marked");
    // Saves to the path it was opened from, replacing the marked file, so the comparison below is
    // byte for byte against the first save.
    saveCommand(p, o);
    EXPECT_TRUE(o.asked.empty());
    EXPECT_EQ(testsupport::readBytes(path("marked.dvb")), canonical);
}

// The first half saves with all buttons opened and expects silence; the second adds a single new
// animation and expects the question.
TEST_F(ProjectCommands, TheRemovalQuestionIsAskedOnlyWithUnopenedObjects) {
    Project p = newProjectNamed("Asks");
    addButtons(p, 2, 2);
    p.ProjectPath = path("asks.dvb");
    ScriptedPrompts none;
    saveCommand(p, none);
    EXPECT_TRUE(none.asked.empty());
    EXPECT_TRUE(fs::exists(path("asks.dvb")));

    // One animation created and never opened is enough.
    const int sprite = *claimFreeSlot(p, Category::Sprites);
    openForEditing(p, Category::Sprites, sprite);
    appendEntry(p, Category::Sprites, "spr", sprite);
    // The animation is set up by hand, so the count is raised along with the mark to make it part
    // of the sprite.
    p.Sprites[sprite].Animations[0].IsNew = true;
    ++p.Sprites[sprite].AnimCount;
    // No answer is queued, so the removal question gets a No and the save must leave the animation
    // in place.
    ScriptedPrompts s;
    saveCommand(p, s);
    ASSERT_EQ(s.asked.size(), 1u);
    EXPECT_EQ(s.asked[0].text, RemovalQuestion);
    EXPECT_TRUE(p.Sprites[sprite].Animations[0].IsNew); // No: nothing dropped
}

} // namespace
