// Unsaved work survives a crash: a recovery copy is kept in the state folder while there are
// unsaved changes, removed on a clean end, and offered by the next editor that starts.
#include "model/scripted_prompts.h"
#include "platform/qt_prompts.h"
#include "projectfile/project_writer.h"
#include "support/temp_folder.h"
#include "ui/main/main_window.h"
#include "ui/main/recovery_keeper.h"
#include "ui_support/child_process.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace mirelle;
using testsupport::readBytes;

namespace {

namespace fs = std::filesystem;

// Asks the editor's own class for the folder, so the tests look exactly where the copies are
// written. encodeName gives the path in the byte form the file system uses.
std::string folder() {
    return QFile::encodeName(RecoveryKeeper::defaultFolder()).toStdString();
}

// The copies in the state folder (the project files, not their info or lock).
std::vector<fs::path> copies() {
    // Directory order is unspecified, so tests use copies()[0] only once they have seen that there
    // is exactly one copy.
    std::vector<fs::path> out;
    std::error_code ec;
    // With the error_code overload a folder that does not exist yet gives an end iterator instead
    // of an exception, so the result is simply empty.
    for (const auto& e : fs::directory_iterator(folder(), ec))
        if (e.path().extension() == ".dvb")
            out.push_back(e.path());
    return out;
}

class Recovery : public ::testing::Test {
protected:
    void SetUp() override {
        std::error_code ec;
        // Cleared before a test rather than after it, because some tests end with a copy still in
        // the folder. The error code keeps an absent folder from throwing.
        fs::remove_all(folder(), ec);
        // 0.02 s is 20 ms, stored before the test body builds its windows.
        QSettings().setValue("recovery/delaySeconds", 0.02);
    }
    void TearDown() override { QSettings().remove("recovery/delaySeconds"); }

    static void newProject(MainWindow& w, ScriptedPrompts& prompts) {
        prompts.names.push_back("Quest");
        w.findChild<QAction*>("mnuNew")->trigger();
    }
    static void edit(MainWindow& w, const QString& root) {
        w.selectTab(1);
        w.findChild<QLineEdit*>("txtAppRootFolder")->setText(root);
    }
    // An editor with unsaved work gone without a clean end: destroyed without being closed.
    static void leaveCopy() {
        ScriptedPrompts prompts;
        MainWindow window(prompts);
        newProject(window, prompts);
        edit(window, "C:\\Quest");
        QTRY_COMPARE(copies().size(), 1u);
    }
    // Every file in the state folder.
    static std::vector<std::string> filesLeft() {
        std::vector<std::string> out;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(folder(), ec))
            out.push_back(e.path().filename().string());
        return out;
    }

    testsupport::TempFolder dir;
};

TEST_F(Recovery, ACopyFollowsUnsavedWorkAndGoesWhenItIsSaved) {
    ScriptedPrompts prompts;
    MainWindow window(prompts);
    newProject(window, prompts);
    // 60 ms is three times the 20 ms delay, and qWait keeps events running, so a copy wrongly made
    // for a new project would have had time to appear.
    QTest::qWait(60);
    EXPECT_TRUE(copies().empty()) << "nothing unsaved yet";

    edit(window, "C:\\Quest");
    // The copy is written from the event loop after the delay, so the test polls instead of
    // checking once.
    QTRY_COMPARE(copies().size(), 1u);
    // The file is read again on each poll, so a copy made before the text arrived does not fail
    // the test.
    QTRY_VERIFY(readBytes(copies()[0].string()).find("C:\\Quest") != std::string::npos);
    const std::string beside = dir.file("quest.dvb");
    EXPECT_FALSE(fs::exists(beside));

    // The project has no path yet, so Save takes its file name from this answer.
    prompts.files.push_back(beside);
    window.findChild<QAction*>("mnuSave")->trigger();
    QTRY_VERIFY(copies().empty());
}

