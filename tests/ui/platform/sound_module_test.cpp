// The system's sound player lives in a module loaded on the first Play: the program must find
// it beside itself, must not have loaded Qt Multimedia before, and a player that cannot be
// made (GStreamer without the plugins Qt's player needs) is reported, naming what is missing,
// instead of crashing the editor.
#include "platform/sound_player.h"
#include "ui_support/child_process.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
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

// A short silent WAV file.
QString silentWav(const QTemporaryDir& dir) {
    const QString path = dir.filePath("silence.wav");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    const auto u32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); };
    const QByteArray samples(800, '\0');
    file.write("RIFF" + u32(36 + samples.size()) + "WAVEfmt " + u32(16) + u16(1) + u16(1) +
               u32(8000) + u32(16000) + u16(2) + u16(16) + "data" + u32(samples.size()) + samples);
    return path;
}

TEST(SoundModule, IsLoadedOnTheFirstPlayAndNotBefore) {
    EXPECT_FALSE(MultimediaAtStart) << "the program links Qt Multimedia itself";
    const std::unique_ptr<SoundPlayer> player(newSystemSoundPlayer(nullptr));
    // Opening a sound's editor asks this: nothing of the sound system is made for it.
    EXPECT_TRUE(player->unavailableReason().isEmpty());
    EXPECT_FALSE(player->playing());
    player->stop();
    EXPECT_FALSE(multimediaLoaded());

    QTemporaryDir dir;
    QSignalSpy failed(player.get(), &SoundPlayer::failed);
    player->play(silentWav(dir), 0.0);
    EXPECT_TRUE(multimediaLoaded());
    // This machine may or may not be able to play; either way the answer comes from the
    // module, not from failing to load it.
    QTest::qWait(50);
    const std::string reason = player->unavailableReason().toStdString() +
                               (failed.isEmpty() ? "" : failed[0][0].toString().toStdString());
    EXPECT_EQ(reason.find("sound module"), std::string::npos) << reason;
    player->stop();
}

// A player asked to play where GStreamer has no plugins at all.
MIRELLE_CHILD_PROCESS(PlaysWithoutGStreamerPlugins) {
    const std::unique_ptr<SoundPlayer> player(newSystemSoundPlayer(nullptr));
    QTemporaryDir dir;
    QSignalSpy failed(player.get(), &SoundPlayer::failed);
    player->play(silentWav(dir), 0.5);
    if (!failed.wait(10000))
        return 1;
    std::printf("failed: %s\nthen: %s\n", failed[0][0].toString().toUtf8().constData(),
                player->unavailableReason().toUtf8().constData());
    return 0;
}

TEST(SoundModule, APlayerThatCannotBeMadeSaysWhichPluginIsMissing) {
    QTemporaryDir plugins;
    QTemporaryDir registry;
    QProcess child;
    test::startChild(child, "PlaysWithoutGStreamerPlugins",
                     {{"GST_PLUGIN_SYSTEM_PATH_1_0", plugins.path()},
                      {"GST_PLUGIN_PATH_1_0", plugins.path()},
                      {"GST_REGISTRY_1_0", registry.filePath("registry.bin")}});
    ASSERT_TRUE(child.waitForFinished(30000));
    const std::string said = child.readAllStandardOutput().toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << "the player crashed the program";
    EXPECT_EQ(child.exitCode(), 0) << said;
    for (const char* named :
         {"failed: GStreamer's", "audioconvert", "autoaudiosink", "gstreamer1.0-plugins-base",
          "gstreamer1.0-plugins-good", "then: GStreamer's"})
        EXPECT_NE(said.find(named), std::string::npos) << named << " in " << said;
}

} // namespace
