#pragma once
// The values an editor writes into a record the first time it opens it.
// Slot flags are not touched here; see openForEditing.

#include "project_model.h"

namespace mirelle {

void writeDefaults(ButtonRec& r);
void writeDefaults(ImageRec& r);
void writeDefaults(CursorRec& r);
void writeDefaults(TextRec& r);
void writeDefaults(FontRec& r);
void writeDefaults(SoundRec& r);
void writeDefaults(SpriteRec& r);
void writeDefaults(AnimationRec& r);
void writeDefaults(SceneRec& r);

// The editor's opening step: a new record receives its defaults and the ID "Enter_ID",
// then IsNew becomes false and InUse true. Returns whether the defaults were written.
bool openForEditing(Project& p, Category c, int slot);
bool openForEditing(AnimationRec& anim);

} // namespace mirelle
