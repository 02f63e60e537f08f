/*
 * Fills a record with its starting values when it is opened for the first time. Both
 * openForEditing overloads end in openRecord, which acts only while IsNew is set, so opening a
 * record again leaves its edits alone. The writeDefaults overloads leave the record's own ID and
 * flags to openRecord, but they do clear the flags of the slots nested in sprites, animations and
 * scenes.
 */
#include "defaults.h"

namespace mirelle {

void writeDefaults(ButtonRec& r) {
    r.X = 0;
    r.Y = 0;
    r.Cursor = "null";
    // Equal to Up below and to no other cell, so currentState gives Up for a fresh button.
    r.State = 1;
    r.Template = "null";
    r.Up = 1;
    r.Down = 0;
    r.Over = 0;
    r.Disabled = 0;
    r.Rows = 0;
    r.Columns = 0;
    r.HotSpotWidth = 0;
    r.HotSpotHeight = 0;
    r.Icon = "null";
    r.Visible = 1;
    r.CaptionVisible = 1;
    r.IconVisible = 1;
    r.Type = 0;
    r.Caption = "null";
    r.SoundUp = "null";
    r.SoundDown = "null";
    r.SoundOver = "null";
    r.SoundDisabled = "null";
}

void writeDefaults(ImageRec& r) {
    r.Path = "null";
    r.Red = 0;
    r.Green = 0;
    r.Blue = 0;
    r.CellWidth = 0;
    r.CellHeight = 0;
    r.Bound = 0;
    r.PositionX = 0;
    r.PositionY = 0;
    r.Visible = 1;
    r.Alpha = 255;
}

void writeDefaults(CursorRec& r) {
    r.Image.clear();
    r.Orient = 1;
}

void writeDefaults(TextRec& r) {
    r.Content.clear();
    r.FontID = "null";
    r.Select = "null";
    r.X = 0;
    r.Y = 0;
    r.ClipWidth = 0;
    r.ClipHeight = 0;
    r.Center = 0;
    r.Visible = 1;
    r.Delay = 0;
    r.Type = 0;
    r.Repeat = 0;
    r.ForeR = r.ForeG = r.ForeB = 0;
    r.BackR = r.BackG = r.BackB = 0;
    r.Point = 12;
    // Normal goes with the other three being 0, the combination setStyle keeps.
    r.Normal = 1;
    r.Bold = 0;
    r.Italic = 0;
    r.Underline = 0;
}

void writeDefaults(FontRec& r) {
    r.Path = "null";
}

void writeDefaults(SoundRec& r) {
    r.Path = "null";
    r.DefaultVolume = 0;
    r.DefaultPriority = 0;
    r.DefaultPan = 0;
}

void writeDefaults(SpriteRec& r) {
    r.Image = "null";
    r.CurrentAnim = "null";
    r.AnimCount = 0;
    r.PositionX = 0;
    r.PositionY = 0;
    r.Visible = 1;
    // Slots that never had memory of their own are free already.
    if (!r.Animations.held())
        return;
    // Looping over a non-const table takes its whole block of memory, hence the test above. Only
    // the flags are reset; the slots' other fields keep their values.
    for (auto& a : r.Animations) {
        a.InUse = false;
        a.IsNew = false;
    }
}

void writeDefaults(AnimationRec& r) {
    r.FrameCount = 0;
    for (auto& f : r.Frames)
        f.InUse = false;
    r.DelaysFrame = 0;
    r.DelaysAnim = 0;
    r.Repeat = 0;
    r.Play = 1;
    r.Direction = 1;
    r.DefaultFrame = -1;
}

void writeDefaults(SceneRec& r) {
    r.LayerCount = 0;
    r.ShowCursor = 1;
    r.StopMusic = 1;
    if (!r.Layers.held())
        return;
    // As with a sprite's animations, this loop must not run on a table without memory.
    for (auto& l : r.Layers)
        l.InUse = false;
}

namespace {

template <class Rec> bool openRecord(Rec& r) {
    if (!r.IsNew)
        return false;
    writeDefaults(r);
    r.ID = "Enter_ID";
    r.IsNew = false;
    r.InUse = true;
    return true;
}

} // namespace

bool openForEditing(Project& p, Category c, int slot) {
    // The lambda is built once per record type, so a table's record needs a writeDefaults
    // overload.
    return visitTable(p, c, [slot](auto& t) { return openRecord(t.at(slot)); });
}

bool openForEditing(AnimationRec& anim) {
    return openRecord(anim);
}

} // namespace mirelle
