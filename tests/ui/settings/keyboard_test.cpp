// Every settings dialog by keyboard alone: Tab visits the controls in the order they are laid
// out (skipping what is disabled), Space ticks, the arrow keys choose the screen type.
#include "settings_test_support.h"

#include <QAbstractButton>
#include <QApplication>

using namespace mirelle;
using namespace mirelle::test;

namespace {

// Steers the settings dialogs with key presses and follows the keyboard focus by object name. The
// tab test opens a dialog on a new project for each case, after the case has changed that project,
// and walks the expected order once round; the other test uses the keys to choose a screen type,
// tick a box and create a filter. Each dialog must be the active window before the first key,
// because Qt reports no focus widget while the program has no active window. A missing focus is
// named "(none)", so that a comparison fails readably instead of reading through null.
std::string focused() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName().toStdString() : "(none)";
}

// stored changes the project before the dialog opens, since the stored values decide which
// controls are enabled and so what Tab visits: with Splash at 1 the splash order grows from one
// control to eleven.
struct TabCase {
    SettingsDialog dialog;
    std::function<void(Project&)> stored;
    std::vector<const char*> order; // from the box focused on opening, round to it again
};

TEST(SettingsKeyboard, TabVisitsTheControlsAsLaidOut) {
    const auto nothing = [](Project&) {};
    const TabCase cases[] = {
        {SettingsDialog::WindowProps,
         nothing, // fullscreen: the icon box is skipped
         {"txtAppWindowPropsCaption", "txtAppScreenPropsWidth", "txtAppScreenPropsHeight",
          "txtAppScreenPropsBPP", "txtAppScreenFPS", "optAppScreentypeWindow"}},
        {SettingsDialog::WindowProps,
         [](Project& p) { p.AppSettings.ScreenType = 2; },
         {"txtAppWindowPropsCaption", "txtAppWindowPropsIcon", "cmdAppWindowPropsIconBrowse",
          "txtAppScreenPropsWidth", "txtAppScreenPropsHeight", "txtAppScreenPropsBPP",
          "txtAppScreenFPS", "optAppScreentypeWindow"}},
        {SettingsDialog::SoundProps, nothing, {"txtAppSoundMix", "txtAppSoundChannels"}},
        {SettingsDialog::SplashProps, nothing, {"chkAppSplash"}},
        {SettingsDialog::SplashProps,
         [](Project& p) { p.AppSettings.Splash = 1; },
         // Row by row: the timer and the image beside it, then the screen under the timer.
         {"chkAppSplash", "txtAppSplashTimer", "txtAppSplashImagePropsPath",
          "cmdAppSplashImagePropsPathBrowse", "txtAppSplashImagePropsRed",
          "txtAppSplashImagePropsGreen", "txtAppSplashImagePropsBlue",
          "cmdAppSplashImagePropsColour", "txtAppSplashScreenWidth", "txtAppSplashScreenHeight",
          "txtAppSplashScreenBPP"}},
        {SettingsDialog::LogProps,
         [](Project& p) { p.AppSettings.Log = 1; },
         {"chkAppLog", "txtAppLogPath", "cmdAppLogPathBrowse"}},
        {SettingsDialog::LogTypes,
         nothing,
         {"chkLogFilter(0)", "chkLogFilter(1)", "chkLogFilter(2)", "chkLogFilter(3)",
          "chkLogFilter(4)", "chkLogFilter(5)", "chkLogFilter(6)"}},
        {SettingsDialog::LogCustom,
         [](Project& p) {
             // With one filter in the list the remove button is enabled and has a place in the
             // order. The create button has none, because the name box is empty.
             p.LogSettings.CustomFilter[0] = {true, "A"};
             p.LogSettings.CustomFilterCount = 1;
         },
         {"txtCustomFilterName", "lstCustomFilter", "cmdCustomRemove"}},
    };
    for (const TabCase& c : cases) {
        Project p = newProjectForTest();
        c.stored(p);
        auto dialog = openSettings(c.dialog, p);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        const std::string name = dialog->objectName().toStdString();
        // Goes one step past the end: i % size wraps to 0, so the last check shows that Tab came
        // back to the start. With the single chkAppSplash, steps 0 and 1 both expect that box.
        for (std::size_t i = 0; i <= c.order.size(); ++i) {
            EXPECT_EQ(focused(), c.order[i % c.order.size()]) << name << " step " << i;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }
}

TEST(SettingsKeyboard, TheKeysChooseTickAndCreate) {
    Project p = newProjectForTest();
    auto window = openSettings(SettingsDialog::WindowProps, p);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* windowed = control<QAbstractButton>(window.get(), "optAppScreentypeWindow");
    // The caption box has the focus on opening, five Tabs away in full screen, so the focus is
    // moved here directly.
    windowed->setFocus(Qt::TabFocusReason);
    QTest::keyClick(windowed, Qt::Key_Space);
    EXPECT_EQ(p.AppSettings.ScreenType, 2);
    EXPECT_TRUE(control<QWidget>(window.get(), "txtAppWindowPropsIcon")->isEnabled());
    // Within the group of options an arrow key moves the focus and the choice together, so one key
    // takes the type from 2, windowed, to 1, full screen.
    QTest::keyClick(windowed, Qt::Key_Down);
    EXPECT_EQ(p.AppSettings.ScreenType, 1);
    EXPECT_EQ(focused(), "optAppScreenTypeFull");
    window->close();

    auto splash = openSettings(SettingsDialog::SplashProps, p);
    ASSERT_TRUE(QTest::qWaitForWindowActive(splash.get()));
    // The focus is on chkAppSplash, the one control enabled while Splash is 0. Ticking it enables
    // the timer box, which the next Tab can then reach.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(p.AppSettings.Splash, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focused(), "txtAppSplashTimer");
    splash->close();

    // Typing a name, Tab reaches Create Filter; Space presses it.
    auto custom = openSettings(SettingsDialog::LogCustom, p);
    ASSERT_TRUE(QTest::qWaitForWindowActive(custom.get()));
    // The typed name is what enables the create button; with the box empty Tab would pass it by.
    QTest::keyClicks(QApplication::focusWidget(), "Loading");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focused(), "cmdCustomCreateFilter");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(p.LogSettings.CustomFilter[0].InUse);
    EXPECT_EQ(focused(), "txtCustomFilterName"); // back for the next name
}

} // namespace
