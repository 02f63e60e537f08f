// The system's sound player lives in a module loaded on first use: the program must find it
// beside itself, and must not have loaded Qt Multimedia before a sound is asked for.
#include "platform/sound_player.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace mirelle;

namespace {

bool multimediaLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("libQt6Multimedia");
}

// Read as the test program starts, before any test could have loaded the module.
const bool MultimediaAtStart = multimediaLoaded();

TEST(SoundModule, IsLoadedOnTheFirstQuestionAndAnswersIt) {
    EXPECT_FALSE(MultimediaAtStart) << "the program links Qt Multimedia itself";
    const std::unique_ptr<SoundPlayer> player(newSystemSoundPlayer(nullptr));

    // This machine may or may not have an audio output; either way the answer comes from the
    // module, not from failing to load it.
    const std::string reason = player->unavailableReason().toStdString();
    EXPECT_EQ(reason.find("sound module"), std::string::npos) << reason;
    EXPECT_TRUE(multimediaLoaded());
    EXPECT_FALSE(player->playing());
    player->stop();
}

} // namespace
