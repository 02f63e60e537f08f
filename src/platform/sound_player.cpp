#include "sound_player.h"

#include "fileio/read_file.h"
#include "module_loader.h"
#include "sound_module.h"
#include "text_conversion.h"

#include <QFile>
#include <memory>

namespace mirelle {

void SoundPlayer::play(const QString& file, double volume) {
    // Looked at without reading: only a regular file is opened at all.
    const FileReader probe(QFile::encodeName(file).toStdString());
    if (probe.error()) {
        stop();
        failLater(toDisplay(probe.error()->reason));
        return;
    }
    start(file, volume);
}

void SoundPlayer::failLater(const QString& reason) {
    // After the caller's own steps for the play it asked for, as a failure of the player is.
    QMetaObject::invokeMethod(
        this, [this, reason] { emit failed(reason); }, Qt::QueuedConnection);
}

namespace {

// The system's player: the sound module, loaded when a preview first plays a sound. Where it
// cannot be loaded, every sound is unavailable with the reason.
class SystemSoundPlayer final : public SoundPlayer {
public:
    using SoundPlayer::SoundPlayer;

    QString unavailableReason() override {
        if (backend_)
            return backend_->unavailableReason();
        return moduleError_;
    }

    // Uses backend_ directly, as playing() does: with nothing loaded nothing can be sounding, so
    // neither call loads the module.
    void stop() override {
        if (backend_)
            backend_->stop();
    }

    void release() override {
        if (backend_)
            backend_->release();
    }

    bool playing() const override { return backend_ && backend_->playing(); }

protected:
    void start(const QString& file, double volume) override {
        if (SoundBackend* b = backend())
            b->play(file, volume);
        else
            failLater(moduleError_);
    }

private:
    SoundBackend* backend() {
        if (backend_ || !moduleError_.isEmpty())
            return backend_.get();
        QString error;
        const auto create = reinterpret_cast<NewSoundBackend>(
            moduleSymbol("mirelle-sound", NewSoundBackendSymbol, error));
        if (!create) {
            moduleError_ = QStringLiteral("The sound module could not be loaded: ") + error;
            return nullptr;
        }
        backend_.reset(create(
            {[this] { emit stopped(); }, [this](const QString& reason) { failLater(reason); }}));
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
