// A Save that cannot write shows a message and leaves the project open, unchanged and still
// savable once the cause is gone.
#include "model/scripted_prompts.h"
#include "projectfile/project_reader.h"
#include "projectfile/project_writer.h"
#include "support/project_diff.h"
#include "support/random_project.h"
#include "support/temp_folder.h"
#include "ui/main/main_window.h"

#include <QAction>
#include <QListWidget>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>

using namespace mirelle;
using testsupport::projectDifferences;
using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

class RobustSave : public ::testing::Test {
protected:
    // Opens a project, then puts a regular file where its folder was, which the system
    // refuses to write into even for root: the next Save must fail.
    void SetUp() override {
        std::filesystem::create_directory(dir.file("proj"));
        Project p = testsupport::RandomProject(21).make();
        p.ProjectName = "Robust";
        original = serializeProject(p).bytes;
        writeBytes(target, original);
        window.show();
        window.openProjectFile(target);
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on an
        // open project at this path.
        ASSERT_TRUE(window.project().ProjectOpen);
        ASSERT_EQ(window.project().ProjectPath, target);
        // Forgets whatever opening asked, so that the last prompt seen by a test comes from its
        // own Save.
        prompts.asked.clear();
        // The rename takes the project file along, so it survives as moved/game.dvb. A plain file
        // then takes the name proj, and any path through it, such as proj/game.dvb, fails with
        // ENOTDIR.
        std::filesystem::rename(dir.file("proj"), dir.file("moved"));
        writeBytes(dir.file("proj"), "a file, not a folder");
    }

    QAction* action(const char* name) { return window.findChild<QAction*>(name); }

    // What the lists show, tab by tab.
    std::vector<QStringList> shownLists() {
        // One entry for each tab from 2 to 10, nine in all. A tab without such a list adds an
        // empty entry, so positions still match between two calls.
        std::vector<QStringList> out;
        for (int tab = 2; tab <= 10; ++tab) {
            auto* list = window.findChild<QListWidget*>(QStringLiteral("lstObjects(%1)").arg(tab));
            QStringList texts;
            for (int i = 0; list && i < list->count(); ++i)
                texts << list->item(i)->text();
            out.push_back(texts);
        }
        return out;
    }

    // Checks the last prompt for both the path and the system's own wording of ENOTDIR, and that
    // no progress window stayed open after the failure. A failed ASSERT here leaves only this
    // helper; the calling test goes on.
    void expectSaveErrorNaming(const std::string& path) {
        ASSERT_FALSE(prompts.asked.empty());
        const auto& msg = prompts.asked.back();
        EXPECT_EQ(msg.kind, "message");
        EXPECT_EQ(msg.title, "Save Error");
        EXPECT_EQ(msg.icon, MessageIcon::Critical);
        EXPECT_NE(msg.text.find(path), std::string::npos) << msg.text;
        EXPECT_NE(msg.text.find(std::strerror(ENOTDIR)), std::string::npos) << msg.text;
        EXPECT_EQ(prompts.openProgressWindows, 0);
    }

    // Members are built in this order and destroyed in reverse: target needs dir, and window is
    // given prompts, so it must come after prompts and be gone before them.
    testsupport::TempFolder dir;
    const std::string target = dir.file("proj/game.dvb");
    std::string original; // the file as it was opened
    ScriptedPrompts prompts;
    MainWindow window{prompts};
};

