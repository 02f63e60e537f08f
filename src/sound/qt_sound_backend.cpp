// mirelle-sound: the sound module, playing a preview's sound through Qt Multimedia.
#include "platform/sound_module.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QStringList>
#include <QUrl>
#include <memory>

#ifdef MIRELLE_GSTREAMER
#include <gst/gst.h>
#endif

namespace mirelle {

namespace {

// What Qt's GStreamer player builds its pipeline of, and the Debian package of each: without
// them, making the player crashes inside Qt, so they are looked for first.
struct NeededElement {
    const char* element;
    const char* package;
};
constexpr NeededElement PlayerElements[] = {
    {"uridecodebin", "gstreamer1.0-plugins-base"}, {"decodebin", "gstreamer1.0-plugins-base"},
    {"audioconvert", "gstreamer1.0-plugins-base"}, {"audioresample", "gstreamer1.0-plugins-base"},
    {"volume", "gstreamer1.0-plugins-base"},       {"autoaudiosink", "gstreamer1.0-plugins-good"},
};

// Which of them GStreamer lacks, as the preview says it; empty when none.
QString missingPlugins() {
#ifdef MIRELLE_GSTREAMER
    GError* error = nullptr;
    if (!gst_init_check(nullptr, nullptr, &error)) {
        const QString why = QString::fromUtf8(error ? error->message : "it cannot start");
        g_clear_error(&error);
        return QStringLiteral("GStreamer cannot start: ") + why;
    }
    QStringList missing;
    QStringList packages;
    for (const NeededElement& needed : PlayerElements) {
        if (GstElementFactory* factory = gst_element_factory_find(needed.element)) {
            gst_object_unref(factory);
            continue;
        }
        missing << QString::fromLatin1(needed.element);
        if (!packages.contains(QLatin1String(needed.package)))
            packages << QString::fromLatin1(needed.package);
    }
    if (missing.isEmpty())
        return {};
    return QStringLiteral("GStreamer's %1 %2 missing (install %3)")
        .arg(missing.join(", "), missing.size() == 1 ? "plugin is" : "plugins are",
             packages.join(" and "));
#else
    return {};
#endif
}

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

    QString unavailableReason() override {
        if (!problem_.isEmpty())
            return problem_;
        if (!checked_) {
            checked_ = true;
            problem_ = missingPlugins();
            if (!problem_.isEmpty())
                return problem_;
        }
        if (QMediaDevices::audioOutputs().isEmpty())
            return QStringLiteral("No audio output on this machine");
        return {};
    }

    void play(const QString& file, double volume) override {
        QMediaPlayer* player = media();
        if (!player) {
            if (events_.failed)
                events_.failed(unavailableReason());
            return;
        }
        player->stop();
        output_->setVolume(static_cast<float>(volume));
        player->setSource(QUrl::fromLocalFile(file));
        player->play();
    }

    void stop() override {
        if (player_)
            player_->stop();
    }

    void release() override {
        if (!player_)
            return;
        player_->stop();
        player_->setSource(QUrl());
    }

    bool playing() const override {
        return player_ && player_->playbackState() == QMediaPlayer::PlayingState;
    }

private:
    // The player, made on the first Play once nothing it needs is known to be missing; null
    // when it cannot be made (unavailableReason() says why).
    QMediaPlayer* media() {
        if (player_)
            return player_.get();
        if (!unavailableReason().isEmpty())
            return nullptr;
        auto player = std::make_unique<QMediaPlayer>();
        if (!player->isAvailable()) {
            problem_ = QStringLiteral("Qt Multimedia cannot play sound on this machine");
            return nullptr;
        }
        player_ = std::move(player);
        output_ = std::make_unique<QAudioOutput>();
        player_->setAudioOutput(output_.get());
        QObject::connect(player_.get(), &QMediaPlayer::playbackStateChanged, player_.get(),
                         [this](QMediaPlayer::PlaybackState s) {
                             if (s == QMediaPlayer::StoppedState && events_.stopped)
                                 events_.stopped();
                         });
        QObject::connect(player_.get(), &QMediaPlayer::errorOccurred, player_.get(),
                         [this](QMediaPlayer::Error, const QString& reason) {
                             player_->stop();
                             if (events_.failed)
                                 events_.failed(reason.isEmpty()
                                                    ? QStringLiteral("the file cannot be played")
                                                    : reason);
                         });
        return player_.get();
    }

    SoundEvents events_;
    QString problem_; // why no player can be made here, once known
    bool checked_ = false;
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
