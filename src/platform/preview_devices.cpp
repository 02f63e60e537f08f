/*
 * Keeps one program-wide pair of factories, built with the system's on first use.
 */
#include "preview_devices.h"

#include "preview_clock.h"
#include "sound_player.h"

#include <utility>

namespace mirelle {

namespace {

PreviewDevices& devices() {
    static PreviewDevices d{newSystemSoundPlayer, newSystemClock};
    return d;
}

} // namespace

const PreviewDevices& previewDevices() {
    return devices();
}

PreviewDevices usePreviewDevices(PreviewDevices replacement) {
    // Devices already created are unaffected; pass the returned pair back to restore it.
    return std::exchange(devices(), std::move(replacement));
}

} // namespace mirelle
