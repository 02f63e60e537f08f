// The editor ended by the desktop: a signal (kill, a shutdown, a closed terminal) or a logout.
// Unsaved work is kept in the recovery copy and offered at the next start; where the session
// lets the editor ask, the user is asked as on Exit, and only once.
#include "model/scripted_prompts.h"
#include "support/temp_folder.h"
#include "ui/main/main_window.h"
#include "ui/main/recovery_keeper.h"
#include "ui/main/session_end.h"
#include "ui_support/child_process.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>

using namespace mirelle;
using testsupport::readBytes;

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> recoveryCopiesLeft() {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(
             QFile::encodeName(RecoveryKeeper::defaultFolder()).toStdString(), ec))
        if (e.path().extension() == ".dvb")
            out.push_back(e.path());
    return out;
}

bool copyHoldsTheEdit() {
    const auto found = recoveryCopiesLeft();
    return found.size() == 1 && readBytes(found[0].string()).find("C:\\Quest") != std::string::npos;
}

// A copy after a pause would come long after the test: only the end writes one.
void slowCopies() {
    QSettings().setValue("recovery/delaySeconds", 600);
    QSettings().setValue("recovery/longestWaitSeconds", 600);
}

void newProjectEdited(MainWindow& w, ScriptedPrompts& prompts, bool edit) {
    prompts.names.push_back("Quest");
    w.findChild<QAction*>("mnuNew")->trigger();
    if (edit) {
        w.selectTab(1);
        w.findChild<QLineEdit*>("txtAppRootFolder")->setText("C:\\Quest");
    }
}

// The editor to be ended: as the program runs it, with its unsaved edit (or none) not yet
// copied, waiting in its event loop.
MIRELLE_CHILD_PROCESS(EditorAwaitingASignal) {
    slowCopies();
    ScriptedPrompts prompts;
    MainWindow window(prompts);
    new SessionEnd(window);
    window.show();
    newProjectEdited(window, prompts, qEnvironmentVariableIntValue("MIRELLE_EDIT") != 0);
    QTimer::singleShot(0, [] {
        std::printf("ready\n");
        std::fflush(stdout);
    });
    return QApplication::exec();
}

class SessionEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::error_code ec;
        fs::remove_all(QFile::encodeName(RecoveryKeeper::defaultFolder()).toStdString(), ec);
        slowCopies();
    }
    void TearDown() override {
        QSettings().remove("recovery/delaySeconds");
        QSettings().remove("recovery/longestWaitSeconds");
    }
};

TEST_F(SessionEndTest, ASignalKeepsTheUnsavedWorkForTheNextStart) {
    struct Case {
        int signal;
        bool edited;
    };
    for (const Case c :
         {Case{SIGTERM, true}, Case{SIGHUP, true}, Case{SIGINT, true}, Case{SIGTERM, false}}) {
        SCOPED_TRACE(testing::Message() << "signal " << c.signal << (c.edited ? " edited" : ""));
        SetUp();
        QProcess child;
        test::startChild(child, "EditorAwaitingASignal", {{"MIRELLE_EDIT", c.edited ? "1" : "0"}});
        ASSERT_TRUE(child.waitForStarted());
        QByteArray said;
        while (!said.contains("ready") && child.waitForReadyRead(20000))
            said += child.readAllStandardOutput();
        ASSERT_TRUE(said.contains("ready")) << said.toStdString();
        EXPECT_TRUE(recoveryCopiesLeft().empty()) << "copied before the signal";

        ::kill(static_cast<pid_t>(child.processId()), c.signal);
        ASSERT_TRUE(child.waitForFinished(20000)) << "the editor did not end";
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 128 + c.signal);
        if (!c.edited) {
            EXPECT_TRUE(recoveryCopiesLeft().empty());
            continue;
        }
        EXPECT_TRUE(copyHoldsTheEdit());

        ScriptedPrompts prompts;
        MainWindow next(prompts);
        prompts.yesNoCancel.push_back(Answer::Yes); // Recover
        next.offerRecovery();
        ASSERT_EQ(prompts.asked.size(), 1u);
        EXPECT_EQ(prompts.asked[0].title, "Recover Unsaved Work");
        EXPECT_EQ(next.project().AppSettings.RootFolder, "C:\\Quest");
    }
}

TEST_F(SessionEndTest, ALogoutThatCannotAskKeepsTheCopyAtOnce) {
    ScriptedPrompts prompts;
    auto window = std::make_unique<MainWindow>(prompts);
    auto* session = new SessionEnd(*window);
    newProjectEdited(*window, prompts, true);
    const std::size_t asked = prompts.asked.size();
    EXPECT_TRUE(session->commitData(false));
    EXPECT_TRUE(copyHoldsTheEdit());
    EXPECT_EQ(prompts.asked.size(), asked);
    window.reset(); // ended by the session, not closed
    EXPECT_TRUE(copyHoldsTheEdit());
}

TEST_F(SessionEndTest, ALogoutThatMayAskAsksOnceAsExitDoes) {
    struct Case {
        Answer answer;
        bool leaves;
    };
    for (const Case c : {Case{Answer::Cancel, false}, Case{Answer::No, true}}) {
        SCOPED_TRACE(c.leaves ? "No" : "Cancel");
        ScriptedPrompts prompts;
        MainWindow window(prompts);
        auto* session = new SessionEnd(window);
        window.show();
        newProjectEdited(window, prompts, true);
        const std::size_t asked = prompts.asked.size() + 1;
        prompts.yesNoCancel.push_back(c.answer);
        EXPECT_EQ(session->commitData(true), c.leaves);
        ASSERT_EQ(prompts.asked.size(), asked);
        EXPECT_EQ(prompts.asked.back().text, "Save your data? Any unsaved data will be lost!");
        if (!c.leaves) {
            EXPECT_TRUE(window.project().UnsavedChanges) << "the user stays in the project";
            continue;
        }
        // Given up: no copy, and the session's closing of the window and its end after it
        // ask nothing more and keep nothing. (A signal keeps the copy the same way, but ends
        // the event loops of the process it is delivered in: the child above shows it.)
        EXPECT_TRUE(session->commitData(false));
        window.close();
        EXPECT_EQ(prompts.asked.size(), asked);
        EXPECT_TRUE(recoveryCopiesLeft().empty());
        EXPECT_FALSE(window.isVisible());
    }
}

} // namespace
