/*
 * Builds a column of check boxes over one of the project's filter arrays; the FilterBoxes value
 * picks the names, captions, array and count together. Closing writes the number of ticked boxes
 * back to the project.
 */
#include "filter_boxes_dialog.h"

#include "platform/text_conversion.h"
#include "ui/kit/editor_frame.h"

namespace mirelle {

namespace {

struct Boxes {
    const char* window;
    const char* caption;
    const char* box; // the control array's name
    std::span<const std::string> captions;
};

Boxes boxesOf(FilterBoxes which) {
    if (which == FilterBoxes::Types)
        return {"frmLogType", "Filter Types", "chkLogFilter", LogTypeCaptions};
    return {"frmLogFile", "File Filters", "chkFileFilter", EngineModuleCaptions};
}

} // namespace

// filter_ and count_ refer straight into p, so the project must outlive the dialog.
FilterBoxesDialog::FilterBoxesDialog(Project& p, FilterBoxes which, QWidget* parent)
    : EditorWindow(p, boxesOf(which).window, boxesOf(which).caption, parent)
    , filter_(which == FilterBoxes::Types ? std::span<Int16>(p.LogSettings.TypeFilter)
                                          : std::span<Int16>(p.LogSettings.FileFilter))
    , count_(which == FilterBoxes::Types ? p.LogSettings.TypeFilterCount
                                         : p.LogSettings.FileFilterCount) {
    const Boxes boxes = boxesOf(which);
    EditorFrame& column = frame({}, {}, 0, 0);
    // The array's size drives the loop, so the captions need at least as many entries; the index
    // goes into the box's name, as in chkLogFilter(0).
    for (std::size_t i = 0; i < filter_.size(); ++i)
        column.checkBox(QStringLiteral("%1(%2)").arg(boxes.box).arg(i),
                        toDisplay(boxes.captions[i]), filter_[i]);
    load();
}

void FilterBoxesDialog::closingStep() {
    count_ = tickedCount(filter_);
}

} // namespace mirelle
