/*
 * Passes playback on to a backend created by a separately loaded module. backend() loads it when
 * play() or unavailableReason() first needs it, and keeps either the backend or an error text. The
 * module's callbacks come back out as this player's signals.
 */
#include "sound_player.h"

#include "module_loader.h"
#include "sound_module.h"

#include <memory>

namespace mirelle {

namespace {

// The system's player: the sound module, loaded when a preview first asks something. Where it
// cannot be loaded, every sound is unavailable with the reason.
class SystemSoundPlayer final : public SoundPlayer {
public:
    using SoundPlayer::SoundPlayer;

    QString unavailableReason() override {
        if (SoundBackend* b = backend())
            return b->unavailableReason();
        return moduleError_;
    }

    void play(const QString& file, double volume) override {
        if (SoundBackend* b = backend())
            b->play(file, volume);
        else
            emit failed(moduleError_);
    }

    // Uses backend_ directly, as playing() does: with nothing loaded nothing can be sounding, so
    // neither call loads the module.
    void stop() override {
        if (backend_)
            backend_->stop();
    }

    bool playing() const override { return backend_ && backend_->playing(); }

private:
    SoundBackend* backend() {
        if (backend_ || !moduleError_.isEmpty())
            return backend_.get();
        QString error;
        const auto create = reinterpret_cast<NewSoundBackend>(
            moduleSymbol("mirelle-sound", NewSoundBackendSymbol, error));
        if (!create) {
            // The fixed prefix keeps this text non-empty, which is how later calls know that
            // loading failed and do not retry.
            moduleError_ = QStringLiteral("The sound module could not be loaded: ") + error;
            return nullptr;
        }
        // The callbacks hold a bare this, so they may run only while the player exists.
        backend_.reset(create(
            {[this] { emit stopped(); }, [this](const QString& reason) { emit failed(reason); }}));
        return backend_.get();
    }

    std::unique_ptr<SoundBackend> backend_;
    QString moduleError_;
};

} // namespace

SoundPlayer* newSystemSoundPlayer(QObject* parent) {
    return new SystemSoundPlayer(parent);
}

} // namespace mirelle