// Work that never pauses long enough is copied all the same, once the longest wait after the
// first uncopied change is up. The keeper's clock is moved by hand; only the copy is real.
TEST_F(Recovery, WorkThatNeverPausesIsCopiedOnceTheLongestWaitIsUp) {
    QSettings().setValue("recovery/delaySeconds", 600);
    QSettings().setValue("recovery/longestWaitSeconds", 5);
    ScriptedPrompts prompts;
    MainWindow window(prompts);
    QSettings().remove("recovery/longestWaitSeconds");
    CopySchedule::Time now{0};
    window.recoveryKeeper().setClock([&now] { return now; });
    newProject(window, prompts);
    window.selectTab(1);
    auto* root = window.findChild<QLineEdit*>("txtAppRootFolder");
    for (int second = 0; second < 5; ++second) {
        root->setText(QStringLiteral("C:\\Quest%1").arg(second));
        now += std::chrono::seconds(1);
        QTest::qWait(10);
    }
    EXPECT_TRUE(copies().empty()) << "copied before the longest wait was up";
    root->setText("C:\\Quest5"); // 5 s after the first change
    QTRY_COMPARE(copies().size(), 1u);
    QTRY_VERIFY(readBytes(copies()[0].string()).find("C:\\Quest5") != std::string::npos);
}

TEST_F(Recovery, NoToSavingOnLeavingIsACleanEnd) {
    ScriptedPrompts prompts;
    auto window = std::make_unique<MainWindow>(prompts);
    window->show();
    newProject(*window, prompts);
    edit(*window, "C:\\Quest");
    QTRY_COMPARE(copies().size(), 1u);
    prompts.yesNoCancel.push_back(Answer::No);
    window->close();
    // Checked without polling: the copy must already be gone when close() returns.
    EXPECT_TRUE(copies().empty());
}

TEST_F(Recovery, AnotherRunningEditorNeverTakesTheCopy) {
    ScriptedPrompts prompts;
    MainWindow first(prompts);
    newProject(first, prompts);
    edit(first, "C:\\Quest");
    QTRY_COMPARE(copies().size(), 1u);

    ScriptedPrompts secondPrompts;
    MainWindow second(secondPrompts);
    // The first window is still alive here, so its copy belongs to a running editor and no
    // question may be asked about it.
    second.offerRecovery();
    EXPECT_TRUE(secondPrompts.asked.empty());
}

// The editor that is killed: run as a child process of the test below.
MIRELLE_CHILD_PROCESS(EditsThenWaitsToBeKilled) {
    const QByteArray out = qgetenv("MIRELLE_RECOVERY_EXPECTED");
    QSettings().setValue("recovery/delaySeconds", 0.02);
    ScriptedPrompts prompts;
    MainWindow window(prompts);
    prompts.names.push_back("Quest");
    window.findChild<QAction*>("mnuNew")->trigger();
    window.selectTab(1);
    window.findChild<QLineEdit*>("txtAppRootFolder")->setText("C:\\Quest");
    if (!QTest::qWaitFor(
            [] {
                return copies().size() == 1 &&
                       readBytes(copies()[0].string()).find("C:\\Quest") != std::string::npos;
            },
            20000))
        return 1;
    // What a Save would write, for the test to compare with.
    std::ofstream(out.toStdString(), std::ios::binary) << serializeProject(window.project()).bytes;
    std::printf("ready\n");
    std::fflush(stdout);
    QTest::qWait(60000);
    return 0;
}

TEST_F(Recovery, AKilledEditorsWorkIsOfferedAndSavesAsItWouldHave) {
    const QString expected = QString::fromStdString(dir.file("expected.dvb"));
    QProcess child;
    test::startChild(child, "EditsThenWaitsToBeKilled", {{"MIRELLE_RECOVERY_EXPECTED", expected}});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray said;
    while (!said.contains("ready") && child.waitForReadyRead(20000))
        said += child.readAllStandardOutput();
    ASSERT_TRUE(said.contains("ready")) << said.toStdString();
    ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    child.waitForFinished();

    ScriptedPrompts prompts;
    MainWindow window(prompts);
    prompts.yesNoCancel.push_back(Answer::Yes); // Recover
    window.offerRecovery();
    ASSERT_FALSE(prompts.asked.empty());
    EXPECT_EQ(prompts.asked[0].title, "Recover Unsaved Work");
    EXPECT_EQ(prompts.asked[0].answers, (AnswerCaptions{"&Recover", "&Discard", "&Later"}));
    EXPECT_NE(prompts.asked[0].text.find("\"Quest\", which was never saved"), std::string::npos)
        << prompts.asked[0].text;
    EXPECT_EQ(window.windowTitle(), "Mirelle - Quest*");
    EXPECT_TRUE(window.project().UnsavedChanges);

    const std::string saved = dir.file("quest.dvb");
    prompts.files.push_back(saved);
    window.findChild<QAction*>("mnuSave")->trigger();
    // The same bytes but for the second line, which names the file the project is saved in.
    const auto withoutPathLine = [](std::string s) {
        const auto first = s.find('\n');
        return s.erase(first + 1, s.find('\n', first + 1) - first);
    };
    const std::string got = readBytes(saved);
    ASSERT_NE(got.find("C:\\Quest"), std::string::npos);
    EXPECT_EQ(withoutPathLine(got), withoutPathLine(readBytes(expected.toStdString())));
    QTRY_VERIFY(copies().empty());
}

