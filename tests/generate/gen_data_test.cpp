// GenData and the two Generate Data commands: questions, progress, dropping, files on disk.
#include "gen_fixtures.h"
#include "generate/engine_files.h"
#include "generate/gen_data.h"
#include "model/defaults.h"
#include "model/object_lists.h"
#include "model/scripted_prompts.h"
#include "support/engine_file_names.h"
#include "support/temp_folder.h"
#include "support/watching_prompts.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

namespace mirelle {
namespace {

using gentest::golden;
using gentest::newProject;
using gentest::place;
using gentest::threeButtons;
using testsupport::EngineFileNames;
using testsupport::readBytes;
using testsupport::TempFolder;
using testsupport::WatchingPrompts;
namespace fs = std::filesystem;

// Chooses the folder, as a user of Generate Data As would.
ScriptedPrompts choosing(const TempFolder& dir) {
    ScriptedPrompts prompts;
    // One queued folder answers one chooser. A script with no folder queued cancels it, which
    // later tests use. The path is given without a final slash; the command appends one when it
    // sets OutputFolder.
    prompts.folders = {dir.path().string()};
    return prompts;
}

TEST(GenData, ThreeButtonsStepTheBarAndWriteElevenFiles) {
    TempFolder dir;
    Project p = threeButtons();
    ScriptedPrompts prompts = choosing(dir);
    const GenerateOutcome out = generateDataAs(p, prompts);
    EXPECT_TRUE(out.enableGenData);
    EXPECT_FALSE(out.failed);

    // Every object was opened: no removal question, only the folder chooser.
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].kind, "folder");
    EXPECT_EQ(prompts.asked[0].title, "Choose the Folder for the Game Data Files");
    EXPECT_EQ(p.OutputFolder, dir.path().string() + "/");
    // The progress window has been opened and closed again by the time the command returns.
    EXPECT_EQ(prompts.openProgressWindows, 0);

    // The label and value at every change of the bar's value, and the labels in order.
    std::vector<std::string> labels;
    std::vector<std::pair<std::string, int>> values;
    for (const auto& e : prompts.progress) {
        EXPECT_EQ(e.caption, "Generating Data...");
        // Progress events repeat a label while the value moves, and a value while the label moves.
        // Comparing with the last entry kept reduces both lists to their changes.
        if (labels.empty() || labels.back() != e.label)
            labels.push_back(e.label);
        if (values.empty() || values.back().second != e.value)
            values.push_back({e.label, e.value});
    }
    EXPECT_EQ(labels,
              (std::vector<std::string>{
                  "", "Removing New Objects...", "Generating Application Data...",
                  "Generating Button Data...", "Generating Image Data...",
                  "Generating Cursor Data...", "Generating Text Data...", "Generating Font Data...",
                  "Generating Music Data...", "Generating SFX Data...", "Generating Sprite Data...",
                  "Generating Scene Data...", "Generating Log Data..."}));
    // One step each for the application and log files and one for each of the three buttons. Empty
    // lists show their label but add no step, so the value stays at 4 from the last button until
    // the log.
    EXPECT_EQ(prompts.progress.back().maximum, 5);
    EXPECT_EQ(values,
              (std::vector<std::pair<std::string, int>>{{"", 0},
                                                        {"Generating Application Data...", 1},
                                                        {"Generating Button Data...", 2},
                                                        {"Generating Button Data...", 3},
                                                        {"Generating Button Data...", 4},
                                                        {"Generating Log Data...", 5}}));

    EXPECT_EQ(dir.names().size(), 11u); // no temporary file left behind
    for (const char* name : EngineFileNames) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(fs::exists(dir.file(name)));
    }
    for (const char* name : {"image.dat", "cursor.dat", "text.dat", "font.dat", "music.dat",
                             "sfx.dat", "sprite.dat", "scene.dat"})
        EXPECT_EQ(readBytes(dir.file(name)), golden("empty_list.dat")) << name;
    EXPECT_EQ(readBytes(dir.file("log.cfg")), golden("log_none.cfg"));
    EXPECT_EQ(p.OutputFolder, dir.path().string() + "/");
}

