// The status bar says what the last project command did, with the time: a written file, an
// opened project, generated files, and also a failure or a command that did nothing.
#include "model/scripted_prompts.h"
#include "support/temp_folder.h"
#include "ui/main/main_window.h"
#include "ui/main/status_report.h"

#include <QAction>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTime>
#include <gtest/gtest.h>

using namespace mirelle;

namespace {

// The new project made in SetUp already leaves a message, so every test starts with a filled
// status bar and must see it replaced.
class StatusBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        prompts.names.push_back("Quest");
        window.newProject();
    }

    // EXPECT_NE does not end the function, so a missing bar gives an empty text instead of a null
    // access.
    QString shown() {
        auto* bar = window.findChild<QStatusBar*>("sbrMain");
        EXPECT_NE(bar, nullptr);
        return bar ? bar->currentMessage() : QString();
    }

    // The message without its time, which must be there.
    std::string said() {
        // Matches only at the end of the text: "Saved Quest.dvb (09:05)" becomes "Saved
        // Quest.dvb".
        static const QRegularExpression time(QStringLiteral(" \\(\\d\\d:\\d\\d\\)$"));
        QString text = shown();
        EXPECT_TRUE(time.match(text).hasMatch()) << text.toStdString();
        return text.remove(time).toStdString();
    }

    testsupport::TempFolder dir;
    ScriptedPrompts prompts;
    MainWindow window{prompts};
};

TEST_F(StatusBarTest, SaysWhatSaveOpenAndNewDid) {
    EXPECT_EQ(said(), "New project Quest");

    prompts.files.push_back(dir.file("Quest.dvb"));
    window.saveAs();
    EXPECT_EQ(said(), "Saved Quest.dvb");

    prompts.yesNoCancel.push_back(Answer::No);
    window.openProjectFile(dir.file("Quest.dvb"));
    EXPECT_EQ(said(), "Opened " + dir.file("Quest.dvb"));

    // The folder does not exist, so the write fails. The reason after the colon is left open:
    // rfind with position 0 only tests how the message begins.
    prompts.files.push_back(dir.file("no such folder/Other.dvb"));
    window.saveAs();
    EXPECT_EQ(said().rfind("Save failed: ", 0), 0u) << said();
}

TEST_F(StatusBarTest, TimeComesFromTheReportsClockInHoursAndMinutes) {
    auto* status = window.findChild<StatusReport*>();
    ASSERT_NE(status, nullptr);
    // At 9:05:59 the message must say 09:05: the hour gets its leading zero and the seconds are
    // dropped, as rounding would give 09:06.
    status->setClock([] { return QTime(9, 5, 59); });
    prompts.files.push_back(dir.file("Quest.dvb"));
    window.saveAs();
    EXPECT_EQ(shown().toStdString(), "Saved Quest.dvb (09:05)");
}

TEST_F(StatusBarTest, SaysWhatGenerationDidOrThatItDidNothing) {
    prompts.folders.push_back(dir.path().string() + "/");
    window.generateDataAs();
    EXPECT_EQ(said(), "Generated 11 files in " + dir.path().string() + "/");

    // Follows a successful run, so a cancelled command that said nothing would leave "Generated 11
    // files" standing.
    prompts.folders.push_back(std::nullopt); // the folder chooser cancelled
    window.generateDataAs();
    EXPECT_EQ(said(), "Generate Data: nothing was generated");

    // This folder was never created, so the files cannot be written.
    prompts.folders.push_back(dir.path().string() + "/gone/");
    window.generateDataAs();
    EXPECT_EQ(said().rfind("Generate Data failed: could not write ", 0), 0u) << said();
    ASSERT_FALSE(prompts.asked.empty()); // beside its message box
    EXPECT_EQ(prompts.asked.back().title, "Generate Data Error");
}

} // namespace
