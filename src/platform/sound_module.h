#pragma once
// The boundary between the editor and its sound module. Qt Multimedia and the sound system's
// libraries live in a module loaded on the first preview that plays a sound, so that starting
// the editor never pays for them. Only plain C++ crosses the boundary: the module reports
// through the callbacks it was given, not through Qt signals of a class both sides would hold.

#include <QString>
#include <functional>

namespace mirelle {

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    virtual QString unavailableReason() = 0;
    virtual void play(const QString& file, double volume) = 0;
    virtual void stop() = 0;
    // Stops and lets go of the file, so that the next play reads it anew.
    virtual void release() = 0;
    virtual bool playing() const = 0;
};

struct SoundEvents {
    std::function<void()> stopped;
    std::function<void(const QString& reason)> failed;
};

// The one symbol the module exports.
inline constexpr char NewSoundBackendSymbol[] = "mirelle_new_sound_backend";
using NewSoundBackend = SoundBackend* (*)(SoundEvents events);

} // namespace mirelle
