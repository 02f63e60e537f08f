#pragma once
// Plays one sound file for a preview. The editors see only this interface, so tests hear
// nothing and check what would have been played through a double of it.

#include <QObject>
#include <QString>

namespace mirelle {

class SoundPlayer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Why no sound can be played on this machine (no audio output), or empty when it can.
    virtual QString unavailableReason() = 0;
    // Plays the file from its start at the volume (0 to 1), stopping what was playing.
    virtual void play(const QString& file, double volume) = 0;
    virtual void stop() = 0;
    virtual bool playing() const = 0;

signals:
    // The sound ended, played through or stopped.
    void stopped();
    // The file could not be played; the player has stopped.
    void failed(const QString& reason);
};

// The system's player, through Qt Multimedia; it reaches the sound system only when first
// asked something.
SoundPlayer* newSystemSoundPlayer(QObject* parent);

} // namespace mirelle
