// Editors can be made larger, never smaller than laid out; their text boxes take the room;
// Tab follows the layout row by row, as the eye reads it.
#include "preview_test_support.h"

#include <QApplication>
#include <QImage>
#include <QStringList>

using namespace mirelle;
using namespace mirelle::test;

namespace {

// The object names Tab visits from the focused control until it comes back.
QStringList tabChain() {
    // The cap of 100 names ends the walk if focus gets caught in a ring that never meets the first
    // control again. The check after the loop then reports it, where an open-ended walk would
    // hang.
    QStringList names;
    QWidget* first = QApplication::focusWidget();
    for (QWidget* w = first; w && names.size() < 100;) {
        names << w->objectName();
        QTest::keyClick(w, Qt::Key_Tab);
        w = QApplication::focusWidget();
        // Stopping here, before the name is added again, keeps the starting control in the list
        // once, at its front.
        if (w == first)
            break;
    }
    // If nothing had focus to begin with, both sides are null and this passes with an empty list;
    // the comparison with the expected chain is then what fails.
    EXPECT_EQ(QApplication::focusWidget(), first) << "Tab does not come back";
    return names;
}

TEST(EditorTabOrder, FollowsTheLayoutRowByRow) {
    struct Case {
        Category category;
        QStringList chain;
    };
    const Case cases[] = {
        // Row by row as the eye reads: the frames of a row from left to right, each frame's
        // boxes in its own reading order.
        {Category::Texts,
         {"txtTextID",
          "cmbTextFontID",
          "cmbTextSelect",
          "txtTextContent",
          "txtTextX",
          "txtTextY",
          "txtTextClipWidth",
          "txtTextClipHeight",
          "chkTextCenter",
          "chkTextVisible",
          "txtTextColorsForeR",
          "txtTextColorsForeG",
          "txtTextColorsForeB",
          "cmdTextColorsForeColour",
          "txtTextColorsBackR",
          "txtTextColorsBackG",
          "txtTextColorsBackB",
          "cmdTextColorsBackColour",
          "optTextType(0)",
          "chkTextStylesNormal",
          "chkTextStylesBold",
          "chkTextStylesItalic",
          "chkTextStylesUnderline",
          "txtTextPoint",
          "txtTextDelay",
          "chkTextRepeat"}},
        // ID and Path sit side by side, then the transparency boxes.
        {Category::Images,
         {"txtImageID", "txtImagePath", "cmdImagePathBrowse", "txtImageRed", "txtImageGreen",
          "txtImageBlue", "cmdImageColour", "txtImageAlpha", "txtImageCellWidth",
          "txtImageCellHeight", "cmdImageSizeFromPicture", "txtImagePositionX", "txtImagePositionY",
          "chkImageBound", "chkImageVisible",
          // The preview comes after every control of the window's own.
          "fraImagePreview", "picImagePreview", "cmdImagePreviewFit"}},
    };
    for (const Case& c : cases) {
        Project p;
        auto editor = openEditor(p, c.category, addObject(p, c.category));
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get())); // Tab moves in it
        EXPECT_EQ(tabChain(), c.chain);
    }
}

TEST(EditorSize, GrowsWithTheTextBoxesAndNeverShrinksBelowItsLayout) {
    // The ID box is the control measured for growth; its name also labels the failures of its
    // editor.
    const std::pair<Category, const char*> editors[] = {
        {Category::Buttons, "txtButtonID"}, {Category::Cursors, "txtCursorID"},
        {Category::Images, "txtImageID"},   {Category::Texts, "txtTextID"},
        {Category::Fonts, "txtFontID"},     {Category::Music, "txtMusicID"},
        {Category::SFX, "txtSFXID"},        {Category::Sprites, "txtSpriteID"},
        {Category::Scenes, "txtSceneID"},
    };
    for (const auto& [category, idBox] : editors) {
        SCOPED_TRACE(idBox);
        Project p;
        auto editor = openEditor(p, category, addObject(p, category));
        // The pending layout events have to run first, or the sizes kept for comparison could
        // still change on their own.
        QApplication::processEvents();
        const QSize laidOut = editor->size();
        EXPECT_EQ(editor->minimumSize(), laidOut);
        auto* id = control<QLineEdit>(editor.get(), idBox);
        const int idWidth = id->width();

        // The width must reach the ID box, but how much of the 300 pixels it gets is left open,
        // since other controls may share them.
        editor->resize(laidOut + QSize(300, 200));
        QApplication::processEvents();
        EXPECT_EQ(editor->size(), laidOut + QSize(300, 200));
        EXPECT_GT(id->width(), idWidth);

        // The request is for 50 pixels less than the layout each way; the minimum size stops it,
        // so the editor ends exactly at its first size.
        editor->resize(laidOut - QSize(50, 50));
        QApplication::processEvents();
        EXPECT_EQ(editor->size(), laidOut);
    }
}