TEST_F(Recovery, LaterKeepsTheCopyForTheNextStart) {
    leaveCopy();
    for (int start = 0; start < 2; ++start) {
        ScriptedPrompts prompts;
        MainWindow window(prompts);
        prompts.yesNoCancel.push_back(Answer::Cancel); // Later, as Escape or the close box
        window.offerRecovery();
        EXPECT_EQ(prompts.asked.size(), 1u);
        EXPECT_EQ(window.windowTitle(), "Mirelle");
        EXPECT_EQ(copies().size(), 1u);
    }
}

// Discard asks once more: No there goes back to the three answers, Yes removes the copy and
// everything beside it.
TEST_F(Recovery, DiscardRemovesTheCopyOnlyWhenConfirmed) {
    leaveCopy();
    {
        ScriptedPrompts prompts;
        MainWindow window(prompts);
        prompts.yesNoCancel = {Answer::No, Answer::Cancel}; // Discard, not sure; then Later
        prompts.yesNo = {false};
        window.offerRecovery();
        ASSERT_EQ(prompts.asked.size(), 3u);
        EXPECT_EQ(prompts.asked[1].kind, "question");
        EXPECT_EQ(prompts.asked[1].icon, MessageIcon::Exclamation);
        EXPECT_NE(prompts.asked[1].text.find("Discard the unsaved changes of the project "
                                             "\"Quest\""),
                  std::string::npos)
            << prompts.asked[1].text;
        EXPECT_EQ(prompts.asked[2].text, prompts.asked[0].text);
        EXPECT_EQ(copies().size(), 1u);
    }
    ScriptedPrompts prompts;
    MainWindow window(prompts);
    prompts.yesNoCancel = {Answer::No};
    prompts.yesNo = {true};
    window.offerRecovery();
    EXPECT_EQ(prompts.asked.size(), 2u);
    EXPECT_EQ(window.windowTitle(), "Mirelle");
    EXPECT_TRUE(filesLeft().empty()) << filesLeft().front();
}

// A recovered project saved and left: nothing stays in the state folder, neither the copy nor
// the lock its first editor held, nor the lock of an editor killed after saving.
TEST_F(Recovery, ARecoveryLeavesNothingBehindOnceSaved) {
    leaveCopy();
    ASSERT_EQ(filesLeft().size(), 3u); // the copy, its info and the lock of its editor
    std::ofstream(folder() + "/editor-1-killed.lock");
    {
        ScriptedPrompts prompts;
        auto window = std::make_unique<MainWindow>(prompts);
        window->show();
        prompts.yesNoCancel.push_back(Answer::Yes);
        window->offerRecovery();
        ASSERT_EQ(window->windowTitle(), "Mirelle - Quest*");
        prompts.files.push_back(dir.file("quest.dvb"));
        window->findChild<QAction*>("mnuSave")->trigger();
        window->close();
    }
    EXPECT_TRUE(filesLeft().empty()) << filesLeft().front();
}

// On the desktop the offer is a box of the main window's, over its middle, whose buttons say
// what they do; Escape is Later.
TEST_F(Recovery, TheOfferSitsOverTheMainWindow) {
    leaveCopy();
    QtPrompts prompts;
    MainWindow window(prompts);
    prompts.setParentWindow(&window);
    window.setGeometry(200, 150, 900, 600);
    window.show();
    QWidget* parent = nullptr;
    QPoint middle;
    QStringList buttons;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QTest::qWait(20); // as it stands once shown
        parent = box->parentWidget();
        middle = box->frameGeometry().center();
        for (QAbstractButton* b : box->buttons())
            buttons << b->text();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    window.offerRecovery();
    EXPECT_EQ(parent, &window);
    EXPECT_LE((middle - window.frameGeometry().center()).manhattanLength(), 4)
        << middle.x() << "," << middle.y();
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"&Discard", "&Later", "&Recover"}));
    EXPECT_EQ(copies().size(), 1u);
    EXPECT_EQ(window.windowTitle(), "Mirelle");
}

