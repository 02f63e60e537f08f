/*
 * Builds one editor window for either a music or a sound-effect record, the category choosing both
 * the record and the word in names and captions. The boxes are created first, load() follows, and
 * the preview is attached last.
 */
#include "sound_editor.h"

#include "ui/kit/editor_frame.h"
#include "ui/previews/sound_preview.h"

namespace mirelle {

namespace {

SoundRec& soundRecord(Project& p, Category c) {
    return c == Category::Music ? p.Music.at(p.EditIndex) : p.SFX.at(p.EditIndex);
}

QString wordOf(Category c) {
    return c == Category::Music ? "Music" : "SFX";
}

} // namespace

SoundEditor::SoundEditor(Project& p, Category c, QWidget* parent)
    : EditorWindow(p, c, "frm" + wordOf(c), wordOf(c) + " Data", parent) {
    // A reference, not a copy: the frames below are handed the project record's own fields. For
    // Music the ID box is named txtMusicID, for SFX txtSFXID.
    SoundRec& r = soundRecord(p, c);
    const QString w = wordOf(c);
    const NumberBoxRule setting{.maxChars = 3, .cap = 255};
    const NumberBoxRule pan{.cap = 255};

    frame("frm" + w + "ID", w + " ID", 0, 0).idBox("txt" + w + "ID", r.ID);
    frame("frm" + w + "Path", w + " Path", 1, 0).pathBox("txt" + w + "Path", r.Path);

    auto& defaults = frame("frm" + w + "DefaultSettings", w + " Default Settings", 0, 1, 2, 1);
    defaults.numberBox("txt" + w + "DefaultVolume", "Volume", r.DefaultVolume, setting);
    defaults.numberBox("txt" + w + "DefaultPriority", "Priority", r.DefaultPriority, setting);
    defaults.numberBox("txt" + w + "DefaultPan", "Pan", r.DefaultPan, pan);

    load();

    new SoundPreview(*this, w, r);
}

} // namespace mirelle
