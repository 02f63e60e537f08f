// The window, sound, splash and log property dialogs: what a new project shows, which parts
// are enabled, and what typing into each box stores.
#include "settings_test_support.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QSignalSpy>
#include <functional>

using namespace mirelle;
using namespace mirelle::test;

namespace {

// Short names that keep the rows of the tables below readable.
constexpr SettingsDialog Window = SettingsDialog::WindowProps;
constexpr SettingsDialog Sound = SettingsDialog::SoundProps;
constexpr SettingsDialog Splash = SettingsDialog::SplashProps;
constexpr SettingsDialog Log = SettingsDialog::LogProps;

// What a screen reader says for the control.
QString spokenName(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    // A control without an accessible interface gives an empty name, so the comparison fails with
    // a message instead of crashing.
    return a ? a->text(QAccessible::Name) : QString();
}

// Works for check boxes and radio buttons alike. The name must exist in the dialog, because the
// result of the lookup is used without a null check.
bool ticked(QWidget* dialog, const char* name) {
    return control<QAbstractButton>(dialog, name)->isChecked();
}

// One row for each text box: the dialog it is in, its object name, and the text, length limit and
// spoken name it must have in a new project.
struct ShownBox {
    SettingsDialog dialog;
    const char* box;
    const char* shown;
    int maxLength; // 32767: no limit
    const char* spoken;
};

TEST(AppPropsDialogs, ANewProjectShowsItsValuesUnderEveryLabel) {
    const ShownBox boxes[] = {
        {Window, "txtAppWindowPropsCaption", "CVN Application", 32767, "Caption/Name"},
        {Window, "txtAppWindowPropsIcon", "", 32767, "Icon Path"},
        {Window, "txtAppScreenPropsWidth", "0", 4, "Width"},
        {Window, "txtAppScreenPropsHeight", "0", 4, "Height"},
        {Window, "txtAppScreenPropsBPP", "0", 3, "Depth"},
        {Window, "txtAppScreenFPS", "0", 32767, "Framerate"},
        {Sound, "txtAppSoundMix", "0", 6, "Mixrate"},
        {Sound, "txtAppSoundChannels", "0", 3, "Software Channels"},
        {Splash, "txtAppSplashTimer", "0", 10, "Splash Timer"},
        {Splash, "txtAppSplashScreenWidth", "0", 4, "Width"},
        {Splash, "txtAppSplashScreenHeight", "0", 4, "Height"},
        {Splash, "txtAppSplashScreenBPP", "0", 3, "Depth"},
        {Splash, "txtAppSplashImagePropsPath", "", 32767, "Image Path"},
        {Splash, "txtAppSplashImagePropsRed", "0", 3, "Transparency Red"},
        {Splash, "txtAppSplashImagePropsGreen", "0", 3, "Transparency Green"},
        {Splash, "txtAppSplashImagePropsBlue", "0", 3, "Transparency Blue"},
        {Log, "txtAppLogPath", "", 32767, "Log Location"},
    };
    // All rows share this project, so a dialog that changed a value merely by being opened would
    // show up in the checks after the loop.
    Project p = newProjectForTest();
    const AppSettingsRec before = p.AppSettings;
    for (const ShownBox& b : boxes) {
        // Each row opens its dialog anew, so no row depends on what an earlier one did to the
        // widgets.
        auto dialog = openSettings(b.dialog, p);
        auto* box = control<QLineEdit>(dialog.get(), b.box);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), b.shown) << b.box;
        EXPECT_EQ(box->maxLength(), b.maxLength) << b.box;
        EXPECT_EQ(spokenName(box), b.spoken) << b.box;
    }
    // Opening stores what it shows: the paths stay "null", nothing else moves.
    EXPECT_EQ(p.AppSettings.WindowPropsIcon, "null");
    // The image path box was shown empty, yet the stored word must still be "null": an empty box
    // and "null" stand for the same thing in both directions.
    EXPECT_EQ(p.AppSettings.SplashImagePropsPath, "null");
    EXPECT_EQ(p.AppSettings.LogPath, "null");
    EXPECT_EQ(p.AppSettings.WindowPropsCaption, before.WindowPropsCaption);
    EXPECT_EQ(p.AppSettings.ScreenType, 1);

    // ScreenType 1 selects the fullscreen button, so a new project starts with that one ticked and
    // the windowed one clear.
    auto window = openSettings(Window, p);
    EXPECT_TRUE(ticked(window.get(), "optAppScreenTypeFull"));
    EXPECT_FALSE(ticked(window.get(), "optAppScreentypeWindow"));
    EXPECT_FALSE(ticked(window.get(), "chkAppScreenEngineUse"));
    // The temporary dialog lives until the end of the full expression, so the pointer passed to
    // ticked stays valid during the call.
    EXPECT_FALSE(ticked(openSettings(Splash, p).get(), "chkAppSplash"));
    EXPECT_FALSE(ticked(openSettings(Log, p).get(), "chkAppLog"));
}

