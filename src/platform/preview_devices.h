#pragma once
// What the previews play sound and keep time with: the system's player and clock, unless a
// test has put doubles in their place.

#include <functional>

class QObject;

namespace mirelle {

class PreviewClock;
class SoundPlayer;

struct PreviewDevices {
    std::function<SoundPlayer*(QObject* parent)> newSoundPlayer;
    std::function<PreviewClock*(QObject* parent)> newClock;
};

const PreviewDevices& previewDevices();

// Puts other devices in place and returns the ones they replace.
PreviewDevices usePreviewDevices(PreviewDevices devices);

} // namespace mirelle
