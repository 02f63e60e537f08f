#include "sound_player.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace mirelle {

namespace {

class SystemSoundPlayer : public SoundPlayer {
public:
    using SoundPlayer::SoundPlayer;

    QString unavailableReason() override {
        if (QMediaDevices::audioOutputs().isEmpty())
            return QStringLiteral("No audio output on this machine");
        if (!media()->isAvailable())
            return QStringLiteral("Qt Multimedia cannot play sound on this machine");
        return {};
    }

    void play(const QString& file, double volume) override {
        QMediaPlayer* player = media();
        player->stop();
        output_->setVolume(static_cast<float>(volume));
        player->setSource(QUrl::fromLocalFile(file));
        player->play();
    }

    void stop() override {
        if (player_)
            player_->stop();
    }

    bool playing() const override {
        return player_ && player_->playbackState() == QMediaPlayer::PlayingState;
    }

private:
    QMediaPlayer* media() {
        if (player_)
            return player_;
        player_ = new QMediaPlayer(this);
        output_ = new QAudioOutput(this);
        player_->setAudioOutput(output_);
        connect(player_, &QMediaPlayer::playbackStateChanged, this,
                [this](QMediaPlayer::PlaybackState s) {
                    if (s == QMediaPlayer::StoppedState)
                        emit stopped();
                });
        connect(player_, &QMediaPlayer::errorOccurred, this,
                [this](QMediaPlayer::Error, const QString& reason) {
                    player_->stop();
                    emit failed(reason.isEmpty() ? QStringLiteral("the file cannot be played")
                                                 : reason);
                });
        return player_;
    }

    QMediaPlayer* player_ = nullptr;
    QAudioOutput* output_ = nullptr;
};

} // namespace

SoundPlayer* newSystemSoundPlayer(QObject* parent) {
    return new SystemSoundPlayer(parent);
}

} // namespace mirelle
