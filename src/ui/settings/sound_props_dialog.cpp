#include "sound_props_dialog.h"

#include "ui/kit/editor_frame.h"

namespace mirelle {

SoundPropsDialog::SoundPropsDialog(Project& p, QWidget* parent)
    : EditorWindow(p, "frmAppSoundProps", "Sound Properties", parent) {
    AppSettingsRec& a = p.AppSettings;
    auto& sound = frame("frmAppSound", "Application Sound", 0, 0);
    // The mix rate is the one 32-bit setting: 44100 is stored whole.
    sound.numberBox("txtAppSoundMix", "Mixrate", a.SoundMix,
                    {.maxChars = 6, .width = IntWidth::Bits32});
    sound.numberBox("txtAppSoundChannels", "Software Channels", a.SoundChannels, {.maxChars = 3});
    load();
}

} // namespace mirelle