TEST_F(Recovery, ADamagedCopyIsReportedAndGoesOnlyWhenTheUserSays) {
    {
        ScriptedPrompts prompts;
        MainWindow window(prompts);
        newProject(window, prompts);
        edit(window, "C:\\Quest");
        QTRY_COMPARE(copies().size(), 1u);
    }
    std::ofstream(copies()[0].string(), std::ios::binary | std::ios::trunc) << "\"Quest\"\r\n\"";
    for (const bool removeIt : {false, true}) {
        ScriptedPrompts prompts;
        MainWindow window(prompts);
        prompts.yesNoCancel.push_back(Answer::Yes); // Recover
        prompts.yesNo.push_back(removeIt);          // the damaged copy
        window.offerRecovery();
        ASSERT_GE(prompts.asked.size(), 3u);
        EXPECT_EQ(prompts.asked[1].title, "Load Error");
        EXPECT_EQ(prompts.asked[2].text, "Remove the damaged recovery copy?");
        EXPECT_EQ(copies().size(), removeIt ? 0u : 1u);
    }
}

TEST(RecentProjects, OpenedAndSavedProjectsAreListedAndAMissingOneIsTakenOff) {
    // The list is kept in the settings, so entries from earlier runs would upset the counts below.
    QSettings().remove("recentProjects");
    testsupport::TempFolder dir;
    ScriptedPrompts prompts;
    MainWindow window(prompts);
    prompts.names.push_back("Quest");
    window.findChild<QAction*>("mnuNew")->trigger();
    for (const char* name : {"a.dvb", "b.dvb"}) {
        prompts.files.push_back(dir.file(name));
        window.findChild<QAction*>("mnuSaveAs")->trigger();
    }
    auto* menu = window.findChild<QMenu*>("mnuRecent");
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    // The latest save comes first: a.dvb was saved, then b.dvb. The & makes the digit the entry's
    // shortcut key.
    EXPECT_EQ(menu->actions()[0]->text(), "&1 b.dvb");
    EXPECT_EQ(menu->actions()[1]->text(), "&2 a.dvb");

    // Chosen, it opens as Open does; the list survives the window.
    menu->actions()[1]->trigger();
    EXPECT_EQ(window.project().ProjectPath, dir.file("a.dvb"));
    {
        ScriptedPrompts later;
        MainWindow next(later);
        auto* again = next.findChild<QMenu*>("mnuRecent");
        ASSERT_EQ(again->actions().size(), 2);
        EXPECT_EQ(again->actions()[0]->text(), "&1 a.dvb");
    }

    fs::remove(dir.file("b.dvb"));
    // Opening a.dvb moved it to the front, so index 1 is now b.dvb, the file just removed.
    menu->actions()[1]->trigger();
    ASSERT_FALSE(prompts.asked.empty());
    EXPECT_EQ(prompts.asked.back().title, "Recent Projects");
    EXPECT_EQ(menu->actions().size(), 1);
    // The failed choice leaves the project that was open in place.
    EXPECT_EQ(window.project().ProjectPath, dir.file("a.dvb"));
}

// The settings file as it stands on disk, not as this process reads it (a QSettings made
// now would write what is pending).
std::string settingsOnDisk(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

TEST(RecentProjects, TheListIsOnDiskOnceTheWindowHasPaintedOrTheEditorEnds) {
    for (const bool endAtOnce : {false, true}) {
        SCOPED_TRACE(endAtOnce ? "editor ended at once" : "event loop turned");
        QString fileName;
        {
            QSettings settings;
            settings.remove("recentProjects");
            fileName = settings.fileName();
        }
        testsupport::TempFolder dir;
        const std::string saved = dir.file("a.dvb");
        {
            ScriptedPrompts prompts;
            MainWindow window(prompts);
            window.show();
            prompts.names.push_back("Quest");
            window.findChild<QAction*>("mnuNew")->trigger();
            prompts.files.push_back(saved);
            window.findChild<QAction*>("mnuSaveAs")->trigger();
            // Listed at once; the settings' two syncs wait until the caption has painted.
            ASSERT_EQ(window.findChild<QMenu*>("mnuRecent")->actions().size(), 1);
            EXPECT_EQ(settingsOnDisk(fileName).find(saved), std::string::npos);
            if (!endAtOnce) {
                QCoreApplication::processEvents();
                EXPECT_NE(settingsOnDisk(fileName).find(saved), std::string::npos);
            }
        }
        EXPECT_NE(settingsOnDisk(fileName).find(saved), std::string::npos);
    }
}

} // namespace
