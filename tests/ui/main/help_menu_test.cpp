// The Help menu: the About window with its texts, closing keys and System Info, and Online
// Help, all through a scripted desktop so that nothing is started on the machine.
#include "model/scripted_prompts.h"
#include "platform/scripted_desktop.h"
#include "ui/main/about_window.h"
#include "ui/main/main_window.h"
#include "ui/main/online_help.h"
#include "ui/main/system_info.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace mirelle;

namespace {

// The registry places a case can fill: PATH under the first key holds the whole program path,
// MSINFO under the second only the folder it lies in.
const QString MsInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const QString LocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string Unavailable = "System Information Is Unavailable At This Time";

// Records the name of a control that is not there. It uses EXPECT because the ASSERT macros return
// without a value and cannot stand in a function that returns a pointer.
template <class W> W* control(QWidget* window, const char* name) {
    W* w = window->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

TEST(AboutWindow, ShowsTitleVersionDescriptionAndIcon) {
    ScriptedDesktop desktop;
    ScriptedPrompts prompts;
    AboutWindow about(desktop, prompts);
    about.show();
    EXPECT_EQ(about.objectName(), "frmAbout");
    EXPECT_EQ(about.windowTitle(), "About Mirelle");
    EXPECT_EQ(control<QLabel>(&about, "lblTitle")->text(), "Mirelle");
    EXPECT_EQ(control<QLabel>(&about, "lblVersion")->text(), "Version 2.0.11");
    EXPECT_EQ(control<QLabel>(&about, "lblDescription")->text(),
              "Mirelle is a development tool used to create, manage and edit objects for use in "
              "the Corvane 2D game engine");
    EXPECT_FALSE(control<QLabel>(&about, "picIcon")->pixmap().isNull());
    auto* ok = control<QPushButton>(&about, "cmdOK");
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(control<QPushButton>(&about, "cmdSysInfo")->text(), "&System Info...");
    // A fixed dialog frame.
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
}

// One desktop and one set of prompts serve all four runs, so the two checks at the end cover every
// way of closing.
TEST(AboutWindow, EnterEscapeAndOkCloseIt) {
    ScriptedDesktop desktop;
    ScriptedPrompts prompts;
    // Each act gets a window of its own, so an earlier close cannot pass for a later one. The
    // window is shown without exec(), so the act runs at once and its effect can be read straight
    // after it.
    const auto closes = [&](const std::function<void(AboutWindow&)>& act) {
        AboutWindow about(desktop, prompts);
        about.show();
        act(about);
        return !about.isVisible();
    };
    EXPECT_TRUE(closes([](AboutWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); }));
    // Qt tells the Return key of the main block from the Enter key of the number pad, so each is
    // tried.
    EXPECT_TRUE(closes([](AboutWindow& w) { QTest::keyClick(&w, Qt::Key_Return); }));
    EXPECT_TRUE(closes([](AboutWindow& w) { QTest::keyClick(&w, Qt::Key_Enter); }));
    EXPECT_TRUE(closes([](AboutWindow& w) { control<QPushButton>(&w, "cmdOK")->click(); }));
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_TRUE(desktop.started.empty());
}

TEST(StartSysInfo, StartsTheProgramTheSystemNamesOrSaysThereIsNone) {
    // A started program and a message do not exclude each other: an attempt that fails gives both,
    // as the last case shows.
    struct Case {
        const char* what;
        std::function<void(ScriptedDesktop&)> system;
        QString started; // empty: nothing started
        bool message;
    };
    const Case cases[] = {
        {"the registry names the program",
         [](ScriptedDesktop& d) {
             // A desktop tool is planted beside the registry value to show that the registry is
             // preferred.
             d.keyValues[{KeyRoot::LocalMachine, MsInfoKey, "PATH"}] = "C:\\Tools\\msinfo32.exe";
             d.programs["kinfocenter"] = "/usr/bin/kinfocenter";
         },
         "C:\\Tools\\msinfo32.exe", false},
        {"the registry names the folder of an existing MSINFO32.EXE",
         [](ScriptedDesktop& d) {
             // Only the folder is registered; the file name is appended to it, and the result
             // counts because that very path is among the scripted files.
             d.keyValues[{KeyRoot::LocalMachine, LocationKey, "MSINFO"}] = "C:\\Shared";
             d.files.insert("C:\\Shared\\MSINFO32.EXE");
         },
         "C:\\Shared\\MSINFO32.EXE", false},
        {"the folder holds no MSINFO32.EXE, no desktop tool",
         [](ScriptedDesktop& d) {
             // The same folder without the file: the search goes on to the desktop tools, finds
             // none and ends in the message.
             d.keyValues[{KeyRoot::LocalMachine, LocationKey, "MSINFO"}] = "C:\\Shared";
         },
         "", true},
        {"the desktop's own tool is on the search path",
         [](ScriptedDesktop& d) { d.programs["xfce4-about"] = "/usr/bin/xfce4-about"; },
         "/usr/bin/xfce4-about", false},
        {"KDE's tool comes before the others",
         [](ScriptedDesktop& d) {
             // With both tools present, the result depends on the order of the search; planting
             // hardinfo first shows that the order of planting does not matter.
             d.programs["hardinfo"] = "/usr/bin/hardinfo";
             d.programs["kinfocenter"] = "/usr/bin/kinfocenter";
         },
         "/usr/bin/kinfocenter", false},
        {"nothing anywhere", [](ScriptedDesktop&) {}, "", true},
        {"the program cannot be started",
         [](ScriptedDesktop& d) {
             // The scripted desktop records the attempt even though it reports failure, so one
             // started program is expected together with the message.
             d.programs["hardinfo"] = "/usr/bin/hardinfo";
             d.startSucceeds = false;
         },
         "/usr/bin/hardinfo", true},
    };
    for (const Case& c : cases) {
        // Desktop and prompts are new for each case, so the counts below belong to that case
        // alone.
        ScriptedDesktop desktop;
        ScriptedPrompts prompts;
        c.system(desktop);
        StartSysInfo(desktop, prompts);
        if (c.started.isEmpty()) {
            EXPECT_TRUE(desktop.started.empty()) << c.what;
        } else {
            // The size is asserted, not just expected, because the lines below read the first
            // element.
            ASSERT_EQ(desktop.started.size(), 1u) << c.what;
            // The program itself, with no shell in between and no arguments for one.
            EXPECT_EQ(desktop.started[0].program, c.started) << c.what;
            EXPECT_TRUE(desktop.started[0].arguments.isEmpty()) << c.what;
        }
        if (c.message) {
            ASSERT_EQ(prompts.asked.size(), 1u) << c.what;
            EXPECT_EQ(prompts.asked[0].kind, "message") << c.what;
            EXPECT_EQ(prompts.asked[0].text, Unavailable) << c.what;
            EXPECT_EQ(prompts.asked[0].title, "Mirelle") << c.what;
            EXPECT_EQ(prompts.asked[0].icon, MessageIcon::None) << c.what;
        } else {
            EXPECT_TRUE(prompts.asked.empty()) << c.what;
        }
    }
}

// The main window under a scripted desktop, with a hook that acts on the modal window the
// next command opens.
class HelpMenuTest : public ::testing::Test {
protected:
    void SetUp() override { window.show(); }

