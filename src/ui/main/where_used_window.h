#pragma once
// The window frmWhereUsed, opened by Edit > Where Used: every place that names one object, in
// a list, each leading to its place as the check's findings do. Activating a place (Enter or
// a double click) shows its tab in the main window and selects the object that names it. The
// window stays open beside the main window; Look Again lists the places as they are then.
// Its shape is the results window's, as Find in Project's.

#include "model/reference_index.h"
#include "results_window.h"

namespace mirelle {

class WhereUsedWindow final : public ResultsWindow {
    Q_OBJECT
public:
    // showPlace(tab, entry) shows a place's tab and selects its list entry.
    WhereUsedWindow(const Project& project, std::function<void(int tab, int entry)> showPlace,
                    QWidget* parent);

    // Lists the places naming the object in the category's slot, as the project is now.
    void showFor(Category c, int slot);

protected:
    void listAgain() override;

private:
    Category category_ = Category::Buttons;
    int slot_ = -1;
};

} // namespace mirelle
