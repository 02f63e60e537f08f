// The output window opens tall enough to read a run's last lines, never at the cost of the
// main window's lists, and comes back at the height the user left it.
#include "model/scripted_prompts.h"
#include "ui/main/main_window.h"
#include "ui/main/object_page.h"
#include "ui/main/output_window.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

using namespace mirelle;

namespace {

class OutputHeightTest : public ::testing::Test {
protected:
    void SetUp() override { QSettings().remove("windows/dockOutput/height"); }
    void TearDown() override { QSettings().remove("windows/dockOutput/height"); }

    // A main window on the image page, its output window opened as Run Game opens it.
    struct Opened {
        explicit Opened(int windowHeight = 0) {
            window.show();
            prompts.names.push_back("Quest");
            window.newProject();
            window.selectTab(4);
            if (windowHeight > 0) // the frame and all
                window.resize(window.width(),
                              windowHeight - (window.frameGeometry().height() - window.height()));
            QTest::qWait(20);
            output()->show();
            QTest::qWait(50); // the window lays the panel out, then it takes its height
        }
        OutputWindow* output() { return window.findChild<OutputWindow*>("dockOutput"); }
        int shownLines() {
            const auto* view = output()->findChild<QPlainTextEdit*>("txtOutput");
            return view->viewport()->height() / view->fontMetrics().lineSpacing();
        }
        int listRows() {
            const auto* list = window.findChild<QListWidget*>("lstObjects(4)");
            return list->contentsRect().height() / list->fontMetrics().lineSpacing();
        }
        bool onScreen() { // top to bottom: the window as it opens may be wider than the screen
            const QRect room = window.screen()->availableGeometry();
            const QRect frame = window.frameGeometry();
            return frame.top() >= room.top() && frame.bottom() <= room.bottom();
        }

        ScriptedPrompts prompts;
        MainWindow window{prompts};
    };
};

TEST_F(OutputHeightTest, OpensWithRoomForTheLastLinesAndLeavesTheListsTheirs) {
    struct Case {
        const char* name;
        int windowHeight; // 0: as the window opens
        int kept;         // the height kept from an earlier start, 0: none
        int lines;        // at least
    };
    const int screen = QGuiApplication::primaryScreen()->availableGeometry().height();
    const Case cases[] = {
        {"the window as it opens grows for the panel", 0, 0, OutputWindow::OpeningLines},
        {"a tall window", screen - 100, 0, OutputWindow::OpeningLines},
        {"a window as tall as the screen", screen, 0, OutputWindow::OpeningLines},
        // Nowhere to grow: the panel takes what the lists can spare, and no more.
        {"kept taller than the screen", screen, 5000, 3},
    };
    for (const Case& c : cases) {
        if (c.kept > 0)
            QSettings().setValue("windows/dockOutput/height", c.kept);
        Opened opened(c.windowHeight);
        EXPECT_GE(opened.shownLines(), c.lines) << c.name;
        EXPECT_GE(opened.listRows(), ObjectPage::ListMinimumRows) << c.name;
        EXPECT_TRUE(opened.onScreen()) << c.name;
    }
}

TEST_F(OutputHeightTest, ComesBackAsTallAsTheUserLeftIt) {
    int left = 0;
    {
        Opened first;
        first.window.resizeDocks({first.output()}, {first.output()->height() + 60}, Qt::Vertical);
        QTest::qWait(20);
        left = first.output()->height();
        first.window.hide(); // as the window closes at the end
    }
    Opened again;
    EXPECT_EQ(again.output()->height(), left);
}

} // namespace
