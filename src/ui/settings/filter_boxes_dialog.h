#pragma once
// frmLogType and frmLogFile: one check box per message type or engine module, stacked in
// index order. A click stores the box at once; closing counts the ticked boxes, the count
// that log.cfg and the project file carry before the filters.

#include "ui/kit/editor_window.h"

#include <span>

namespace mirelle {

enum class FilterBoxes {
    Types, // the message types the error log keeps
    Files, // the engine modules whose messages count
};

class FilterBoxesDialog : public EditorWindow {
    Q_OBJECT
public:
    FilterBoxesDialog(Project& p, FilterBoxes which, QWidget* parent);

protected:
    void closingStep() override;

private:
    std::span<Int16> filter_;
    Int16& count_;
};

} // namespace mirelle
