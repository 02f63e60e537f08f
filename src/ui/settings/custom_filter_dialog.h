#pragma once
// frmLogCustom: the user's own error-log filters, each a text the engine looks for. A new
// filter takes the lowest free slot, which is where log.cfg lists it, but is shown at the end
// of the list until the dialog is opened again. A filter dragged to another place trades
// names with the filters it passes. Closing counts the filters.

#include "model/prompts.h"
#include "model/slot_list.h"
#include "ui/kit/editor_window.h"

class QLineEdit;
class QPushButton;

namespace mirelle {

class DragOrderList;

class CustomFilterDialog : public EditorWindow {
    Q_OBJECT
public:
    CustomFilterDialog(Project& p, Prompts& prompts, QWidget* parent);

public slots:
    // "Create Filter": the typed name as a new filter, selected; the box is emptied for the
    // next one. With 50 filters, the capacity message instead.
    void createFilter();
    // "Delete Filter": frees the selected filter's slot and selects the filter now at its
    // place, or the one before it.
    void deleteFilter();

protected:
    void closingStep() override;

private:
    SlotList<CustomFilterRec> filters_;
    Prompts& prompts_;
    QLineEdit* name_;
    DragOrderList* list_;
    QPushButton* create_;
    QPushButton* delete_;
};

} // namespace mirelle