TEST(GenData, DropsUnopenedObjectsAndAnimationsFirst) {
    TempFolder dir;
    Project p = threeButtons();
    // The new button has not been opened in an editor, so GenData has to remove it. The returned
    // index is its place in the category's list.
    const int added = *addNewObject(p, Category::Buttons);
    p.list(Category::Buttons)[static_cast<std::size_t>(added)].text = "New_Object0";
    SpriteRec& s = place(p, Category::Sprites, p.Sprites, 4, "hero");
    s.Animations[0] = AnimationRec{};
    s.Animations[0].InUse = true;
    s.Animations[0].ID = "walk";
    // Set beside an opened animation in slot 0, so the test shows that a single animation is
    // dropped while its sprite stays.
    s.Animations[1].IsNew = true; // New Animation, never opened
    s.AnimCount = 2;
    // GenData takes no prompts and cannot ask for a folder, so it has to be set beforehand, with
    // its final slash.
    p.OutputFolder = dir.path().string() + "/";

    SilentProgress progress;
    // The result holds an error if there is one; empty means that all went well.
    ASSERT_FALSE(GenData(p, progress));
    EXPECT_EQ(p.list(Category::Buttons).size(), 3u);
    EXPECT_EQ(p.Sprites[4].AnimCount, 1);
    // Slots 0 to 2 belong to the three opened buttons, so the new one sat in slot 3. Its record
    // must be cleared along with its list entry.
    EXPECT_FALSE(p.Buttons[3].IsNew);
    // Three buttons, one sprite, and two for the application and log files. The dropped button and
    // animation are not counted, so the bar still reaches its end.
    EXPECT_EQ(progress.maximum(), 3 + 1 + 2);
    EXPECT_EQ(progress.value(), progress.maximum());
    EXPECT_EQ(readBytes(dir.file("button.dat")).substr(0, 4), " 3\r\n");
    EXPECT_EQ(readBytes(dir.file("sprite.dat")),
              gentest::lines({"·1", "hero····0··0··0··1", "walk··0", "·0··0··0··0··0··0"}));
}

TEST(GenData, TwiceGivesIdenticalFilesAndReplacesOldContent) {
    TempFolder dir;
    // Much longer than the file that replaces it. If the new bytes were written over the start of
    // the old ones, a tail of x would remain and the comparison with buttonDat would fail.
    testsupport::writeBytes(dir.file("button.dat"), std::string(10000, 'x'));
    Project p = threeButtons();
    // With the parent as root folder, the chosen folder lies directly inside it and DataSubfolder
    // becomes just its name and a slash.
    p.AppSettings.RootFolder = dir.path().parent_path().string();
    ScriptedPrompts first = choosing(dir);
    generateDataAs(p, first);
    EXPECT_EQ(p.DataSubfolder, dir.path().filename().string() + "/");
    std::vector<std::string> before;
    for (const char* name : EngineFileNames)
        before.push_back(readBytes(dir.file(name)));
    // The files are read in the order of EngineFileNames, so index 0 is app.cfg and index 1
    // button.dat. The two extra characters are the asterisk and the blank after the folder.
    EXPECT_EQ(before[0].substr(0, p.DataSubfolder.size() + 2), p.DataSubfolder + "* ");
    EXPECT_EQ(before[1], buttonDat(p));

    // No answers are scripted. The run depends on the OutputFolder that the first command stored
    // in the project.
    ScriptedPrompts again;
    const GenerateOutcome out = generateData(p, again);
    // False although the run succeeded: no folder was chosen this time. In these tests the flag is
    // true when the chooser gave a folder, even if writing then failed.
    EXPECT_FALSE(out.enableGenData);
    EXPECT_FALSE(out.failed);
    EXPECT_TRUE(again.asked.empty()); // no question, no folder dialog
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(readBytes(dir.file(EngineFileNames[i])), before[i]) << EngineFileNames[i];
}

TEST(GenData, NoOrCancelChangesNothing) {
    TempFolder dir;
    Project p = threeButtons();
    // An unopened object is what makes both commands ask before they remove anything.
    addNewObject(p, Category::Buttons);
    p.OutputFolder = "/somewhere/";

    ScriptedPrompts no; // answers No
    EXPECT_FALSE(generateDataAs(p, no).enableGenData);
    EXPECT_FALSE(generateData(p, no).listsChanged);
    // One question from each command. Answering No ends the command before its folder chooser
    // appears.
    ASSERT_EQ(no.asked.size(), 2u);
    EXPECT_EQ(no.asked[0].text,
              "Any new objects not opened in an editor window will be removed. Continue?");
    EXPECT_EQ(no.asked[0].title, "Warning!");
    EXPECT_EQ(no.asked[0].icon, MessageIcon::Question);

    ScriptedPrompts cancel;
    cancel.yesNo = {true}; // Yes, then the folder chooser is cancelled
    const GenerateOutcome out = generateDataAs(p, cancel);
    EXPECT_FALSE(out.enableGenData);
    // Yes alone removes nothing. The new objects are dropped once a folder is chosen too, so the
    // list below still has its three buttons and the new one.
    EXPECT_FALSE(out.listsChanged);
    EXPECT_TRUE(cancel.progress.empty());

    EXPECT_EQ(p.list(Category::Buttons).size(), 4u);
    EXPECT_EQ(p.OutputFolder, "/somewhere/");
    EXPECT_TRUE(dir.names().empty());
}

