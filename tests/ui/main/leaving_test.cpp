// Leaving a project (the close box, Exit, Open, a file handed over by the desktop) never loses
// work: with unsaved changes the user is asked whether to save, and only a No or a save that
// was written lets the project go. Without unsaved changes nothing is asked.
#include "model/scripted_prompts.h"
#include "support/temp_folder.h"
#include "ui/main/main_window.h"

#include <QAction>
#include <QLineEdit>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using namespace mirelle;
using testsupport::readBytes;

namespace {

// Runs one test body over a table that crosses the ways of leaving a project with its state on
// disk and the user's reply. The body brings the window into the state, queues the replies in
// prompts, leaves, and then compares the questions asked, the window and the file with what the
// case allows. The replies have to be queued before the way out is taken, because the prompts are
// answered while that call runs.
const std::string StatsProject = std::string(MIRELLE_FIXTURES_DIR) + "/ui/stats.dvb";
const std::string AskUnsaved = "Save your data? Any unsaved data will be lost!";
const std::string AskOnExit = "Would you like to save your project before exiting?";

enum class Way { CloseBox, Exit, Open, Desktop };
enum class State { NoProject, NeverSaved, Saved, SavedUnchanged };
enum class Reply { Yes, No, Cancel, FailedSave, CancelledSaveAs };

struct Case {
    Way way;
    State state;
    Reply reply;
};

// The arrays are indexed by enum value, so their order must follow the enumerators. The reply is
// left out where no question is expected: Open, Saved, No gives OpenSavedNo, but Exit, NoProject,
// No gives just ExitNoProject. The names must stay unique, as they become test names.
std::string nameOf(const Case& c) {
    static const char* ways[] = {"CloseBox", "Exit", "Open", "Desktop"};
    static const char* states[] = {"NoProject", "NeverSaved", "Saved", "SavedUnchanged"};
    static const char* replies[] = {"Yes", "No", "Cancel", "FailedSave", "CancelledSaveAs"};
    const bool asked = c.state == State::NeverSaved || c.state == State::Saved;
    return std::string(ways[static_cast<int>(c.way)]) + states[static_cast<int>(c.state)] +
           (asked ? replies[static_cast<int>(c.reply)] : "");
}

// GoogleTest finds this overload through the type's namespace and prints the case by name in its
// messages.
void PrintTo(const Case& c, std::ostream* os) {
    *os << nameOf(c);
}

// Gives 11 cases for each way, 44 in all: two where nothing is asked, two states times four
// replies, and one cancelled Save As.
std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const Way way : {Way::CloseBox, Way::Exit, Way::Open, Way::Desktop}) {
        // Nothing to ask about.
        cases.push_back({way, State::NoProject, Reply::No});
        cases.push_back({way, State::SavedUnchanged, Reply::No});
        for (const State state : {State::NeverSaved, State::Saved}) {
            for (const Reply reply : {Reply::Yes, Reply::No, Reply::Cancel, Reply::FailedSave})
                cases.push_back({way, state, reply});
        }
        // Only a project without a file has to ask for one when saving, so this reply has no
        // counterpart for Saved.
        cases.push_back({way, State::NeverSaved, Reply::CancelledSaveAs});
    }
    return cases;
}

class Leaving : public ::testing::TestWithParam<Case> {
protected:
    QAction* action(const char* name) { return window.findChild<QAction*>(name); }

    // Whether the project was left: the window closed, or the fixture took its place.
    bool left() {
        // These two ways keep the window open and swap the project inside it, so the title has to
        // tell whether that happened.
        if (GetParam().way == Way::Open || GetParam().way == Way::Desktop)
            return window.windowTitle() == "Mirelle - Stats Fixture";
        return !window.isVisible();
    }

    // Members are built in this order: both paths come from dir, and window is constructed from
    // prompts.
    testsupport::TempFolder dir;
    const std::string file = dir.file("work.dvb");
    const std::string blocked = dir.file("blocked.dvb"); // a folder: no file can go there
    ScriptedPrompts prompts;
    MainWindow window{prompts};
};

