// The swatch beside each set of colour boxes shows the colour they hold, follows typing, and
// opens the colour dialog with it; the chosen colour goes into the boxes, cancelling changes
// nothing.
#include "editor_test_support.h"
#include "ui/kit/colour_swatch.h"
#include "ui/settings/settings_test_support.h"

#include <QImage>

using namespace mirelle;
using namespace mirelle::test;

namespace {

// The colour the swatch paints, read from its picture.
RgbColour paintedColour(const QToolButton* swatch) {
    // The picture is rendered at the size the button shows it, and its middle pixel stands for the
    // whole, so anything drawn only round the edge has no effect. Alpha is dropped.
    const QImage picture = swatch->icon().pixmap(swatch->iconSize()).toImage();
    const QColor c = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    return {c.red(), c.green(), c.blue()};
}

// Pointers into the project's own record, so a test can set values before the window opens and
// later read what the window stored.
struct SwatchFields {
    Int16* red;
    Int16* green;
    Int16* blue;
};

// Each set of colour boxes in the program, with the window it sits in.
struct SwatchCase {
    const char* swatch;
    std::array<const char*, 3> boxes;
    const char* spoken;
    // Looks up the first object of its category, so the project must already hold one. The
    // settings case needs none.
    std::function<SwatchFields(Project&)> fields;
    std::function<std::unique_ptr<QDialog>(Project&, Prompts&)> open;
};

// The settings dialog's swatch must stay last: the final test picks it with back().
std::vector<SwatchCase> everySwatch() {
    // Uses the same front() slot as the cases' field lookups, so the window edits the very record
    // the pointers lead to. The category is captured by value because the returned function
    // outlives this call.
    const auto editor = [](Category c) {
        return [c](Project& p, Prompts& prompts) {
            return openEditor(p, c, p.list(c).front().slot, prompts);
        };
    };
    return {
        {"cmdImageColour",
         {"txtImageRed", "txtImageGreen", "txtImageBlue"},
         "Image Transparency colour",
         [](Project& p) {
             ImageRec& r = p.Images[p.list(Category::Images).front().slot];
             return SwatchFields{&r.Red, &r.Green, &r.Blue};
         },
         editor(Category::Images)},
        {"cmdTextColorsForeColour",
         {"txtTextColorsForeR", "txtTextColorsForeG", "txtTextColorsForeB"},
         "Foreground colour",
         [](Project& p) {
             TextRec& r = p.Texts[p.list(Category::Texts).front().slot];
             return SwatchFields{&r.ForeR, &r.ForeG, &r.ForeB};
         },
         editor(Category::Texts)},
        {"cmdTextColorsBackColour",
         {"txtTextColorsBackR", "txtTextColorsBackG", "txtTextColorsBackB"},
         "Background colour",
         [](Project& p) {
             TextRec& r = p.Texts[p.list(Category::Texts).front().slot];
             return SwatchFields{&r.BackR, &r.BackG, &r.BackB};
         },
         editor(Category::Texts)},
        {"cmdAppSplashImagePropsColour",
         {"txtAppSplashImagePropsRed", "txtAppSplashImagePropsGreen", "txtAppSplashImagePropsBlue"},
         "Transparency colour",
         [](Project& p) {
             AppSettingsRec& a = p.AppSettings;
             return SwatchFields{&a.SplashImagePropsRed, &a.SplashImagePropsGreen,
                                 &a.SplashImagePropsBlue};
         },
         [](Project& p, Prompts& prompts) {
             return openSettings(SettingsDialog::SplashProps, p, prompts);
         }},
    };
}

// One case's window, opened on a fresh project holding the given colour. Members are destroyed in
// reverse order, so the window goes before the prompts and the project it was opened on.
struct OpenedSwatch {
    explicit OpenedSwatch(const SwatchCase& c, Int16 red, Int16 green, Int16 blue) {
        p = newProjectForTest();
        // The last test relies on this: its swatch must start enabled, and one click on the splash
        // box must turn it off.
        p.AppSettings.Splash = 1;
        openedObject(p, Category::Images, "logo");
        openedObject(p, Category::Texts, "title");
        // Comes after the objects are added, as the lookup needs them, and the values are written
        // before the window opens so that its boxes start from them.
        fields = c.fields(p);
        *fields.red = red;
        *fields.green = green;
        *fields.blue = blue;
        window = c.open(p, prompts);
        swatch = control<QToolButton>(window.get(), c.swatch);
        for (std::size_t i = 0; i < boxes.size(); ++i)
            boxes[i] = control<QLineEdit>(window.get(), c.boxes[i]);
    }

