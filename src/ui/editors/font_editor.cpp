/*
 * Ties a font record's ID and path to two text boxes, then loads both once they are bound.
 */
#include "font_editor.h"

#include "ui/kit/editor_frame.h"

namespace mirelle {

FontEditor::FontEditor(Project& p, QWidget* parent)
    : EditorWindow(p, Category::Fonts, "frmFont", "Font Data", parent) {
    FontRec& r = p.Fonts.at(p.EditIndex);

    frame("frmFontID", "Font ID", 0, 0).idBox("txtFontID", r.ID);
    frame("frmFontPath", "Font Path", 1, 0).pathBox("txtFontPath", r.Path);

    load();
}

} // namespace mirelle
