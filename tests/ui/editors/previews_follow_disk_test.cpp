// A picture changed on disk while an editor previews it is shown again by itself: rewritten in
// place, replaced as image editors save (written aside, then renamed over it), removed, made.
// A sound's player lets go of a file changed so, and its status line says what is there now.
#include "preview_test_support.h"
#include "ui_support/preview_doubles.h"

#include <QLabel>
#include <QPushButton>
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

class SoundPreviewFollowsDisk : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(files.root / "sound");
        write("sound/theme.wav", "RIFF one");
        slot = openedObject(files.p, Category::Music, "theme");
        files.p.Music[slot].Path = "sound\\theme.wav";
        editor = openEditor(files.p, Category::Music, slot);
        status = control<QLabel>(editor.get(), "lblMusicPreview");
        control<QPushButton>(editor.get(), "cmdMusicPreviewPlay")->click();
        ASSERT_EQ(devices.player()->played.size(), 1u);
    }
    void write(const std::string& relative, const std::string& bytes) const {
        testsupport::writeBytes((files.root / relative).string(), bytes);
    }
    // Within a second, without a keystroke in the editor.
    bool released(int times) {
        return QTest::qWaitFor([&] { return devices.player()->releases == times; }, 1000);
    }
    QString file() const {
        return QString::fromStdString((files.root / "sound" / "theme.wav").string());
    }

    PreviewDoubles devices;
    PreviewProject files;
    int slot = 0;
    std::unique_ptr<QDialog> editor;
    QLabel* status = nullptr;
};

TEST_F(SoundPreviewFollowsDisk, AFileRewrittenOrRenamedOverIsLetGoAndPlayedAnew) {
    write("sound/theme.wav", "RIFF two, longer");
    ASSERT_TRUE(released(1));
    EXPECT_FALSE(devices.player()->playing());
    EXPECT_EQ(status->text(), file() + " changed on disk; Play plays it as it is now.");
    EXPECT_FALSE(control<QPushButton>(editor.get(), "cmdMusicPreviewStop")->isEnabled());

    write("sound/theme.wav.tmp", "RIFF three");
    fs::rename(files.root / "sound" / "theme.wav.tmp", files.root / "sound" / "theme.wav");
    ASSERT_TRUE(released(2));
    control<QPushButton>(editor.get(), "cmdMusicPreviewPlay")->click();
    ASSERT_EQ(devices.player()->played.size(), 2u);
    EXPECT_EQ(devices.player()->played.back().first, file());
}

TEST_F(SoundPreviewFollowsDisk, ARemovedFileIsNamedNoFileAndAFileBesideItChangesNothing) {
    write("sound/other.wav", "RIFF");
    QTest::qWait(600); // longer than a save takes to settle
    EXPECT_EQ(devices.player()->releases, 0);
    EXPECT_EQ(status->text(), "Playing " + file());

    fs::remove(files.root / "sound" / "theme.wav");
    ASSERT_TRUE(released(1));
    EXPECT_EQ(status->text(),
              "The path \"sound\\theme.wav\" names no file: \"theme.wav\" is not there.\n" +
                  file());
    // Back under another case of its name, which the path still names.
    write("sound/Theme.wav", "RIFF");
    ASSERT_TRUE(released(2));
    EXPECT_TRUE(status->text().endsWith("Theme.wav changed on disk; Play plays it as it is now."))
        << status->text().toStdString();
}

} // namespace