TEST(GenData, WithoutAChosenFolderGenerateDataAsksForOne) {
    TempFolder dir;
    Project p = threeButtons();
    ScriptedPrompts prompts = choosing(dir);
    // A fresh project has no OutputFolder, so Generate Data opens the chooser itself and then
    // behaves like Generate Data As, including enableGenData.
    EXPECT_TRUE(generateData(p, prompts).enableGenData);
    EXPECT_EQ(dir.names().size(), 11u);
}

TEST(GenData, AFolderThatCannotBeWrittenIsReportedAfterTheBarCloses) {
    TempFolder dir;
    Project p = threeButtons();
    WatchingPrompts prompts;
    // A path inside the temporary folder that is not created, so the failure concerns the folder
    // and the message names it with its final slash.
    prompts.script.folders = {dir.file("missing")};
    const GenerateOutcome out = generateDataAs(p, prompts);
    EXPECT_TRUE(out.failed);
    EXPECT_TRUE(out.enableGenData); // the folder was chosen; Generate Data may try again
    // One entry per message, holding the number of progress windows open at that moment. A single
    // 0 means one message, shown after the bar had closed.
    EXPECT_EQ(prompts.progressOpenAtMessage, std::vector<int>{0});
    const auto& msg = prompts.script.asked.back();
    EXPECT_EQ(msg.kind, "message");
    EXPECT_EQ(msg.icon, MessageIcon::Critical);
    EXPECT_EQ(msg.text, "Could not write " + dir.file("missing") +
                            "/: No such file or directory\nNo data file was changed.");
    EXPECT_TRUE(dir.names().empty());
}

TEST(GenData, AFileThatCannotBeReplacedStopsTheRunBeforeAnythingIsWritten) {
    TempFolder dir;
    Project p = threeButtons();
    p.OutputFolder = dir.path().string() + "/";
    // Sprites come late in the order of generation. The files before them must be absent as well
    // afterwards, which shows that the targets are checked before the first one is written.
    fs::create_directory(dir.file("sprite.dat")); // cannot be replaced by a file
    testsupport::writeBytes(dir.file("scene.dat"), "old scene");

    SilentProgress progress;
    const auto error = GenData(p, progress);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->error.path, dir.file("sprite.dat"));
    // The expected text is taken from strerror, so the test does not depend on how the platform
    // words the error.
    EXPECT_EQ(error->error.reason, std::strerror(EISDIR));
    EXPECT_TRUE(fs::is_directory(dir.file("sprite.dat")));
    EXPECT_EQ(readBytes(dir.file("scene.dat")), "old scene");
    EXPECT_EQ(dir.names(), (std::set<std::string>{"sprite.dat", "scene.dat"}));
}

TEST(GenData, AWriteProtectedFileIsNamedInTheMessageAndNothingChanges) {
    TempFolder dir;
    testsupport::writeBytes(dir.file("log.cfg"), "old log");
    // Asserted because the rest of the test means nothing if the file stays writable.
    ASSERT_EQ(::chmod(dir.file("log.cfg").c_str(), 0444), 0);
    Project p = threeButtons();
    p.OutputFolder = dir.path().string() + "/";
    WatchingPrompts prompts;

    const GenerateOutcome out = generateData(p, prompts);

    EXPECT_TRUE(out.failed);
    EXPECT_EQ(prompts.progressOpenAtMessage, std::vector<int>{0});
    const auto& msg = prompts.script.asked.back();
    EXPECT_EQ(msg.title, "Generate Data Error");
    EXPECT_EQ(msg.text, "Could not write " + dir.file("log.cfg") +
                            ": the file is read-only (mode 0444)\nNo data file was changed.");
    // log.cfg is the last file generated, so ten others come before it. None of them may exist
    // after the failure.
    EXPECT_EQ(dir.names(), std::set<std::string>{"log.cfg"});
    EXPECT_EQ(readBytes(dir.file("log.cfg")), "old log");
}

