// The image and cursor previews: the picture found below the root folder, the transparency
// colour and alpha applied as they are typed, the cell grid, the cursor's hot spot, a clear
// placeholder for a file that is missing or unreadable, and hiding the preview.
#include "platform/preview_settings.h"
#include "preview_test_support.h"
#include "support/temp_folder.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

using namespace mirelle;
using namespace mirelle::test;

namespace {

// Gives each test its own temporary root folder with one small picture, and an opened image whose
// path is "null". A test names the picture either by typing its path or by setting the record
// before the editor opens. Pictures are loaded in the background, so settled() has to come between
// a change of file or colour and a check of the view.
class PicturePreviews : public ::testing::Test {
protected:
    void SetUp() override {
        // 4 x 2: magenta and black pixels, one of each other colour.
        files.picture("gfx/Hero.png", pixelImage({"mm.r", "..gb"}));
        hero = files.image("hero", "null");
    }
    PreviewProject files;
    // Refers into files, so it must stay declared after it.
    Project& p = files.p;
    int hero = 0;
};

TEST_F(PicturePreviews, ShowTheImageWithItsTransparencyColourAndAlphaAsTheyAreTyped) {
    auto editor = openEditor(p, Category::Images, hero);
    auto* view = control<PictureView>(editor.get(), "picImagePreview");
    ASSERT_TRUE(settled(editor.get()));
    EXPECT_EQ(view->placeholder(), "The image \"hero\" names no file.");

    // Another case and the other separator name the same file.
    typeInto(control<QLineEdit>(editor.get(), "txtImagePath"), "GFX\\hero.PNG");
    ASSERT_TRUE(settled(editor.get()));
    // Fatal, because the lambda below reads pixels by position in a 4 by 2 picture.
    ASSERT_EQ(view->picture().size(), QSize(4, 2));
    // The default colour, black, is left out; nothing else is.
    const auto alphas = [view] {
        // Row by row from the top left, so the eight numbers follow "mm.r" and then "..gb".
        std::vector<int> out;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
                out.push_back(alphaAt(view, x, y));
        return out;
    };
    // Positions 2, 4 and 5 are the black pixels. Every other colour stays opaque at 255.
    EXPECT_EQ(alphas(), (std::vector<int>{255, 255, 0, 255, 0, 0, 255, 255}));

    // With green left at 0, red and blue at 255 make the key colour magenta: positions 0 and 1
    // vanish and the black pixels come back.
    typeInto(control<QLineEdit>(editor.get(), "txtImageRed"), "255");
    typeInto(control<QLineEdit>(editor.get(), "txtImageBlue"), "255");
    ASSERT_TRUE(settled(editor.get()));
    EXPECT_EQ(alphas(), (std::vector<int>{0, 0, 255, 255, 255, 255, 255, 255}));

    // Alpha applies to the pixels that remain; those left out by the key colour stay at 0.
    typeInto(control<QLineEdit>(editor.get(), "txtImageAlpha"), "51");
    ASSERT_TRUE(settled(editor.get()));
    EXPECT_EQ(alphas(), (std::vector<int>{0, 0, 51, 51, 51, 51, 51, 51}));
    // The preview only reads: the record holds what the boxes stored.
    EXPECT_EQ(p.Images[hero].Path, "GFX\\hero.PNG");
    EXPECT_EQ(p.Images[hero].Alpha, 51);
}

TEST_F(PicturePreviews, DrawTheCellGridAndTellThePixelSize) {
    // Set before opening, so the editor starts with a picture and nothing needs to be typed.
    p.Images[hero].Path = "gfx/Hero.png";
    auto editor = openEditor(p, Category::Images, hero);
    auto* view = control<PictureView>(editor.get(), "picImagePreview");
    auto* size = control<QLabel>(editor.get(), "lblImagePreviewSize");
    ASSERT_TRUE(settled(editor.get()));
    // With no cell size there is no grid at all, and the size label says so.
    EXPECT_TRUE(view->overlay().grid.empty());
    EXPECT_TRUE(size->text().startsWith("4 × 2 pixels; no cells: the cell size is not set"));

    // Cells of 2 by 1 in a 4 by 2 picture give 4 / 2 = 2 columns and 2 / 1 = 2 rows. The grid is
    // checked without settled(), since it follows the boxes at once and the picture stays the
    // same.
    typeInto(control<QLineEdit>(editor.get(), "txtImageCellWidth"), "2");
    typeInto(control<QLineEdit>(editor.get(), "txtImageCellHeight"), "1");
    EXPECT_EQ(view->overlay().grid, (CellGrid{2, 1, 2, 2}));
    EXPECT_TRUE(size->text().startsWith("4 × 2 pixels; 4 cells (2 columns, 2 rows) of 2 × 1\n"))
        << size->text().toStdString();

    // Only whole cells count: 4 / 3 gives one column with 1 pixel left over, and two rows of
    // height 1 make 2 cells.
    typeInto(control<QLineEdit>(editor.get(), "txtImageCellWidth"), "3");
    EXPECT_EQ(view->overlay().grid.count(), 2);
    EXPECT_TRUE(size->text().contains("1 pixel at the right and 0 at the bottom are in no cell"));

    auto* actual = control<QToolButton>(editor.get(), "cmdImagePreviewActual");
    actual->click();
    EXPECT_EQ(view->zoom(), PictureView::Zoom::Actual);
    control<QToolButton>(editor.get(), "cmdImagePreviewFit")->click();
    EXPECT_EQ(view->zoom(), PictureView::Zoom::Fit);
}

TEST_F(PicturePreviews, SayWhyAFileIsNotShownWithThePathLookedAt) {
    // The file exists but its bytes are no image, which must be told apart from a missing file.
    testsupport::writeBytes((files.root / "gfx" / "broken.png").string(), "not a picture");
    // Holds a part of the expected message and the full path it must end with. The path is empty
    // where none can be worked out.
    struct Case {
        std::string path;
        std::string rootFolder;
        QString says;
        QString file;
    };
    const QString root = QString::fromStdString(files.root.string());
    // Three separate reasons: no such file, a file that cannot be read as a picture, and a
    // relative path in a project without a root folder. The last uses a picture that does exist,
    // so only the empty root can be the cause.
    const Case cases[] = {
        {"gfx\\missing.png", files.root.string(),
         "The path \"gfx\\missing.png\" names no file: \"missing.png\" is not there.",
         root + "/gfx/missing.png"},
        {"gfx/broken.png", files.root.string(), "The file cannot be shown",
         root + "/gfx/broken.png"},
        {"gfx/Hero.png", "", "is relative to the root folder, and the project names none", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Both settings are written on every pass, and a new editor is opened after them, so no
        // case depends on what the one before it left.
        p.Images[hero].Path = c.path;
        p.AppSettings.RootFolder = c.rootFolder;
        auto editor = openEditor(p, Category::Images, hero);
        auto* view = control<PictureView>(editor.get(), "picImagePreview");
        ASSERT_TRUE(settled(editor.get()));
        EXPECT_TRUE(view->picture().isNull());
        EXPECT_TRUE(view->placeholder().contains(c.says)) << view->placeholder().toStdString();
        if (!c.file.isEmpty()) {
            EXPECT_TRUE(view->placeholder().endsWith(c.file)) << view->placeholder().toStdString();
        }
    }
}

TEST_F(PicturePreviews, ShowTheCursorsImageWithItsHotSpot) {
    p.Images[hero].Path = "gfx/Hero.png";
    // A newly added cursor refers to no image, which gives the first placeholder.
    const int cursor = addObject(p, Category::Cursors);
    auto editor = openEditor(p, Category::Cursors, cursor);
    auto* view = control<PictureView>(editor.get(), "picCursorPreview");
    ASSERT_TRUE(settled(editor.get()));
    EXPECT_EQ(view->placeholder(), "The cursor names no image.");

    auto* picker = control<QComboBox>(editor.get(), "cmbCursorImage");
    // Sets the text of the picker as if it had been typed; the preview then follows the name to
    // the image and its file.
    picker->setCurrentText("hero");
    ASSERT_TRUE(settled(editor.get()));
    EXPECT_EQ(view->picture().size(), QSize(4, 2));
    // The centre is half of each side: 4 / 2 = 2 and 2 / 2 = 1.
    EXPECT_EQ(view->overlay().hotSpot, QPoint(2, 1)); // Center
    control<QRadioButton>(editor.get(), "optCursorOrient(3)")->click();
    // The lower right is the last pixel, not the picture's size: 4 - 1 = 3 and 2 - 1 = 1.
    EXPECT_EQ(view->overlay().hotSpot, QPoint(3, 1)); // Lower-right
    EXPECT_TRUE(control<QLabel>(editor.get(), "lblCursorPreviewSize")
                    ->text()
                    .startsWith("4 × 2 pixels; hot spot at the lower right (3, 1)"));

    // A name that no image has replaces the picture with a message, but it is still stored as
    // typed.
    picker->setCurrentText("villain");
    ASSERT_TRUE(settled(editor.get()));
    EXPECT_EQ(view->placeholder(), "No image has the ID \"villain\" (the cursor names it).");
    EXPECT_EQ(p.Cursors[cursor].Image, "villain");
}

// The choice is remembered by the kind of window, under a name such as "frmImage", and outlives
// the editor in which it was made.
TEST_F(PicturePreviews, StayHiddenOnceHiddenForThatKindOfWindowOnly) {
    const int cursor = addObject(p, Category::Cursors);
    {
        // Lives in its own block so that this editor is gone before the next one opens and has to
        // read the remembered choice.
        auto editor = openEditor(p, Category::Images, hero);
        auto* frame = control<QGroupBox>(editor.get(), "fraImagePreview");
        EXPECT_TRUE(frame->isChecked());
        EXPECT_TRUE(control<PictureView>(editor.get(), "picImagePreview")->isVisible());
        // Measured while the preview is showing, as the mark for both width checks below.
        const int shownWidth = editor->width();
        frame->setChecked(false);
        EXPECT_FALSE(control<PictureView>(editor.get(), "picImagePreview")->isVisible());
        // The window gives back the room the preview took, and takes it again.
        EXPECT_LT(editor->width(), shownWidth - 200);
        frame->setChecked(true);
        EXPECT_GE(editor->width(), shownWidth);
        // Leaves the preview hidden, which is the state the next image editor must start with.
        frame->setChecked(false);
    }
    auto again = openEditor(p, Category::Images, hero);
    EXPECT_FALSE(control<QGroupBox>(again.get(), "fraImagePreview")->isChecked());
    EXPECT_FALSE(control<PictureView>(again.get(), "picImagePreview")->isVisible());
    // Hiding the preview in the image window must not hide it in the cursor window.
    auto cursorEditor = openEditor(p, Category::Cursors, cursor);
    EXPECT_TRUE(control<PictureView>(cursorEditor.get(), "picCursorPreview")->isVisible());
    setPreviewShown("frmImage", true); // as the tests that follow expect
}

} // namespace