TEST(EditorSize, NumberBoxesKeepTheirWidthAndTheContentTakesTheHeight) {
    Project p;
    auto editor = openEditor(p, Category::Texts, addObject(p, Category::Texts));
    QApplication::processEvents();
    auto* x = control<QLineEdit>(editor.get(), "txtTextX");
    auto* content = control<QWidget>(editor.get(), "txtTextContent");
    const QSize xSize = x->size();
    const int contentHeight = content->height();
    editor->resize(editor->size() + QSize(300, 200));
    QApplication::processEvents();
    EXPECT_EQ(x->size(), xSize);
    // Of the 200 pixels added to the height, more than 100 must go to the content, so a layout
    // that spreads them evenly over the rows fails.
    EXPECT_GT(content->height(), contentHeight + 100);
}

// A larger window gives its room to what can use it: the preview takes all the height no box
// can use and a share of the width, the text boxes widen, and frames of fixed boxes keep
// their size instead of growing empty.
TEST(EditorSize, TheRoomGoesToThePreviewAndTheTextBoxesNotToEmptyFrames) {
    struct RoomCase {
        Category category;
        const char* tallest;     // takes all the added height
        const char* widens;      // a text box that takes some of the added width
        const char* fixedFrames; // frames that keep their height
    };
    const RoomCase cases[] = {
        {Category::Images, "fraImagePreview", "txtImagePath", "frmImageID frmImageCellSize"},
        {Category::Texts, "txtTextContent", "txtTextID", "frmTextPosition frmTextColors"},
        {Category::Buttons, "fraButtonPreview", "txtButtonID", "frmButtonID frmButtonStates"},
        {Category::Music, "fraMusicPreview", "txtMusicPath", "frmMusicID"},
    };
    for (const RoomCase& c : cases) {
        SCOPED_TRACE(c.tallest);
        Project p;
        auto editor = openEditor(p, c.category, addObject(p, c.category));
        QApplication::processEvents();
        auto* tallest = control<QWidget>(editor.get(), c.tallest);
        auto* widens = control<QWidget>(editor.get(), c.widens);
        const QSize before = tallest->size();
        const int widthBefore = widens->width();
        std::vector<std::pair<QWidget*, int>> frames;
        for (const QString& name : QString(c.fixedFrames).split(' ')) {
            auto* frame = control<QWidget>(editor.get(), name);
            frames.emplace_back(frame, frame->height());
        }

        editor->resize(editor->size() + QSize(300, 200));
        QApplication::processEvents();
        EXPECT_EQ(tallest->height(), before.height() + 200);
        EXPECT_GT(widens->width(), widthBefore + 30);
        if (c.category != Category::Texts) {
            EXPECT_GT(tallest->width(), before.width() + 60); // the preview's share
        }
        for (const auto& [frame, height] : frames)
            EXPECT_EQ(frame->height(), height) << frame->objectName().toStdString();
    }
}

// What a preview says once its picture is in (a wrapped line per cell count and the file's
// path) comes after the window has opened; the window makes room for it instead of
// squeezing its frames, so that no box is drawn shorter than it needs.
TEST(EditorSize, NoBoxIsSqueezedOnceThePreviewHasLoaded) {
    const Category editors[] = {Category::Buttons, Category::Cursors, Category::Images,
                                Category::Texts,   Category::Fonts,   Category::Music,
                                Category::SFX,     Category::Sprites, Category::Scenes};
    for (const Category category : editors) {
        PreviewProject files;
        // A picture deep in folders: its path wraps over several lines.
        std::string folder = "gfx";
        for (int depth = 0; depth < 12; ++depth)
            folder += "/a folder whose name wraps the line";
        std::filesystem::create_directories(files.root / folder);
        files.picture(folder + "/logo.png", QImage(64, 32, QImage::Format_ARGB32));
        const int slot = category == Category::Images ? files.image("Logo", folder + "/logo.png")
                                                      : addObject(files.p, category);
        auto editor = openEditor(files.p, category, slot);
        ASSERT_TRUE(settled(editor.get()));
        if (category == Category::Images) { // a cell count, and pixels in no cell: more lines
            control<QLineEdit>(editor.get(), "txtImageCellWidth")->setText("24");
            control<QLineEdit>(editor.get(), "txtImageCellHeight")->setText("32");
            ASSERT_TRUE(settled(editor.get()));
        }
        // The preview's new lines lay the window out again, a frame of widgets at a time.
        for (int pass = 0; pass < 4; ++pass) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QApplication::processEvents();
        }
        for (const QWidget* box : editor->findChildren<QWidget*>()) {
            if (!box->isVisible() ||
                !(qobject_cast<const QLineEdit*>(box) || qobject_cast<const QComboBox*>(box) ||
                  qobject_cast<const QAbstractButton*>(box)))
                continue;
            EXPECT_GE(box->height(), box->minimumSizeHint().height())
                << editor->objectName().toStdString() << ": " << box->objectName().toStdString();
        }
    }
}

} // namespace