    QAction* action(const char* name) {
        auto* a = window.findChild<QAction*>(name);
        EXPECT_NE(a, nullptr) << name;
        return a;
    }

    // Runs act on the modal window once it is up; the window must have closed afterwards.
    void whenModal(std::function<void(QWidget*)> act) {
        // trigger() returns only after the modal window has closed, so act has to be queued before
        // it. The timer of 0 ms fires inside the modal window's own event loop, when that window
        // is the active one.
        QTimer::singleShot(0, [this, act] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            act(modal);
            // A window that act leaves open would keep trigger() from returning and hang the test.
            // It is closed here, and the flag lets the test report it.
            if (QApplication::activeModalWidget() == modal) {
                stayedOpen = true;
                modal->close();
            }
        });
    }

    // Prompts and desktop are declared before the window built on them: members are constructed in
    // this order and destroyed in reverse, so both outlive it.
    ScriptedPrompts prompts;
    ScriptedDesktop desktop;
    MainWindow window{prompts, desktop};
    // Set when the hook had to close the window itself; a test that expects a key to close it
    // checks that this is still false.
    bool stayedOpen = false;
};

// The scripted desktop is left empty, so the search for a system information program fails and the
// message is the only outcome.
TEST_F(HelpMenuTest, AboutWithoutSystemInformationSaysSoAndStaysOpenUntilEscape) {
    bool stillOpen = false;
    whenModal([&](QWidget* about) {
        EXPECT_EQ(about->objectName(), "frmAbout");
        EXPECT_EQ(about->windowTitle(), "About Mirelle");
        control<QPushButton>(about, "cmdSysInfo")->click();
        // Taken before Escape is sent, because afterwards the window is closed in any case and the
        // state could not be told.
        stillOpen = about->isVisible() && QApplication::activeModalWidget() == about;
        QTest::keyClick(about, Qt::Key_Escape);
    });
    // The hook runs within this call; the checks below see the state after the About window has
    // closed.
    action("mnuAbout")->trigger();
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(stayedOpen); // Escape closed it
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].text, Unavailable);
    EXPECT_FALSE(desktop.searched.empty()); // the search path was looked at
}

