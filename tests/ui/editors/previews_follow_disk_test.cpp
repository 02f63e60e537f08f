// A picture changed on disk while an editor previews it is shown again by itself: rewritten in
// place, replaced as image editors save (written aside, then renamed over it), removed, made.
#include "preview_test_support.h"

#include <QLabel>
#include <QTest>
#include <filesystem>

using namespace mirelle;
using namespace mirelle::test;
namespace fs = std::filesystem;

namespace {

class PreviewsFollowDisk : public ::testing::Test {
protected:
    void SetUp() override {
        files.picture("gfx/hero.png", QImage(4, 2, QImage::Format_ARGB32));
        hero = files.image("hero", "gfx/hero.png");
        files.p.Images[hero].CellWidth = 4;
        files.p.Images[hero].CellHeight = 2;
        editor = openEditor(files.p, Category::Images, hero);
        view = control<PictureView>(editor.get(), "picImagePreview");
        size = control<QLabel>(editor.get(), "lblImagePreviewSize");
        ASSERT_TRUE(settled(editor.get()));
        ASSERT_EQ(view->picture().size(), QSize(4, 2));
    }

    // Within a second, without a keystroke in the editor.
    bool shows(const QSize& expected) {
        return QTest::qWaitFor([&] { return view->picture().size() == expected; }, 1000);
    }

    PreviewProject files;
    int hero = 0;
    std::unique_ptr<QDialog> editor;
    PictureView* view = nullptr;
    QLabel* size = nullptr;
};

TEST_F(PreviewsFollowDisk, ARewrittenPictureIsShownAgainAndItsCellsToldAnew) {
    files.picture("gfx/hero.png", QImage(10, 3, QImage::Format_ARGB32));
    ASSERT_TRUE(shows(QSize(10, 3)));
    // The cell size no longer fits the picture, and the preview says so.
    EXPECT_TRUE(size->text().startsWith("10 × 3 pixels; 2 cells"));
    EXPECT_TRUE(size->text().contains("2 pixels at the right and 1 at the bottom are in no cell"))
        << size->text().toStdString();
}

TEST_F(PreviewsFollowDisk, APictureWrittenAsideAndRenamedOverIsFollowedEachTime) {
    for (const int width : {6, 8}) {
        SCOPED_TRACE(width);
        files.picture("gfx/hero.png.tmp", QImage(width, 2, QImage::Format_ARGB32));
        fs::rename(files.root / "gfx" / "hero.png.tmp", files.root / "gfx" / "hero.png");
        ASSERT_TRUE(shows(QSize(width, 2)));
    }
}

TEST_F(PreviewsFollowDisk, ARemovedPictureIsMissedAndShownAgainWhenItIsBack) {
    fs::remove(files.root / "gfx" / "hero.png");
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->picture().isNull(); }, 1000));
    files.picture("gfx/hero.png", QImage(5, 5, QImage::Format_ARGB32));
    ASSERT_TRUE(shows(QSize(5, 5)));
}

} // namespace
