/*
 * Shows a main window without a project and checks its plain title, the exact text of the no-data
 * label and that page 0 is visible.
 */
#include "model/scripted_prompts.h"
#include "ui/main/main_window.h"

#include <QLabel>
#include <gtest/gtest.h>

TEST(MainWindowSmoke, StartsWithNoDataPage) {
    mirelle::ScriptedPrompts prompts;
    mirelle::MainWindow w(prompts);
    w.show();
    EXPECT_EQ(w.windowTitle(), "Mirelle");
    auto* label = w.findChild<QLabel*>("lblNoData");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "[ NO DATA LOADED]");
    EXPECT_TRUE(w.findChild<QWidget*>("fraTab(0)")->isVisible());
}
