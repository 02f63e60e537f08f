// A window opened beside another goes to its right, else its left, never off the screen.
#include "platform/window_places.h"

#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

using namespace mirelle;

namespace {

TEST(WindowPlaces, BesideTheOtherWindowWithinTheScreen) {
    const QRect screen(0, 0, 1920, 1080);
    struct Case {
        const char* name;
        QRect other;
        QSize size;
        std::optional<QPoint> place;
    };
    const Case cases[] = {
        {"room on the right", {0, 100, 800, 600}, {600, 400}, QPoint(800, 100)},
        {"only the left has room", {1200, 50, 700, 600}, {600, 400}, QPoint(600, 50)},
        {"pulled up to stay on screen", {0, 900, 800, 100}, {600, 400}, QPoint(800, 680)},
        {"no room either side", {400, 0, 1200, 800}, {600, 400}, std::nullopt},
        {"taller than the screen", {0, 0, 800, 600}, {600, 1200}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placeBeside(c.other, c.size, screen), c.place) << c.name;
    // A screen that does not start at the origin (a second monitor on the left).
    EXPECT_EQ(placeBeside({-1920, 0, 800, 600}, {600, 400}, {-1920, 0, 1920, 1080}),
              QPoint(-1120, 0));
}

// A window kept and restored comes back to its size and place; one kept where no screen is
// now comes back onto the screen, and never smaller than it needs.
TEST(WindowPlaces, AKeptPlaceComesBackOnScreen) {
    QWidget window;
    window.setObjectName("frmPlaceTest");
    window.setMinimumSize(200, 150);
    window.show();
    window.setGeometry(60, 70, 320, 240);
    keepPlace(window);
    window.setGeometry(10, 10, 250, 200);
    restorePlace(window);
    EXPECT_EQ(window.geometry(), QRect(60, 70, 320, 240));

    window.setGeometry(20000, 20000, 320, 240);
    keepPlace(window);
    QWidget again;
    again.setObjectName("frmPlaceTest");
    again.setMinimumSize(200, 150);
    restorePlace(again);
    again.show();
    const QRect room = again.screen()->availableGeometry();
    EXPECT_TRUE(room.contains(again.frameGeometry().topLeft())) << again.frameGeometry().x();
    EXPECT_GE(again.width(), 200);

    QWidget never;
    never.setObjectName("frmNeverKept");
    never.resize(123, 45);
    restorePlace(never);
    EXPECT_EQ(never.size(), QSize(123, 45));
}

} // namespace
