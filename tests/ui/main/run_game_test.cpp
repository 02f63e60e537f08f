// Tools > Run Game (F5): Generate Data first, then the first command with its placeholders
// filled in, its output and end in the output window; nothing starts when the generation
// wrote nothing; the example opens when no command is set; a second F5 starts again.
#include "model/scripted_prompts.h"
#include "support/temp_folder.h"
#include "ui/main/main_window.h"
#include "ui/main/output_window.h"
#include "ui/main/run_command_store.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <gtest/gtest.h>

using namespace mirelle;

namespace {

// The window keeps using the scripted prompts it is built with, so each test queues its answers
// before the action that asks for them. Commands live in the settings, outside the window, which
// is why they are cleared both before and after a test: one left behind would be run by the next.
class RunGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        saveRunCommands({});
        window.show();
        prompts.names.push_back("Quest");
        window.newProject();
        // Set straight in the project, with the trailing slash that a folder value carries here.
        window.project().AppSettings.RootFolder = dir.path().string() + "/";
        std::filesystem::create_directory(dir.path() / "game data");
    }
    void TearDown() override { saveRunCommands({}); }

    void runGame() { window.findChild<QAction*>("mnuRunGame")->trigger(); }
    OutputWindow* output() { return window.findChild<OutputWindow*>("dockOutput"); }
    // Runs the event loop while it waits, so output can arrive; returns as soon as the text is
    // there, or false after 20 seconds.
    bool outputHolds(const QString& text) {
        return QTest::qWaitFor([&] { return output()->text().contains(text); }, 20000);
    }

    testsupport::TempFolder dir;
    ScriptedPrompts prompts;
    MainWindow window{prompts};
};

// In the script "sh" becomes $0, so "$@" holds the two folders and the quoted text, and printf
// repeats its format for each. "$1app.cfg" is the output folder joined to the file name, which
// works only because the folder ends in a slash.
TEST_F(RunGameTest, GeneratesThenShowsTheProgramsOutputAndExitCode) {
    // Prints its arguments one a line and the first line of the generated app.cfg.
    saveRunCommands({{.name = "Show",
                      .program = "/bin/sh",
                      .arguments = {"-c", "printf '%s\\n' \"$@\"; head -n 1 \"$1app.cfg\"; exit 3",
                                    "sh", "${OutputFolder}", "${ProjectFolder}", "it's \"one\""},
                      .workingFolder = "${RootFolder}",
                      .generateFirst = true}});
    const std::string data = dir.path().string() + "/game data/";
    prompts.folders.push_back(data);
    runGame();
    // The ending line is awaited first, so the checks below read the output of a finished run.
    ASSERT_TRUE(outputHolds("[ended with exit code 3]")) << output()->text().toStdString();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(data + "app.cfg")));
    const QString shown = output()->text();
    EXPECT_TRUE(shown.startsWith("> /bin/sh -c ")) << shown.toStdString();
    // Line breaks on both sides show that the path with its space came as one argument; split, it
    // would print "game" and "data/" on separate lines.
    EXPECT_TRUE(shown.contains("\n" + QString::fromStdString(data) + "\n")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("\nit's \"one\"\n"));
    EXPECT_TRUE(output()->isVisible());
}

// The command leaves generateFirst at its default, and the test depends on that default being to
// generate.
TEST_F(RunGameTest, NothingStartsWhenTheGenerationWroteNothing) {
    const std::string marker = dir.file("started");
    saveRunCommands({{.program = "/usr/bin/touch", .arguments = {marker}}});
    prompts.folders.push_back(dir.path().string() + "/gone/"); // cannot be written
    runGame();
    ASSERT_FALSE(prompts.asked.empty());
    EXPECT_EQ(prompts.asked.back().title, "Generate Data Error");
    prompts.folders.push_back(std::nullopt); // the folder chooser cancelled
    runGame();
    // A program started by mistake needs a moment to create the marker; checked at once, its
    // absence would prove little.
    QTest::qWait(200);
    EXPECT_FALSE(std::filesystem::exists(marker));
    EXPECT_TRUE(output()->text().isEmpty());
}

TEST_F(RunGameTest, WithoutACommandTheCommandsWindowOpensWithTheExample) {
    QString program, folder;
    // Set before runGame because the dialog runs modal: runGame does not return until the dialog
    // closes, and the timer fires inside the dialog's event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->objectName(), "frmCommands");
        program = dialog->findChild<QLineEdit*>("txtCommandProgram")->text();
        folder = dialog->findChild<QLineEdit*>("txtCommandFolder")->text();
        dialog->findChild<QLineEdit*>("txtCommandName")->setText("Wine Game");
        dialog->accept();
    });
    // Accepting the dialog lets the run go on to the generation; cancelling there keeps the
    // example program from being started.
    prompts.folders.push_back(std::nullopt); // then Generate Data is cancelled
    runGame();
    EXPECT_EQ(program, "wine");
    EXPECT_EQ(folder, "${RootFolder}");
    // Kept in the settings, as a new start reads them.
    const std::vector<RunCommand> kept = loadRunCommands();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].name, "Wine Game");
    EXPECT_EQ(kept[0].program, "wine");
    EXPECT_EQ(kept[0].arguments, std::vector<std::string>{"Game.exe"});
    EXPECT_TRUE(output()->text().isEmpty());
}

// The space, both kinds of quote and the empty last argument would be merged or lost if the list
// were kept as one plain line. The second command checks that no arguments stay none and that
// false is not replaced by the default.
TEST_F(RunGameTest, CommandsAreKeptWholeInTheSettings) {
    const std::vector<RunCommand> commands{
        {.name = "Game",
         .program = "wine",
         .arguments = {"Game.exe", "a b", "\"q\" 'r'", ""},
         .workingFolder = "${RootFolder}",
         .generateFirst = true},
        {.name = "Tool", .program = "/usr/bin/env", .arguments = {}, .generateFirst = false}};
    saveRunCommands(commands);
    const std::vector<RunCommand> kept = loadRunCommands();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].arguments, commands[0].arguments);
    EXPECT_EQ(kept[0].workingFolder, "${RootFolder}");
    EXPECT_TRUE(kept[0].generateFirst);
    EXPECT_EQ(kept[1].program, "/usr/bin/env");
    EXPECT_TRUE(kept[1].arguments.empty());
    EXPECT_FALSE(kept[1].generateFirst);
}

// The window shows the command line as well, so the script spells the word be""gun: the shell
// prints "begun", and only the program's own output can match. The loop has no end of its own, so
// each run ends only by being stopped.
TEST_F(RunGameTest, ASecondRunAsksThenStartsAgainAndStopEndsIt) {
    saveRunCommands({{.program = "/bin/sh",
                      .arguments = {"-c", "echo be\"\"gun; while :; do sleep 0.05; done"},
                      .generateFirst = false}});
    runGame();
    ASSERT_TRUE(outputHolds("begun"));
    prompts.yesNo.push_back(true);
    runGame();
    ASSERT_FALSE(prompts.asked.empty());
    EXPECT_EQ(prompts.asked.back().text, "The game is still running. Stop it and start it again?");
    ASSERT_TRUE(outputHolds("[stopped]"));
    // The first run's text stays in the window, so a second "begun" has to be counted; looking for
    // the word alone would succeed at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return output()->text().count("begun") == 2; }, 20000));
    output()->findChild<QPushButton*>("btnStop")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return output()->text().count("[stopped]") == 2; }, 20000))
        << output()->text().toStdString();
}

} // namespace
