// The music and sound-effect previews: Play and Stop through a double of the player, at the
// default volume, a path that names no file, a file the player cannot play, and a machine
// without audio output.
#include "preview_test_support.h"
#include "ui_support/preview_doubles.h"

#include <QLabel>
#include <QPushButton>

using namespace mirelle;
using namespace mirelle::test;

namespace {

// Runs each test for music and for sound effects: the parameter picks the record in SetUp and the
// word in the control names.
class SoundPreviewTest : public ::testing::TestWithParam<Category> {
protected:
    void SetUp() override {
        std::filesystem::create_directories(files.root / "sound");
        // Four bytes are enough, because the doubled player decodes nothing. The stored path below
        // differs from this name in case and uses a backslash, and the preview has to find the
        // file all the same.
        testsupport::writeBytes((files.root / "sound" / "Theme.wav").string(), "RIFF");
        slot = openedObject(p, GetParam(), "theme");
        // The two lists hold different types, so both sides are cast to their common base to give
        // one reference to the record itself.
        SoundRec& s = GetParam() == Category::Music ? static_cast<SoundRec&>(p.Music[slot])
                                                    : static_cast<SoundRec&>(p.SFX[slot]);
        s.Path = "SOUND\\theme.wav";
        s.DefaultVolume = 51;
        s.DefaultPan = 128;
    }
    std::unique_ptr<QDialog> open() { return openEditor(p, GetParam(), slot); }
    QString word() const { return GetParam() == Category::Music ? "Music" : "SFX"; }
    // Puts Music or SFX in place of %1: cmd%1PreviewPlay becomes cmdMusicPreviewPlay.
    template <class W> W* in(QDialog* editor, const QString& name) {
        return control<W>(editor, name.arg(word()));
    }

    PreviewProject files;
    Project& p = files.p;
    int slot = 0;
};

TEST_P(SoundPreviewTest, PlaysTheFileAtTheDefaultVolumeUntilStopped) {
    // Declared before the editor, so that the doubles are in place when it opens and outlive it.
    PreviewDoubles devices;
    auto editor = open();
    auto* play = in<QPushButton>(editor.get(), "cmd%1PreviewPlay");
    auto* stop = in<QPushButton>(editor.get(), "cmd%1PreviewStop");
    auto* status = in<QLabel>(editor.get(), "lbl%1Preview");
    EXPECT_TRUE(play->isEnabled());
    EXPECT_FALSE(stop->isEnabled());
    EXPECT_EQ(in<QLabel>(editor.get(), "lbl%1PreviewSettings")->text(),
              "Plays at volume 51 of 255. The pan (128) is not applied: the preview plays both "
              "sides alike.");

    play->click();
    const QString file = QString::fromStdString((files.root / "sound" / "Theme.wav").string());
    ASSERT_EQ(devices.player()->played.size(), 1u);
    // The player gets the file's name as it is on the disk, not the spelling in the record.
    EXPECT_EQ(devices.player()->played[0].first, file);
    // The player's scale ends at 1, so volume 51 becomes 51 / 255 = 0.2.
    EXPECT_DOUBLE_EQ(devices.player()->played[0].second, 0.2);
    EXPECT_EQ(status->text(), "Playing " + file);
    EXPECT_TRUE(stop->isEnabled());

    stop->click();
    EXPECT_FALSE(devices.player()->playing());
    EXPECT_EQ(status->text(), "Stopped.");
    EXPECT_FALSE(stop->isEnabled());

    // The typed volume counts for the next Play without closing the editor.
    typeInto(in<QLineEdit>(editor.get(), "txt%1DefaultVolume"), "0");
    EXPECT_TRUE(in<QLabel>(editor.get(), "lbl%1PreviewSettings")
                    ->text()
                    .startsWith("Volume 0: the file "
                                "plays silently."));
    play->click();
    EXPECT_DOUBLE_EQ(devices.player()->played.back().second, 0.0);
    // A file that reaches its end by itself leaves the same status as Stop.
    devices.player()->finish();
    EXPECT_EQ(status->text(), "Stopped.");
}

TEST_P(SoundPreviewTest, SaysWhyNothingPlays) {
    PreviewDoubles devices;
    auto editor = open();
    auto* play = in<QPushButton>(editor.get(), "cmd%1PreviewPlay");
    auto* status = in<QLabel>(editor.get(), "lbl%1Preview");
    typeInto(in<QLineEdit>(editor.get(), "txt%1Path"), "sound\\gone.wav");
    play->click();
    // The path is checked first: the missing file does not reach the player, and the second line
    // of the status gives the full path that was tried.
    EXPECT_TRUE(devices.player()->played.empty());
    EXPECT_EQ(status->text(),
              "The path \"sound\\gone.wav\" names no file: \"gone.wav\" is not there.\n" +
                  QString::fromStdString((files.root / "sound" / "gone.wav").string()));

    typeInto(in<QLineEdit>(editor.get(), "txt%1Path"), "sound\\theme.wav");
    play->click();
    // This failure comes after Play was accepted, so the status has to change and Stop has to be
    // disabled again.
    devices.player()->fail("Unsupported format");
    EXPECT_EQ(status->text(), "The file cannot be played: Unsupported format");
    EXPECT_FALSE(in<QPushButton>(editor.get(), "cmd%1PreviewStop")->isEnabled());
}

TEST_P(SoundPreviewTest, ButtonsSayWhenThereIsNoAudioOutput) {
    // The text makes the doubles report that there is no output; the Play button repeats it with a
    // small first letter.
    PreviewDoubles devices("No audio output on this machine");
    auto editor = open();
    auto* play = in<QPushButton>(editor.get(), "cmd%1PreviewPlay");
    EXPECT_FALSE(play->isEnabled());
    EXPECT_EQ(play->text(), "Play (no audio output on this machine)");
    EXPECT_FALSE(in<QPushButton>(editor.get(), "cmd%1PreviewStop")->isEnabled());
    EXPECT_EQ(in<QLabel>(editor.get(), "lbl%1Preview")->text(),
              "No audio output on this machine: the file cannot be played here.");
}

INSTANTIATE_TEST_SUITE_P(MusicAndSFX, SoundPreviewTest,
                         ::testing::Values(Category::Music, Category::SFX), [](const auto& info) {
                             // Ends the test names in Music and SFX, where GoogleTest would
                             // otherwise number the two runs 0 and 1.
                             return info.param == Category::Music ? "Music" : "SFX";
                         });

} // namespace
