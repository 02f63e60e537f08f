#include "ui/main/main_window.h"

#include <QLabel>
#include <gtest/gtest.h>

TEST(MainWindowSmoke, StartsWithNoDataPage)
{
    mirelle::MainWindow w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "Mirelle");
    auto* page = w.findChild<QLabel*>("fraTab(0)");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->text(), "[ NO DATA LOADED]");
}