TEST(GenData, TheChooserStartsAtTheLastOutputFolderElseAtTheProject) {
    TempFolder dir;
    Project p = threeButtons();
    // With no folder queued, each chooser is cancelled and the project keeps its folders. One
    // script can serve all three runs, and asked.back() is the latest chooser.
    ScriptedPrompts s; // cancels
    generateDataAs(p, s);
    EXPECT_EQ(s.asked.back().startFolder, ""); // nothing to go by: the chooser decides
    p.ProjectPath = dir.file("game.dvb");
    generateDataAs(p, s);
    EXPECT_EQ(s.asked.back().startFolder, dir.path().string() + "/");
    // ProjectPath is still set, so this shows that the last output folder takes precedence over
    // the project's own.
    p.OutputFolder = "/srv/out/";
    generateDataAs(p, s);
    EXPECT_EQ(s.asked.back().startFolder, "/srv/out/");
}

// A folder outside the root folder is named before anything is written: Yes generates there,
// No picks again, Cancel ends with nothing changed.
TEST(GenData, AFolderOutsideTheRootFolderIsNamedFirst) {
    TempFolder dir;
    const std::string root = dir.file("game");
    // A sibling of the root folder under the same temporary folder: it exists and can be written,
    // but lies outside the root.
    const std::string other = dir.file("other");
    fs::create_directories(dir.file("game/data"));
    fs::create_directories(other);
    const std::string question = "The folder " + other +
                                 "/ is not inside the root application "
                                 "folder " +
                                 root +
                                 ", so app.cfg will name it by its full "
                                 "path.\n\nGenerate the data files there anyway? Choose No to "
                                 "pick another folder.";
    Project p = threeButtons();
    p.AppSettings.RootFolder = root;

    ScriptedPrompts cancel;
    cancel.folders = {other};
    cancel.yesNoCancel = {Answer::Cancel};
    EXPECT_FALSE(generateDataAs(p, cancel).enableGenData);
    ASSERT_EQ(cancel.asked.size(), 2u);
    EXPECT_EQ(cancel.asked[1].kind, "choice");
    EXPECT_EQ(cancel.asked[1].text, question);
    EXPECT_EQ(cancel.asked[1].title, "Generate Data As");
    // The folder picked before the question must not be kept when the question is cancelled.
    EXPECT_TRUE(p.OutputFolder.empty());
    EXPECT_TRUE(fs::is_empty(other));

    ScriptedPrompts again;
    // The first folder leads to the question, No brings the chooser back, and the second folder is
    // inside the root and goes through without another question.
    again.folders = {other, dir.file("game/data")};
    again.yesNoCancel = {Answer::No};
    EXPECT_TRUE(generateDataAs(p, again).enableGenData);
    ASSERT_EQ(again.asked.size(), 3u); // chooser, question, chooser
    EXPECT_EQ(again.asked[2].kind, "folder");
    // The second chooser opens at the folder just declined, although that folder was not used for
    // output.
    EXPECT_EQ(again.asked[2].startFolder, other + "/");
    EXPECT_EQ(p.DataSubfolder, "data/");
    EXPECT_TRUE(fs::is_empty(other));
    EXPECT_TRUE(fs::exists(dir.file("game/data/app.cfg")));

    ScriptedPrompts yes;
    yes.folders = {other};
    yes.yesNoCancel = {Answer::Yes};
    EXPECT_TRUE(generateDataAs(p, yes).enableGenData);
    // Outside the root the full path is stored, where the run before stored just "data/". The
    // three extra characters compared in app.cfg are the slash, the asterisk and the blank.
    EXPECT_EQ(p.DataSubfolder, other + "/");
    EXPECT_EQ(readBytes(dir.file("other/app.cfg")).substr(0, other.size() + 3), other + "/* ");

    // The root folder itself and the folders below it are asked nothing.
    ScriptedPrompts inside;
    inside.folders = {root};
    generateDataAs(p, inside);
    EXPECT_EQ(inside.asked.size(), 1u);
    // The root folder relative to itself is empty: no dot and no lone slash.
    EXPECT_EQ(p.DataSubfolder, "");
}

} // namespace
} // namespace mirelle