TEST_F(RobustSave, AFailedSaveReportsAndLeavesEverythingAsItWas) {
    // A copy taken before the Save, not a reference, so later changes to the window's project
    // would show up as differences.
    const Project before = window.project();
    const auto lists = shownLists();
    const QString caption = window.windowTitle();

    action("mnuSave")->trigger();

    expectSaveErrorNaming(target);
    EXPECT_EQ(projectDifferences(before, window.project()), std::vector<std::string>{});
    EXPECT_EQ(window.project().ProjectPath, target);
    EXPECT_TRUE(window.project().ProjectOpen);
    EXPECT_EQ(shownLists(), lists);
    EXPECT_EQ(window.windowTitle(), caption);
    // The action must stay enabled, because the retry further down goes through it.
    EXPECT_TRUE(action("mnuSave")->isEnabled());
    EXPECT_EQ(readBytes(dir.file("proj")), "a file, not a folder");
    // Exactly these two names: the failed Save left no temporary file beside them.
    EXPECT_EQ(dir.names(), (std::set<std::string>{"proj", "moved"}));
    EXPECT_TRUE(readBytes(dir.file("moved/game.dvb")) == original);

    // Once the folder is back, the same Save writes the same project.
    std::filesystem::remove(dir.file("proj"));
    std::filesystem::rename(dir.file("moved"), dir.file("proj"));
    prompts.asked.clear();
    action("mnuSave")->trigger();
    EXPECT_TRUE(prompts.asked.empty()); // written, and nothing to report
    Project back;
    // Read back and compared as a project, so the check covers the content and not the exact
    // bytes.
    ASSERT_EQ(readProject(readBytes(target), back).status, ReadStatus::Ok);
    EXPECT_EQ(projectDifferences(before, back), std::vector<std::string>{});
}

TEST_F(RobustSave, AFailedSaveAsKeepsTheFileTheProjectHad) {
    const Project before = window.project();
    const std::string elsewhere = dir.file("proj/other.dvb");

    // The new name also lies under proj, so it fails for the same reason as a plain Save would.
    prompts.files = {elsewhere};
    action("mnuSaveAs")->trigger();

    expectSaveErrorNaming(elsewhere);
    // The project may take over the new path only when the write succeeds; otherwise the next Save
    // would go to a file that was never written.
    EXPECT_EQ(window.project().ProjectPath, target);
    EXPECT_EQ(projectDifferences(before, window.project()), std::vector<std::string>{});
}

// A write-protected file is never replaced: Save and Generate Data say which file and why.
TEST(RobustWrite, WriteProtectedFilesAreNamedInTheSaveAndGenerateMessages) {
    testsupport::TempFolder dir;
    const std::string target = dir.file("game.dvb");
    writeBytes(target, serializeProject(testsupport::RandomProject(22).make()).bytes);
    ScriptedPrompts prompts;
    MainWindow window{prompts};
    window.show();
    window.openProjectFile(target);
    ASSERT_TRUE(window.project().ProjectOpen);
    const std::string original = readBytes(target);
    // Mode 0444 leaves read permission for everyone and write permission for no one. It is set
    // after the project has been opened.
    ASSERT_EQ(::chmod(target.c_str(), 0444), 0);

    prompts.yesNo = {true};
    window.findChild<QAction*>("mnuSave")->trigger();
    // The title is asserted, so the text checks below do not run against some other prompt.
    ASSERT_EQ(prompts.asked.back().title, "Save Error");
    EXPECT_NE(prompts.asked.back().text.find(target + ": the file is read-only (mode 0444)"),
              std::string::npos)
        << prompts.asked.back().text;
    // Compared inside EXPECT_TRUE, so a mismatch does not print two whole project files.
    EXPECT_TRUE(readBytes(target) == original);

    std::filesystem::create_directory(dir.file("data"));
    // An existing, protected sprite.dat stands in the way of the generated one, so the target
    // folder itself is writable and just this file blocks the run.
    writeBytes(dir.file("data/sprite.dat"), "old");
    ASSERT_EQ(::chmod(dir.file("data/sprite.dat").c_str(), 0444), 0);
    prompts.folders = {dir.file("data")};
    window.findChild<QAction*>("mnuGenDataAs")->trigger();
    ASSERT_EQ(prompts.asked.back().title, "Generate Data Error");
    // The whole text is compared here: the blocking file, the reason with its mode, and the
    // promise that no data file was changed.
    EXPECT_EQ(prompts.asked.back().text, "Could not write " + dir.file("data/sprite.dat") +
                                             ": the file is read-only (mode 0444)\nNo data file "
                                             "was changed.");
    // Counts the folder's entries by walking to the end iterator. Other data files or temporary
    // files left by the run would raise the count above 1.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.file("data")),
                            std::filesystem::directory_iterator()),
              1); // sprite.dat alone: nothing written, nothing left
    EXPECT_EQ(prompts.openProgressWindows, 0);
}

} // namespace