TEST_P(Leaving, AsksAndKeepsTheProjectUnlessItIsSavedOrGivenUp) {
    const Case c = GetParam();
    std::filesystem::create_directory(blocked);
    window.show();
    if (c.state != State::NoProject) {
        prompts.names.push_back("Work");
        action("mnuNew")->trigger();
        if (c.state == State::Saved || c.state == State::SavedUnchanged) {
            prompts.files.push_back(file);
            action("mnuSaveAs")->trigger();
            ASSERT_TRUE(std::filesystem::exists(file));
        }
        // Work that is not on disk yet, typed as a user would.
        if (c.state != State::SavedUnchanged)
            window.findChild<QLineEdit*>("txtAppRootFolder")->setText("Edited");
        // Drops what the set-up itself asked, so the count and front() below see only the prompts
        // of leaving.
        prompts.asked.clear();
    }

    switch (c.reply) {
    case Reply::Yes:
        prompts.yesNoCancel.push_back(Answer::Yes);
        // A project with no file yet also needs a path from the save dialog; one already saved is
        // written to its own path.
        if (c.state == State::NeverSaved)
            prompts.files.push_back(file);
        break;
    case Reply::No:
        prompts.yesNoCancel.push_back(Answer::No);
        break;
    case Reply::Cancel:
        prompts.yesNoCancel.push_back(Answer::Cancel);
        break;
    case Reply::FailedSave:
        prompts.yesNoCancel.push_back(Answer::Yes);
        // Both branches aim the save at the folder: through the dialog's answer, or through the
        // stored path when no dialog will come up.
        if (c.state == State::NeverSaved)
            prompts.files.push_back(blocked);
        else
            window.project().ProjectPath = blocked;
        break;
    case Reply::CancelledSaveAs:
        prompts.yesNoCancel.push_back(Answer::Yes);
        // An empty optional stands for a file dialog that the user dismissed.
        prompts.files.push_back(std::nullopt);
        break;
    }

    switch (c.way) {
    case Way::CloseBox:
        window.close();
        break;
    case Way::Exit:
        action("mnuExit")->trigger();
        break;
    case Way::Open:
        // Queued after any path for the save, since saving comes first: NeverSaved with Yes takes
        // work.dvb, then this one. The Desktop way passes its path directly and needs no dialog.
        prompts.files.push_back(StatsProject);
        action("mnuOpen")->trigger();
        break;
    case Way::Desktop:
        window.openFromDesktop(StatsProject);
        break;
    }

    const auto questions = std::count_if(prompts.asked.begin(), prompts.asked.end(),
                                         [](const auto& a) { return a.kind == "choice"; });
    if (c.state == State::NoProject || c.state == State::SavedUnchanged) {
        EXPECT_EQ(questions, 0);
        EXPECT_TRUE(left());
        return;
    }
    // Fatal, because the checks below read the first recorded prompt.
    ASSERT_EQ(questions, 1);
    const auto& question = prompts.asked.front();
    EXPECT_EQ(question.kind, "choice");
    const bool exiting = c.way == Way::CloseBox || c.way == Way::Exit;
    // The exit wording needs both an exit and a project with a file: Exit with NeverSaved, or Open
    // with Saved, gets the general question.
    EXPECT_EQ(question.text, exiting && c.state == State::Saved ? AskOnExit : AskUnsaved);
    EXPECT_EQ(question.title, "Save Data");
    EXPECT_EQ(question.icon, MessageIcon::Question);

    const bool mayLeave = c.reply == Reply::Yes || c.reply == Reply::No;
    EXPECT_EQ(left(), mayLeave);
    // For the Saved state the file was written before the edit, so finding the edited text in it
    // proves a second save.
    const bool written = readBytes(file).find("\"Edited\"") != std::string::npos;
    EXPECT_EQ(written, c.reply == Reply::Yes);
    if (c.reply == Reply::FailedSave) {
        EXPECT_EQ(prompts.asked.back().title, "Save Error");
    }
    if (!mayLeave) {
        // Back where the user was, with nothing changed and nothing else asked.
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.windowTitle(), "Mirelle - Work*");
        EXPECT_EQ(window.project().AppSettings.RootFolder, "Edited");
        // For the Open way this shows that the question comes before the file dialog, which a
        // stopped leave must never reach.
        for (const auto& a : prompts.asked)
            EXPECT_NE(a.kind, "open");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Leaving, ::testing::ValuesIn(allCases()),
                         [](const auto& info) { return nameOf(info.param); });

} // namespace
