// mirelle-sound: the sound module, playing a preview's sound through Qt Multimedia.
#include "platform/sound_module.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <memory>

namespace mirelle {

namespace {

// media() makes the player and its output together on first need, so the two pointers are either
// both null or both set.
class QtSoundBackend final : public SoundBackend {
public:
    explicit QtSoundBackend(SoundEvents events)
        : events_(std::move(events)) {}
    // The player says nothing more once its owner is going away.
    ~QtSoundBackend() override {
        // Both handlers capture this and call into events_. The connections are cut before the
        // members are destroyed, so a player that stops on its way down cannot call back into a
        // half-destroyed backend.
        if (player_)
            QObject::disconnect(player_.get(), nullptr, nullptr, nullptr);
    }

    // An empty string means sound can be played. The device list is asked first, so a machine with
    // no output gets its answer without a player being made.
    QString unavailableReason() override {
        if (QMediaDevices::audioOutputs().isEmpty())
            return QStringLiteral("No audio output on this machine");
        if (!media()->isAvailable())
            return QStringLiteral("Qt Multimedia cannot play sound on this machine");
        return {};
    }

    void play(const QString& file, double volume) override {
        // media() has to come first: output_ is null until it has run.
        QMediaPlayer* player = media();
        player->stop();
        output_->setVolume(static_cast<float>(volume));
        // A plain path is not a URL. fromLocalFile keeps characters such as '#' or '%' in a file
        // name from being read as URL syntax.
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
            return player_.get();
        player_ = std::make_unique<QMediaPlayer>();
        output_ = std::make_unique<QAudioOutput>();
        player_->setAudioOutput(output_.get());
        // Stopped is reported both when the sound ends by itself and when stop() cuts it short, so
        // events_.stopped covers both.
        QObject::connect(player_.get(), &QMediaPlayer::playbackStateChanged, player_.get(),
                         [this](QMediaPlayer::PlaybackState s) {
                             if (s == QMediaPlayer::StoppedState && events_.stopped)
                                 events_.stopped();
                         });
        QObject::connect(player_.get(), &QMediaPlayer::errorOccurred, player_.get(),
                         [this](QMediaPlayer::Error, const QString& reason) {
                             // Stopping comes before the report, so the player is already at rest
                             // when events_.failed runs.
                             player_->stop();
                             if (events_.failed)
                                 events_.failed(reason.isEmpty()
                                                    ? QStringLiteral("the file cannot be played")
                                                    : reason);
                         });
        return player_.get();
    }

    SoundEvents events_;
    // The output outlives the player that plays through it.
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
};

} // namespace

} // namespace mirelle

// C linkage keeps the exported name unmangled. Nothing here holds on to the new object, so it
// belongs to the caller.
extern "C" Q_DECL_EXPORT mirelle::SoundBackend*
mirelle_new_sound_backend(mirelle::SoundEvents events) {
    return new mirelle::QtSoundBackend(std::move(events));
}
