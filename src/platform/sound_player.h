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

    // Why no sound can be played on this machine (no audio output, a missing plugin), as far
    // as is known yet, or empty. Asking makes nothing of the sound system: the system's player
    // knows only once it has played, or tried to.
    virtual QString unavailableReason() = 0;
    // Plays the file from its start at the volume (0 to 1), stopping what was playing. Only
    // a regular file is given to the player: a named pipe or a device would hold it, and the
    // editor with it, in the open; anything else fails at once with the reason.
    void play(const QString& file, double volume);
    virtual void stop() = 0;
    // Stops and lets go of the file played: a player keeps what it read of a file, and the
    // file may have changed on disk since.
    virtual void release() = 0;
    virtual bool playing() const = 0;

signals:
    // The sound ended, played through or stopped.
    void stopped();
    // The file could not be played; the player has stopped.
    void failed(const QString& reason);

protected:
    // Plays a regular file.
    virtual void start(const QString& file, double volume) = 0;
    // Reports the failure once the event loop runs again.
    void failLater(const QString& reason);
};

// The system's player, through Qt Multimedia in the sound module; it loads the module and
// makes its player only when first asked to play.
SoundPlayer* newSystemSoundPlayer(QObject* parent);

} // namespace mirelle