TEST(AppPropsDialogs, ShowEveryCaption) {
    // One row for each caption, which is either a window title or the text of a named control.
    struct Caption {
        SettingsDialog dialog;
        const char* control; // nullptr: the window itself
        const char* caption;
    };
    const Caption captions[] = {
        {Window, nullptr, "Window Properties"},
        {Window, "frmAppWindowProps", "Window Properties"},
        {Window, "frmAppScreenProps", "Screen Properties"},
        {Window, "frmAppScreenFPS", "Framerate"},
        {Window, "frmAppScreenType", "Screen Type"},
        {Window, "optAppScreentypeWindow", "Windowed"},
        {Window, "optAppScreenTypeFull", "Fullscreen"},
        {Window, "frmAppScreenEngine", "Tile Engine"},
        {Window, "chkAppScreenEngineUse", "Use engine"},
        {Sound, nullptr, "Sound Properties"},
        {Sound, "frmAppSound", "Application Sound"},
        {Splash, nullptr, "Splash Screen Properties"},
        {Splash, "frmAppSplash", "Application Splash Screen"},
        {Splash, "chkAppSplash", "Splash Screen"},
        {Splash, "frmAppSplashTimer", "Splash Timer"},
        {Splash, "frmAppSplashScreen", "Screen Properties"},
        {Splash, "frmAppSplashImage", "Image Properties"},
        {Log, nullptr, "Log Properties"},
        {Log, "frmAppLog", "Application Log"},
        {Log, "chkAppLog", "Enable Log"},
    };
    Project p = newProjectForTest();
    for (const Caption& c : captions) {
        auto dialog = openSettings(c.dialog, p);
        // The window itself has no control to look up, so its title is compared and the rest of
        // the loop is skipped.
        if (!c.control) {
            EXPECT_EQ(dialog->windowTitle(), c.caption);
            continue;
        }
        auto* w = control<QWidget>(dialog.get(), c.control);
        ASSERT_NE(w, nullptr);
        // Hidden controls would still report their text, so being visible is checked separately.
        EXPECT_TRUE(w->isVisible()) << c.control;
        const auto* frame = qobject_cast<QGroupBox*>(w);
        // A group box keeps its caption in title() and a button in text(). A row may name only
        // these two kinds, because the second cast is used without a null check.
        const QString shown = frame ? frame->title() : qobject_cast<QAbstractButton*>(w)->text();
        EXPECT_EQ(shown, c.caption) << c.control;
    }
}

// Which parts can be used, on opening with stored values and after a click.
struct EnablingCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    SettingsDialog dialog;
    // Sets the project's values before the dialog is opened.
    std::function<void(AppSettingsRec&)> stored;
    const char* click; // nullptr: just opened
    // Control names with the enabled state expected once the dialog is open and any click is done.
    // Controls left out are not checked.
    std::vector<std::pair<const char*, bool>> enabled;
    // Checks the stored settings at the end; left empty when the case is only about the controls.
    std::function<bool(const AppSettingsRec&)> afterwards;
};

// GoogleTest finds this by its name and parameter type, and prints the case's name in reports
// instead of the raw bytes of the struct.
void PrintTo(const EnablingCase& c, std::ostream* os) {
    *os << c.name;
}

class Enabling : public ::testing::TestWithParam<EnablingCase> {};

TEST_P(Enabling, FollowsTheStoredValueAndTheClick) {
    const EnablingCase& c = GetParam();
    Project p = newProjectForTest();
    // Must come before openSettings, so that the dialog opens on these values and not on those of
    // a new project.
    c.stored(p.AppSettings);
    auto dialog = openSettings(c.dialog, p);
    // A real mouse click is sent instead of setting the state directly, so the control has to be
    // enabled and react as it would for a user.
    if (c.click)
        QTest::mouseClick(control<QAbstractButton>(dialog.get(), c.click), Qt::LeftButton);
    for (const auto& [name, enabled] : c.enabled)
        EXPECT_EQ(control<QWidget>(dialog.get(), name)->isEnabled(), enabled) << name;
    // Calling an empty std::function throws, so cases without this check are skipped here.
    if (c.afterwards) {
        EXPECT_TRUE(c.afterwards(p.AppSettings));
    }
}

