/*
 * Binds a cursor record's ID, image and orientation to their controls, loads them, and adds a
 * preview that asks for its picture through a function reading the same record.
 */
#include "cursor_editor.h"

#include "ui/kit/editor_frame.h"
#include "ui/previews/picture_preview.h"
#include "ui/previews/preview_pictures.h"

namespace mirelle {

CursorEditor::CursorEditor(Project& p, QWidget* parent)
    : EditorWindow(p, Category::Cursors, "frmCursor", "Cursor Data", parent) {
    CursorRec& r = p.Cursors.at(p.EditIndex);

    frame("frmCursorID", "Cursor ID", 0, 0).idBox("txtCursorID", r.ID);
    frame("frmCursorImage", "Cursor Image", 1, 0)
        .picker("cmbCursorImage", r.Image, Category::Images, CandidateFilter::BoundImages);
    // The options store 1 to 5 in r.Orient, so a click on "Lower-right" makes it 3; the preview's
    // request carries the same number.
    frame("frmCursorOrientation", "Cursor Orientation", 0, 1, 2, 1)
        .options(r.Orient, {{"optCursorOrient(1)", "Center", 1},
                            {"optCursorOrient(2)", "Lower-left", 2},
                            {"optCursorOrient(3)", "Lower-right", 3},
                            {"optCursorOrient(4)", "Upper-right", 4},
                            {"optCursorOrient(5)", "Upper-left", 5}});

    load();

    // Image and orientation are read from the record at each call, so a request reflects the edits
    // made so far. The captured p and r must outlive the preview.
    new PicturePreview(*this, "Cursor", [&p, &r] {
        const NamedPicture picture = pictureNamed(p, r.Image, "The cursor");
        return PictureRequest{picture.job, picture.nothing, {}, r.Orient};
    });
}

} // namespace mirelle
