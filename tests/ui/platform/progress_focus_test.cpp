// The window a long command ran over gets the keyboard back when the progress window goes,
// so that menus and shortcuts work without a click first.
#include "platform/progress_window.h"

#include <QApplication>
#include <QMainWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace mirelle;

namespace {

TEST(ProgressWindowFocus, TheWindowBeneathIsActiveAgainAfterTheCommand) {
    QMainWindow main;
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));

    auto progress = std::make_unique<ProgressWindow>("Saving Data...", &main);
    progress->setLabel("Saving Button Data...");
    QApplication::setActiveWindow(progress.get()); // as a window manager would
    progress.reset();

    EXPECT_TRUE(QTest::qWaitForWindowActive(&main, 1000));
    EXPECT_EQ(QApplication::activeWindow(), &main);
}

} // namespace