// Lists the three frames and some of the boxes that must follow them. The tick box itself is
// expected to be enabled in both states, since otherwise a cleared splash could not be switched on
// again.
const std::vector<std::pair<const char*, bool>> splashParts(bool enabled) {
    return {{"frmAppSplashTimer", enabled},          {"frmAppSplashScreen", enabled},
            {"frmAppSplashImage", enabled},          {"txtAppSplashTimer", enabled},
            {"txtAppSplashScreenBPP", enabled},      {"txtAppSplashImagePropsPath", enabled},
            {"txtAppSplashImagePropsBlue", enabled}, {"chkAppSplash", true}};
}

// In these cases ScreenType 1 is fullscreen and 2 is windowed. With 0 neither is chosen: the icon
// box is usable, and opening the dialog must leave the 0 as it is. Splash and Log each get the
// same four cases: opened off, opened on, ticked and cleared. The lambda at the end names each
// test after its case, as in
// Rules/Enabling.FollowsTheStoredValueAndTheClick/NoLogDisablesItsLocation.
INSTANTIATE_TEST_SUITE_P(
    Rules, Enabling,
    ::testing::Values(
        EnablingCase{"FullscreenHidesTheIcon",
                     Window,
                     [](AppSettingsRec& a) { a.ScreenType = 1; },
                     nullptr,
                     {{"txtAppWindowPropsIcon", false},
                      {"txtAppWindowPropsCaption", true},
                      {"chkAppScreenEngineUse", false}},
                     {}},
        EnablingCase{"WindowedOffersTheIcon",
                     Window,
                     [](AppSettingsRec& a) { a.ScreenType = 2; },
                     nullptr,
                     {{"txtAppWindowPropsIcon", true}, {"chkAppScreenEngineUse", false}},
                     {}},
        EnablingCase{"NeitherTypeOffersTheIcon",
                     Window,
                     [](AppSettingsRec& a) { a.ScreenType = 0; },
                     nullptr,
                     {{"txtAppWindowPropsIcon", true}},
                     [](const AppSettingsRec& a) { return a.ScreenType == 0; }},
        EnablingCase{"ChoosingFullscreenDisablesTheIcon",
                     Window,
                     [](AppSettingsRec& a) { a.ScreenType = 2; },
                     "optAppScreenTypeFull",
                     {{"txtAppWindowPropsIcon", false}},
                     [](const AppSettingsRec& a) { return a.ScreenType == 1; }},
        EnablingCase{"ChoosingWindowedEnablesTheIconAtOnce",
                     Window,
                     [](AppSettingsRec& a) { a.ScreenType = 1; },
                     "optAppScreentypeWindow",
                     {{"txtAppWindowPropsIcon", true}},
                     [](const AppSettingsRec& a) { return a.ScreenType == 2; }},
        EnablingCase{"NoSplashDisablesItsFrames",
                     Splash,
                     [](AppSettingsRec& a) { a.Splash = 0; },
                     nullptr,
                     splashParts(false),
                     {}},
        EnablingCase{"SplashEnablesItsFrames",
                     Splash,
                     [](AppSettingsRec& a) { a.Splash = 1; },
                     nullptr,
                     splashParts(true),
                     {}},
        EnablingCase{"TickingSplashEnablesItsFrames", Splash,
                     [](AppSettingsRec& a) { a.Splash = 0; }, "chkAppSplash", splashParts(true),
                     [](const AppSettingsRec& a) { return a.Splash == 1; }},
        EnablingCase{"ClearingSplashDisablesItsFramesAndKeepsTheirValues", Splash,
                     [](AppSettingsRec& a) {
                         // The click clears a box that starts ticked. The timer and path are set
                         // to values a new project does not have, so a reset to the defaults could
                         // not go unnoticed.
                         a.Splash = 1;
                         a.SplashTimer = 3000;
                         a.SplashImagePropsPath = "splash.png";
                     },
                     "chkAppSplash", splashParts(false),
                     [](const AppSettingsRec& a) {
                         // Only the switch may change; 3000 and "splash.png" must still be there
                         // when the splash is turned on again.
                         return a.Splash == 0 && a.SplashTimer == 3000 &&
                                a.SplashImagePropsPath == "splash.png";
                     }},
        EnablingCase{"NoLogDisablesItsLocation",
                     Log,
                     [](AppSettingsRec& a) { a.Log = 0; },
                     nullptr,
                     {{"txtAppLogPath", false}, {"chkAppLog", true}},
                     {}},
        EnablingCase{"LogEnablesItsLocation",
                     Log,
                     [](AppSettingsRec& a) { a.Log = 1; },
                     nullptr,
                     {{"txtAppLogPath", true}},
                     {}},
        EnablingCase{"TickingLogEnablesItsLocation",
                     Log,
                     [](AppSettingsRec& a) { a.Log = 0; },
                     "chkAppLog",
                     {{"txtAppLogPath", true}},
                     [](const AppSettingsRec& a) { return a.Log == 1; }},
        EnablingCase{
            "ClearingLogDisablesItsLocationAndKeepsIt",
            Log,
            [](AppSettingsRec& a) {
                // As with the splash, the path differs from the "null" of a new project, so losing
                // it on clearing would be seen.
                a.Log = 1;
                a.LogPath = "errors.txt";
            },
            "chkAppLog",
            {{"txtAppLogPath", false}},
            [](const AppSettingsRec& a) { return a.Log == 0 && a.LogPath == "errors.txt"; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AppPropsDialogs, TheStoredTileEngineSettingIsShownButCannotBeChanged) {
    Project p = newProjectForTest();
    // A new project has this box clear, so a tick can only come from the stored 1.
    p.AppSettings.ScreenEngineUse = 1;
    auto dialog = openSettings(Window, p);
    auto* engine = control<QAbstractButton>(dialog.get(), "chkAppScreenEngineUse");
    EXPECT_TRUE(engine->isChecked());
    // The control is disabled, and Qt does not act on mouse clicks for disabled widgets, so both
    // the tick and the stored 1 must survive.
    QTest::mouseClick(engine, Qt::LeftButton);
    EXPECT_TRUE(engine->isChecked());
    EXPECT_EQ(p.AppSettings.ScreenEngineUse, 1);
}

// Typing into a box: what is stored and what the box shows afterwards.
struct Typed {
    SettingsDialog dialog;
    const char* box;
    const char* typed;
    // Reads the one setting the box writes, as text, so that names, paths and numbers fit in the
    // same table.
    std::function<std::string(const AppSettingsRec&)> field;
    const char* stored;
    const char* shown;
};

std::string number(Int32 v) {
    return std::to_string(v);
}

TEST(AppPropsDialogs, EveryBoxStoresWhatIsTypedByItsRule) {
    // One reader for each field the table needs; numeric fields go through number() to be compared
    // as text.
    const auto caption = [](const AppSettingsRec& a) { return a.WindowPropsCaption; };
    const auto icon = [](const AppSettingsRec& a) { return a.WindowPropsIcon; };
    const auto image = [](const AppSettingsRec& a) { return a.SplashImagePropsPath; };
    const auto log = [](const AppSettingsRec& a) { return a.LogPath; };
    const auto mix = [](const AppSettingsRec& a) { return number(a.SoundMix); };
    const auto fps = [](const AppSettingsRec& a) { return number(a.ScreenFPS); };
    const auto timer = [](const AppSettingsRec& a) { return number(a.SplashTimer); };
    const auto red = [](const AppSettingsRec& a) { return number(a.SplashImagePropsRed); };
    const auto depth = [](const AppSettingsRec& a) { return number(a.SplashScreenBPP); };
    const auto width = [](const AppSettingsRec& a) { return number(a.ScreenPropsWidth); };
    const auto channels = [](const AppSettingsRec& a) { return number(a.SoundChannels); };
    // The length limit acts before the value is read. "64000" in the four-character width box
    // becomes 6400 and never reaches the 16-bit limit, and "1234567" loses its seventh digit in
    // the mix rate box. The timer box takes all ten digits of "9999999999", so there the range
    // decides and 32767 is stored. A minus sign counts as a character, so "-99999" just fits in
    // six. The colour box has a lower limit, turning 300 into 255.
    const Typed cases[] = {
        // The caption is never empty.
        {Window, "txtAppWindowPropsCaption", "", caption, "CVN Application", "CVN Application"},
        {Window, "txtAppWindowPropsCaption", "My Game", caption, "My Game", "My Game"},
        {Window, "txtAppWindowPropsCaption", "A\"B", caption, "AB", "AB"},
        // Path boxes: "null" stands for no file and is shown as an empty box.
        {Window, "txtAppWindowPropsIcon", "null", icon, "null", ""},
        {Window, "txtAppWindowPropsIcon", "game.ico", icon, "game.ico", "game.ico"},
        {Window, "txtAppWindowPropsIcon", "", icon, "null", ""},
        {Splash, "txtAppSplashImagePropsPath", "null", image, "null", ""},
        {Splash, "txtAppSplashImagePropsPath", "a b.png", image, "a b.png", "a b.png"},
        {Splash, "txtAppSplashImagePropsPath", "", image, "null", ""},
        {Log, "txtAppLogPath", "null", log, "null", ""},
        {Log, "txtAppLogPath", "errors.txt", log, "errors.txt", "errors.txt"},
        {Log, "txtAppLogPath", "", log, "null", ""},
        // The mix rate is a 32-bit number, stored whole up to its six characters.
        {Sound, "txtAppSoundMix", "44100", mix, "44100", "44100"},
        {Sound, "txtAppSoundMix", "1234567", mix, "123456", "123456"},
        {Sound, "txtAppSoundMix", "-99999", mix, "-99999", "-99999"},
        {Sound, "txtAppSoundMix", "", mix, "0", "0"},
        {Sound, "txtAppSoundChannels", "1234", channels, "123", "123"},
        // Beyond the 16-bit range a number is held at the range's end, as in every box.
        {Window, "txtAppScreenFPS", "60", fps, "60", "60"},
        {Window, "txtAppScreenFPS", "99999", fps, "32767", "32767"},
        {Window, "txtAppScreenFPS", "-99999", fps, "-32768", "-32768"},
        {Window, "txtAppScreenFPS", "-5", fps, "-5", "-5"},
        {Splash, "txtAppSplashTimer", "9999999999", timer, "32767", "32767"},
        {Splash, "txtAppSplashTimer", "3000", timer, "3000", "3000"},
        {Splash, "txtAppSplashImagePropsRed", "300", red, "255", "255"},
        {Splash, "txtAppSplashImagePropsRed", "254", red, "254", "254"},
        {Splash, "txtAppSplashScreenBPP", "32", depth, "32", "32"},
        {Window, "txtAppScreenPropsWidth", "64000", width, "6400", "6400"},
        {Window, "txtAppScreenPropsWidth", "", width, "0", "0"},
    };
    Project p = newProjectForTest();
    // The splash, log and icon boxes are disabled unless these are set, and a disabled box could
    // not be typed into.
    p.AppSettings.Splash = 1;
    p.AppSettings.Log = 1;
    p.AppSettings.ScreenType = 2;
    // The project is carried from row to row. The rows that type nothing into a path or number box
    // come after a row that stored something there, so the expected "null" or 0 shows that the old
    // value was really replaced.
    for (const Typed& c : cases) {
        auto dialog = openSettings(c.dialog, p);
        auto* box = control<QLineEdit>(dialog.get(), c.box);
        ASSERT_NE(box, nullptr);
        typeInto(box, c.typed);
        // The stored value and the box are both checked, so a number cut to its range must also be
        // corrected on screen.
        EXPECT_EQ(c.field(p.AppSettings), c.stored) << c.box << " typed \"" << c.typed << '"';
        EXPECT_EQ(box->text(), c.shown) << c.box << " typed \"" << c.typed << '"';
    }
    // Each box writes its own field only.
    EXPECT_EQ(p.AppSettings.SplashScreenHeight, 0);
}

TEST(AppPropsDialogs, EscapeAndTheCloseBoxClose) {
    Project p = newProjectForTest();
    for (const SettingsDialog d : {Window, Sound, Splash, Log}) {
        auto dialog = openSettings(d, p);
        QWidget* focused = QApplication::focusWidget();
        // The key goes to the focused widget, as it would for a user, but only if that widget is
        // in this dialog. If the focus is elsewhere or nowhere, the dialog gets the key itself.
        QWidget* target = focused && focused->window() == dialog.get() ? focused : dialog.get();
        // Pressing the key must not close the dialog yet. If it did, the release would go to
        // whichever window got the focus next.
        QTest::keyPress(target, Qt::Key_Escape);
        EXPECT_TRUE(dialog->isVisible()) << dialog->objectName().toStdString();
        QTest::keyRelease(target, Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible()) << dialog->objectName().toStdString();

        // Escape has already closed the first dialog, so closing it directly is tried on a new
        // one.
        auto again = openSettings(d, p);
        // The spy must be connected before close(). A count of exactly one means the dialog
        // reports its end, and does so without repeating itself.
        QSignalSpy finished(again.get(), &QDialog::finished);
        again->close();
        EXPECT_EQ(finished.count(), 1);
    }
}

} // namespace