TEST_F(HelpMenuTest, OnlineHelpOpensTheInstalledTableOfContentsWithoutAMessage) {
    // Called without arguments it gives the address the menu command uses, so the test follows the
    // build's own setting.
    const QUrl expected = helpAddress();
    ASSERT_TRUE(expected.isLocalFile());
    EXPECT_TRUE(expected.path().endsWith("/docs/toc.htm"));
    // The build lays the manual out beside the programs as it is installed.
    EXPECT_TRUE(QFileInfo(expected.toLocalFile()).isFile()) << expected.toString().toStdString();
    // The command asks the scripted desktop whether the manual exists, not the disk, so the real
    // path has to be planted as well.
    desktop.files.insert(expected.toLocalFile());

    action("mnuOnlineHelp")->trigger();
    ASSERT_EQ(desktop.opened.size(), 1u);
    EXPECT_EQ(desktop.opened[0], expected);
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_EQ(action("mnuOnlineHelp")->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST(OnlineHelp, TellsTheAddressWhenNoBrowserStartsOrTheManualIsMissing) {
    const QUrl local = QUrl::fromLocalFile("/opt/mirelle/share/mirelle/docs/toc.htm");
    const QUrl web("https://example.org/mirelle/docs/toc.htm");
    // opened means that opening was tried: the scripted desktop records the address even when
    // browser is false and the attempt fails.
    struct Case {
        const char* what;
        QUrl address;
        bool installed;
        bool browser;
        bool opened;
        const char* message; // the start of the message, or nullptr
    };
    // The first two web cases are opened with installed false, so only a local address is checked
    // for its file. The last case has a browser, yet nothing is opened because that check fails
    // first.
    const Case cases[] = {
        {"web address, browser starts", web, false, true, true, nullptr},
        {"web address, no browser", web, false, false, true, "No web browser could be started."},
        {"local manual, no browser", local, true, false, true, "No web browser could be started."},
        {"local manual missing", local, false, true, false, "The manual could not be found."},
    };
    for (const Case& c : cases) {
        ScriptedDesktop desktop;
        ScriptedPrompts prompts;
        desktop.openSucceeds = c.browser;
        if (c.installed)
            desktop.files.insert(c.address.toLocalFile());
        openOnlineHelp(desktop, prompts, c.address);
        EXPECT_EQ(desktop.opened.size(), c.opened ? 1u : 0u) << c.what;
        if (!c.message) {
            EXPECT_TRUE(prompts.asked.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(prompts.asked.size(), 1u) << c.what;
        const std::string& text = prompts.asked[0].text;
        // rfind with position 0 can match only at the very start, which makes this a test for a
        // prefix.
        EXPECT_EQ(text.rfind(c.message, 0), 0u) << text;
        // The address to open by hand, as it can be pasted into a browser.
        EXPECT_NE(text.find(c.address.toString(QUrl::FullyEncoded).toStdString()),
                  std::string::npos)
            << text;
        EXPECT_EQ(prompts.asked[0].title, "Online Help") << c.what;
    }
}

TEST(OnlineHelp, TheAddressIsTheTableOfContentsUnderTheConfiguredOneOrBesideTheProgram) {
    struct Case {
        QString configured;
        QString programFolder;
        QString expected;
    };
    // The manual's folder is given relative to the program's folder and joined as text; cleanPath
    // takes out any ".." steps, so the expected address is in its shortest form.
    const QString installed =
        QUrl::fromLocalFile(
            QDir::cleanPath("/opt/mirelle/bin/" MIRELLE_MANUAL_FOLDER "/docs/toc.htm"))
            .toString();
    // A configured address gives the same result with and without its last slash, so no doubled
    // slash may appear. The program's folder matters only when nothing is configured.
    const Case cases[] = {
        {"https://example.org/mirelle", "/opt/mirelle/bin",
         "https://example.org/mirelle/docs/toc.htm"},
        {"https://example.org/mirelle/", "/opt/mirelle/bin",
         "https://example.org/mirelle/docs/toc.htm"},
        {"file:///srv/manual", "/opt/mirelle/bin", "file:///srv/manual/docs/toc.htm"},
        {"", "/opt/mirelle/bin", installed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(helpAddress(c.configured, c.programFolder).toString(), c.expected)
            << c.configured.toStdString();
    // Guards the expectation itself: the configured relative folder must not lead out of the
    // installation.
    EXPECT_TRUE(installed.startsWith("file:///opt/mirelle/")) << installed.toStdString();
}

} // namespace
