// "Browse..." beside every path box and the root folder box: the dialog opens in the root
// folder, and the chosen file is stored as the project stores paths.
#include "settings_test_support.h"
#include "support/temp_folder.h"
#include "ui/main/main_window.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

using namespace mirelle;
using namespace mirelle::test;

namespace {

// Drives the browse buttons of an object editor, a settings dialog and the main window without a
// real file dialog. Each test queues an answer in a ScriptedPrompts, clicks the button, then reads
// the request logged in asked and the value that reached the project. The answer has to be queued
// before the click, because the checks right after it expect the whole exchange to be over. The
// logged kind tells opening a file, saving one and choosing a folder apart.
TEST(Browse, APathBoxStoresTheChosenFileBelowTheRootFolderRelativeToIt) {
    testsupport::TempFolder dir;
    std::filesystem::create_directories(dir.path() / "game" / "gfx");
    const std::string root = (dir.path() / "game").string();
    Project p = newProjectForTest();
    p.AppSettings.RootFolder = root;
    const int image = openedObject(p, Category::Images, "logo");
    ScriptedPrompts prompts;
    auto editor = openEditor(p, Category::Images, image, prompts);
    auto* browse = control<QPushButton>(editor.get(), "cmdImagePathBrowse");
    ASSERT_NE(browse, nullptr);
    EXPECT_EQ(browse->text(), "Browse...");

    struct Step {
        std::optional<std::string> chosen;
        std::string stored;
    };
    // The steps run in order on one editor, so each starts from the path the one before left: the
    // cancelled third step expects the path of the second, and an emptied box would fail it.
    const Step steps[] = {
        {root + "/gfx/logo.png", "gfx/logo.png"},
        {dir.file("elsewhere/x.png"), dir.file("elsewhere/x.png")}, // outside: as it stands
        {std::nullopt, dir.file("elsewhere/x.png")},                // cancelled: unchanged
    };
    for (const Step& s : steps) {
        prompts.files.push_back(s.chosen);
        browse->click();
        EXPECT_EQ(p.Images[image].Path, s.stored);
        EXPECT_EQ(control<QLineEdit>(editor.get(), "txtImagePath")->text().toStdString(), s.stored);
        // Stops the test here if nothing was asked, since back() on an empty list is undefined.
        ASSERT_FALSE(prompts.asked.empty());
        EXPECT_EQ(prompts.asked.back().kind, "open");
        EXPECT_EQ(prompts.asked.back().startFolder, root);
    }
}

TEST(Browse, TheLogIsAFileToWriteAndItsButtonFollowsItsBox) {
    Project p = newProjectForTest();
    ScriptedPrompts prompts;
    auto dialog = openSettings(SettingsDialog::LogProps, p, prompts);
    auto* browse = control<QPushButton>(dialog.get(), "cmdAppLogPathBrowse");
    EXPECT_FALSE(browse->isEnabled()); // Log is off
    // The box is clicked with the dialog open, so the button has to follow at once and not just on
    // the next opening.
    control<QCheckBox>(dialog.get(), "chkAppLog")->click();
    EXPECT_TRUE(browse->isEnabled());
    prompts.files.push_back("/var/log/game.log");
    browse->click();
    EXPECT_EQ(prompts.asked.back().kind, "save"); // the engine makes the file
    EXPECT_EQ(p.AppSettings.LogPath, "/var/log/game.log");
}

TEST(Browse, TheRootFolderIsChosenWithTheFolderChooser) {
    ScriptedPrompts prompts;
    // Answers the name that newProject() asks for below.
    prompts.names.push_back("Game");
    MainWindow window(prompts);
    window.show();
    window.newProject();
    prompts.folders.push_back("/home/me/game");
    window.findChild<QPushButton*>("cmdAppRootFolderBrowse")->click();
    EXPECT_EQ(prompts.asked.back().kind, "folder");
    EXPECT_EQ(window.project().AppSettings.RootFolder, "/home/me/game");
    EXPECT_EQ(window.findChild<QLineEdit*>("txtAppRootFolder")->text(), "/home/me/game");
}

} // namespace