    QStringList texts() const { return {boxes[0]->text(), boxes[1]->text(), boxes[2]->text()}; }

    Project p;
    ScriptedPrompts prompts;
    SwatchFields fields{};
    std::unique_ptr<QDialog> window;
    QToolButton* swatch = nullptr;
    std::array<QLineEdit*, 3> boxes{};
};

TEST(ColourSwatch, ShowsTheBoxesColourAndFollowsTyping) {
    for (const SwatchCase& c : everySwatch()) {
        SCOPED_TRACE(c.swatch);
        OpenedSwatch o(c, 10, 20, 30);
        // A failed lookup only records a failure and returns null, so stop here before the pointer
        // is used.
        ASSERT_TRUE(o.swatch);
        EXPECT_EQ(o.swatch->accessibleName().toStdString(), c.spoken);
        EXPECT_EQ(paintedColour(o.swatch), (RgbColour{10, 20, 30}));
        typeInto(o.boxes[1], "250");
        EXPECT_EQ(paintedColour(o.swatch), (RgbColour{10, 250, 30}));
        // An emptied box counts as 0: 10, 250, 30 becomes 10, 250, 0.
        typeInto(o.boxes[2], "");
        EXPECT_EQ(paintedColour(o.swatch), (RgbColour{10, 250, 0}));
    }
}

TEST(ColourSwatch, TheChosenColourGoesIntoTheBoxesAndTheRecord) {
    for (const SwatchCase& c : everySwatch()) {
        SCOPED_TRACE(c.swatch);
        OpenedSwatch o(c, 10, 20, 30);
        // Queued before the key press, because a dialog without a scripted answer counts as
        // cancelled.
        o.prompts.colours.push_back(RgbColour{200, 100, 5});
        // Reached by the keyboard: Space on the focused swatch opens the dialog.
        o.swatch->setFocus();
        QTest::keyClick(o.swatch, Qt::Key_Space);
        ASSERT_EQ(o.prompts.asked.size(), 1u);
        EXPECT_EQ(o.prompts.asked[0].kind, "colour");
        EXPECT_EQ(o.prompts.asked[0].title, c.spoken);
        EXPECT_EQ(o.prompts.asked[0].colour, (RgbColour{10, 20, 30}));
        EXPECT_EQ(o.texts(), (QStringList{"200", "100", "5"}));
        // Read while the window is still open: the choice reaches the record without closing it.
        EXPECT_EQ(std::tuple(*o.fields.red, *o.fields.green, *o.fields.blue),
                  std::tuple(200, 100, 5));
        EXPECT_EQ(paintedColour(o.swatch), (RgbColour{200, 100, 5}));
    }
}

// A stored value outside 0 to 255 (from a file) shows clamped in the swatch and the dialog;
// opening the dialog and cancelling leaves the boxes and the record as they were.
TEST(ColourSwatch, ValuesOutsideTheRangeAreShownClampedAndCancellingChangesNothing) {
    for (const SwatchCase& c : everySwatch()) {
        SCOPED_TRACE(c.swatch);
        // Red -40 is shown as 0 and green 999 as 255, while blue 128 is in range and stays.
        OpenedSwatch o(c, -40, 999, 128);
        const QStringList shown = o.texts();
        // The tuple holds copies, so a later write through the pointers would show up as a
        // difference.
        const auto stored = std::tuple(*o.fields.red, *o.fields.green, *o.fields.blue);
        EXPECT_EQ(paintedColour(o.swatch), (RgbColour{0, 255, 128}));
        o.swatch->click(); // no answer scripted: cancelled
        ASSERT_EQ(o.prompts.asked.size(), 1u);
        EXPECT_EQ(o.prompts.asked[0].colour, (RgbColour{0, 255, 128}));
        EXPECT_EQ(o.texts(), shown);
        EXPECT_EQ(std::tuple(*o.fields.red, *o.fields.green, *o.fields.blue), stored);
    }
}

TEST(ColourSwatch, CanBeUsedOnlyWhileItsBoxesCan) {
    // The temporary list lives until the constructor returns, and no reference to the case is
    // kept.
    OpenedSwatch o(everySwatch().back(), 1, 2, 3);
    auto* splash = control<QCheckBox>(o.window.get(), "chkAppSplash");
    EXPECT_TRUE(o.swatch->isEnabled());
    splash->click();
    EXPECT_FALSE(o.boxes[2]->isEnabled());
    EXPECT_FALSE(o.swatch->isEnabled());
}

} // namespace
